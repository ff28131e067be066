#pragma once

#include <QHostAddress>

namespace hp {

// The client a bound counts: one IPv4 address, or one IPv6 /64 (a single host can take any
// address of its /64, so counting addresses would give it as many places as it likes). An IPv4
// client seen on a dual-stack socket is the same IPv4 client.
QHostAddress addressGroup(const QHostAddress &address);

} // namespace hp
