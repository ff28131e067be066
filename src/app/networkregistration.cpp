/*
 * Puts the network parts' makers in place; the web handpad's is set only when HANDPAD_WEB_FACE is
 * defined.
 */
#include "app/networkregistration.h"

#ifdef HANDPAD_WEB_FACE
#include "app/webface.h"
#include "app/webwiring.h"
#endif
#include "link/tcplink.h"
#include "sim/tcpsimlistener.h"

namespace hp {

void registerNetworkParts()
{
    registerTcpLink();
    registerTcpSimListener();
#ifdef HANDPAD_WEB_FACE
    WebFace::setMake(&makeWebHandpad);
#endif
}

} // namespace hp
