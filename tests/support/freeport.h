#pragma once

// A loopback port nobody listens on now, for a program a test starts to serve on.
#include <QHostAddress>
#include <QTcpServer>

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
