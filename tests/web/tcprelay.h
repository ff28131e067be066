#pragma once

// The network between a phone and Handpad: a loopback port whose connections are passed on to
// the server both ways, until it is cut. Cut, what was open is closed or goes silent (as after
// a phone slept), and what comes meanwhile is taken and never answered; restored, new
// connections go through again, while the cut ones stay dead until the relay goes.
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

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
            const auto pass = [page, server] {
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
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        }
    }

    QTcpServer m_listener;
    quint16 m_serverPort;
    bool m_cut = false;
    int m_unanswered = 0;
    QList<QTcpSocket *> m_sockets;  // all of them, deleted with the relay
    QList<QTcpSocket *> m_passing;  // those passing data now
};
