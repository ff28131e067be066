/*
 * Picks the link class for a port name: a TCP name goes to a maker function registered at run
 * time, any other name to the serial class chosen at build time.
 */
#include "link/linkfactory.h"

#include "link/networkparts.h"
#ifdef HANDPAD_QT_SERIALPORT
#include "link/seriallink.h"
#else
#include "link/win32seriallink.h"
#endif
#include "link/tcpaddress.h"
#include "link/unavailablelink.h"

namespace hp {

namespace {

TcpLinkMaker &tcpLinkMaker()
{
    static TcpLinkMaker maker = nullptr;
    return maker;
}

} // namespace

void setTcpLinkMaker(TcpLinkMaker maker)
{
    tcpLinkMaker() = maker;
}

LinkKind linkKindFor(const QString &name)
{
    return isTcpName(name) ? LinkKind::Tcp : LinkKind::Serial;
}

std::unique_ptr<Link> makeLink(LinkKind kind)
{
    switch (kind) {
    case LinkKind::Tcp: {
        QString why;
        // The maker is read again after load(), since loading may have just set it; load() fills
        // why only when it fails.
        if ((tcpLinkMaker() || NetworkParts::load(&why)) && tcpLinkMaker())
            return tcpLinkMaker()();
        return std::make_unique<UnavailableLink>(why);
    }
    case LinkKind::Serial: break;
    }
#ifdef HANDPAD_QT_SERIALPORT
    return std::make_unique<SerialLink>();
#else
    return std::make_unique<Win32SerialLink>();
#endif
}

} // namespace hp
