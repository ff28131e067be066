// Linked into a program or test that holds the network parts itself: they are registered the
// first time one is wanted, as the module's would be.
#include "app/networkregistration.h"
#include "link/networkparts.h"

namespace {

const bool linked = (hp::NetworkParts::linkedIn(&hp::registerNetworkParts), true);

} // namespace
