#pragma once

// The far end of a network bridge on the loopback address: takes one client, as a bridge does,
// and sends and reads as the mount behind it would.
#include "link/tcpaddress.h"
#include "support/wait.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class Bridge
{
public:
    QTcpServer server;
    std::unique_ptr<QTcpSocket> client;

    bool listen(quint16 port = 0) { return server.listen(QHostAddress::LocalHost, port); }
    QString name() const { return hp::tcpName(QStringLiteral("127.0.0.1"), server.serverPort()); }

    bool accept(int timeoutMs = 30000)
    {
        if (!waitUntil([&] { return server.hasPendingConnections(); }, timeoutMs))
            return false;
        client.reset(server.nextPendingConnection());
        // Each frame goes out on its own, as a bridge forwards what its serial side delivers.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    bool send(const QByteArray &bytes)
    {
        return client->write(bytes) == bytes.size() && client->flush();
    }

    QByteArray read(int count, int timeoutMs = 30000)
    {
        QByteArray got;
        waitUntil([&] {
            got += client->readAll();
            return got.size() >= count;
        }, timeoutMs);
        return got;
    }

    // The bridge goes away: its client is dropped and nothing listens any more.
    void hangUp()
    {
        client->disconnectFromHost();
        server.close();
    }
};
