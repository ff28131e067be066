#pragma once

#include <QAbstractHttpServer>

namespace hp {

// The web handpad's HTTP side: the page and its two files from the resources, and the upgrade
// of SocketPath to a WebSocket (newWebSocketConnection). Nothing else is served.
class PageServer : public QAbstractHttpServer
{
public:
    static constexpr char SocketPath[] = "/socket";

    using QAbstractHttpServer::QAbstractHttpServer;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;
};

} // namespace hp
