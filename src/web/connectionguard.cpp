#include "web/connectionguard.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace hp {

ConnectionGuard::ConnectionGuard(int requestTimeoutMs, QObject *parent)
    : QTcpServer(parent), m_requestTimeoutMs(requestTimeoutMs)
{
}

void ConnectionGuard::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    if (connectionCount() >= MaxConnections || waitingFrom(peer) >= MaxWaitingPerAddress) {
        ++m_refused;
        socket->abort();
        delete socket;
        return;
    }
    // Qt's request reader keeps what it has read until the request is whole: this bounds it.
    socket->setReadBufferSize(MaxHeadBytes);
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] {
        ++m_timedOut;
        drop(socket);
    });
    deadline->start(m_requestTimeoutMs);
    // Qt's server takes every signal of the socket off at an upgrade: the timer, a child that
    // goes with the socket, tells when it has gone.
    connect(deadline, &QObject::destroyed, this, [this, deadline] { forget(deadline); });
    m_connections.push_back({socket, peer, deadline, false});
    addPendingConnection(socket);
}

bool ConnectionGuard::Connection::open() const
{
    return socket->state() != QAbstractSocket::UnconnectedState;
}

void ConnectionGuard::forget(QTimer *deadline)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [deadline](const Connection &c) { return c.deadline == deadline; });
    if (it != m_connections.end())
        m_connections.erase(it);
}

void ConnectionGuard::drop(QTcpSocket *socket)
{
    // Requests already read stay unanswered (Qt would read on for them from a closed socket).
    disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->abort();
}

int ConnectionGuard::connectionCount() const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [](const Connection &c) { return c.open(); }));
}

ConnectionGuard::Connection *ConnectionGuard::find(const QHostAddress &peer, quint16 port)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(), [&](const Connection &c) {
        return c.open() && c.peer == peer && c.socket->peerPort() == port;
    });
    return it == m_connections.end() ? nullptr : &*it;
}

void ConnectionGuard::requestHandled(QTcpSocket *socket)
{
    for (Connection &c : m_connections)
        if (c.socket == socket && !c.admitted)
            c.deadline->start(m_requestTimeoutMs);
}

void ConnectionGuard::upgraded(const QHostAddress &peer, quint16 port)
{
    Connection *c = find(peer, port);
    if (!c)
        return;
    c->deadline->stop();
    // The socket answers pings, and the page its messages, as they are read: after each read
    // (this runs after the WebSocket's own handler), what waits unread is looked at.
    QTcpSocket *socket = c->socket;
    connect(socket, &QIODevice::readyRead, this, [this, socket] { mayAnswer(socket); });
}

void ConnectionGuard::admitted(const QHostAddress &peer, quint16 port)
{
    if (Connection *c = find(peer, port)) {
        c->deadline->stop();
        c->admitted = true;
    }
}

void ConnectionGuard::setReadRoom(const QHostAddress &peer, quint16 port, qint64 bytes)
{
    if (Connection *c = find(peer, port))
        c->socket->setReadBufferSize(std::max(bytes, MaxHeadBytes));
}

bool ConnectionGuard::mayAnswer(QTcpSocket *socket)
{
    if (socket->bytesToWrite() < MaxUnsentBytes)
        return true;
    drop(socket);
    return false;
}

int ConnectionGuard::waitingFrom(const QHostAddress &address) const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(), [&](const Connection &c) {
        return c.open() && !c.admitted && c.peer == address;
    }));
}

qint64 ConnectionGuard::bufferedBytes() const
{
    qint64 bytes = 0;
    for (const Connection &c : m_connections)
        bytes += c.socket->bytesAvailable() + c.socket->bytesToWrite();
    return bytes;
}

} // namespace hp
