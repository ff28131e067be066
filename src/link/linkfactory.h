#pragma once

#include "link/link.h"

#include <QString>

#include <memory>

namespace hp {

enum class LinkKind { Serial, Tcp };

// tcp://HOST:PORT is a network bridge; every other name is a serial port.
LinkKind linkKindFor(const QString &name);

// A closed link of the kind that opens the name.
std::unique_ptr<Link> makeLink(LinkKind kind);
inline std::unique_ptr<Link> makeLink(const QString &name) { return makeLink(linkKindFor(name)); }

} // namespace hp
