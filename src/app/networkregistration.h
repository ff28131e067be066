#pragma once

namespace hp {

// Registers what the window program's network parts hold: the TCP link, the simulated mount
// served over TCP and the web handpad. Called once, by NetworkParts::load().
void registerNetworkParts();

} // namespace hp
