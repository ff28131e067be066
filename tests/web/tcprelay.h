#pragma once

// The network between a phone and Handpad: a loopback port whose connections are passed on to
// the server both ways, until it is cut. Cut, what was open is closed or goes silent (as after
// a phone slept), and what comes meanwhile is taken and never answered; restored, new
// connections go through again, while the cut ones stay dead until the relay goes.
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class TcpRelay
{
public:
    explicit TcpRelay(quint16 serverPort) : m_serverPort(serverPort)
    {
        QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] { take(); });
    }
    ~TcpRelay()
    {
        m_listener.close();
        for (QTcpSocket *s : std::as_const(m_sockets)) {
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            s->abort();
            delete s;
        }
    }
    TcpRelay(const TcpRelay &) = delete;
    TcpRelay &operator=(const TcpRelay &) = delete;

    bool listen() { return m_listener.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_listener.serverPort(); }

    // closing: the page's side sees its connections end; otherwise they only fall silent.
    void cut(bool closing)
    {
        m_cut = true;
        for (QTcpSocket *s : std::as_const(m_passing)) {
            QObject::disconnect(s, nullptr, &m_listener, nullptr);
            if (closing)
                s->abort();
        }
        m_passing.clear();
    }
    void restore() { m_cut = false; }
    // Connections that came while cut.
    int unanswered() const { return m_unanswered; }
    // The next count WebSocket requests are closed as they come, before anything answers them,
    // as a poor network loses a connection.
    void closeSockets(int count) { m_socketsToClose = count; }
    int socketsClosed() const { return m_socketsClosed; }

private:
    void take()
    {
        while (QTcpSocket *page = m_listener.nextPendingConnection()) {
            m_sockets << page;
            if (m_cut) {
                ++m_unanswered;
                continue;
            }
            auto *server = new QTcpSocket;
            m_sockets << server;
            m_passing << page << server;
            const auto judged = std::make_shared<bool>(false);
            const auto pass = [this, page, server, judged] {
                if (!*judged) {
                    static const QByteArray Socket = QByteArrayLiteral("GET /socket");
                    if (page->bytesAvailable() < Socket.size())
                        return;
                    *judged = true;
                    if (m_socketsToClose > 0 && page->peek(Socket.size()) == Socket) {
                        --m_socketsToClose;
                        ++m_socketsClosed;
                        page->abort();
                        server->abort();
                        return;
                    }
                }
                if (server->state() == QAbstractSocket::ConnectedState)
                    server->write(page->readAll());
            };
            QObject::connect(server, &QTcpSocket::connected, &m_listener, pass);
            QObject::connect(page, &QTcpSocket::readyRead, &m_listener, pass);
            QObject::connect(server, &QTcpSocket::readyRead, &m_listener,
                             [page, server] { page->write(server->readAll()); });
            QObject::connect(page, &QTcpSocket::disconnected, &m_listener,
                             [server] { server->disconnectFromHost(); });
            QObject::connect(server, &QTcpSocket::disconnected, &m_listener,
                             [page] { page->disconnectFromHost(); });
            // From an address of its own, as a phone's network is: the places the server keeps
            // for one address are not shared with the browser's own connections to it.
            server->bind(QHostAddress(QStringLiteral("127.0.0.2")));
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        }
    }

    QTcpServer m_listener;
    quint16 m_serverPort;
    bool m_cut = false;
    int m_unanswered = 0;
    int m_socketsToClose = 0;
    int m_socketsClosed = 0;
    QList<QTcpSocket *> m_sockets;  // all of them, deleted with the relay
    QList<QTcpSocket *> m_passing;  // those passing data now
};
