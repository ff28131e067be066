#pragma once

#include "web/hostpolicy.h"

#include <QAbstractHttpServer>
#include <QHttpServerResponder>

namespace hp {

class ConnectionGuard;

// The web handpad's HTTP side: the page and its files from the resources, its words in a
// language (TextsPath?want=de-AT,de), and the upgrade of SocketPath to a WebSocket
// (newWebSocketConnection). Nothing else is served, and nothing
// to a request that names another host, comes from another site's page, or carries a body.
class PageServer : public QAbstractHttpServer
{
public:
    static constexpr char SocketPath[] = "/socket";
    static constexpr char TextsPath[] = "/texts";

    using QAbstractHttpServer::QAbstractHttpServer;

    // The listener bound to this server, told of each answered request; the names it answers to.
    void guardWith(ConnectionGuard *guard, const HostPolicy &hosts);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // What missingHandler answers: Qt calls it for a refused upgrade as for an unknown path.
    QHttpServerResponder::StatusCode m_refusal = QHttpServerResponder::StatusCode::NotFound;
    ConnectionGuard *m_guard = nullptr;
    HostPolicy m_hosts;
};

} // namespace hp
