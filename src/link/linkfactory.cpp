/*
 * Tells a network name from a serial one and makes the matching link, without a parent and owned
 * by the returned pointer.
 */
#include "link/linkfactory.h"

#include "link/seriallink.h"
#include "link/tcpaddress.h"
#include "link/tcplink.h"

namespace hp {

LinkKind linkKindFor(const QString &name)
{
    return isTcpName(name) ? LinkKind::Tcp : LinkKind::Serial;
}

std::unique_ptr<Link> makeLink(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Tcp: return std::make_unique<TcpLink>();
    case LinkKind::Serial: break;
    }
    return std::make_unique<SerialLink>();
}

} // namespace hp
