#include "link/linkfactory.h"

#ifdef HANDPAD_QT_SERIALPORT
#include "link/seriallink.h"
#else
#include "link/win32seriallink.h"
#endif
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
#ifdef HANDPAD_QT_SERIALPORT
    return std::make_unique<SerialLink>();
#else
    return std::make_unique<Win32SerialLink>();
#endif
}

} // namespace hp
