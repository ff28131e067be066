// The window program's network parts as a module: its entry, found by name
// (NetworkParts::EntryName) when the program loads it.
#include "app/networkregistration.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void handpad_network_parts()
{
    hp::registerNetworkParts();
}
