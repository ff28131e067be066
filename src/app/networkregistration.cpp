#include "app/networkregistration.h"

#ifdef HANDPAD_WEB_FACE
#include "app/webface.h"
#include "app/webwiring.h"
#endif
#include "link/tcplink.h"

namespace hp {

void registerNetworkParts()
{
    registerTcpLink();
#ifdef HANDPAD_WEB_FACE
    WebFace::setMake(&makeWebHandpad);
#endif
}

} // namespace hp
