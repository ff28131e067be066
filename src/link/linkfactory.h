#pragma once

#include "link/link.h"

#include <QString>

#include <memory>

namespace hp {

enum class LinkKind { Serial, Tcp };

// tcp://HOST:PORT is a network bridge; every other name is a serial port.
LinkKind linkKindFor(const QString &name);

// A closed link of the kind that opens the name. A TCP link comes with the network parts
// (link/networkparts.h), loaded here when first wanted; without them the link fails to open,
// saying why.
std::unique_ptr<Link> makeLink(LinkKind kind);
inline std::unique_ptr<Link> makeLink(const QString &name) { return makeLink(linkKindFor(name)); }

// Set by the network parts as they are registered.
using TcpLinkMaker = std::unique_ptr<Link> (*)();
void setTcpLinkMaker(TcpLinkMaker maker);

} // namespace hp
