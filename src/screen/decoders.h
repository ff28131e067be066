#pragma once

#include "screen/screenupdate.h"

namespace hp {

// Decodes a complete frame; nothing for frames that no decoder takes.
std::optional<ScreenUpdate> decodeScreen(const ReceivedFrame &frame);
// The handpad view before the mount's first screen: an empty display, no entry panel, the
// start's mode (0), soft keys and indicators.
ScreenUpdate startScreen();
// label14's text over an entry panel, in English (context "hp::EntryTitle"); empty for none.
QString entryTitleOf(EntryPanel panel);

} // namespace hp
