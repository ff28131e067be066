#pragma once

#include "screen/screenupdate.h"

namespace hp {

// Decodes a complete frame; nothing for frames that no decoder takes.
std::optional<ScreenUpdate> decodeScreen(const ReceivedFrame &frame);

} // namespace hp
