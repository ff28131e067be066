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
    connect(deadline, &QTimer::timeout, socket, [this, socket] {
        ++m_timedOut;
        socket->abort();
    });
    deadline->start(m_requestTimeoutMs);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { forget(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { forget(socket); });
    m_connections.push_back({socket, peer, deadline, false});
    addPendingConnection(socket);
}

void ConnectionGuard::forget(QTcpSocket *socket)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [socket](const Connection &c) { return c.socket == socket; });
    if (it != m_connections.end())
        m_connections.erase(it);
}

ConnectionGuard::Connection *ConnectionGuard::find(const QHostAddress &peer, quint16 port)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(), [&](const Connection &c) {
        return c.peer == peer && c.socket->peerPort() == port;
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
    if (Connection *c = find(peer, port))
        c->deadline->stop();
}

void ConnectionGuard::admitted(const QHostAddress &peer, quint16 port)
{
    if (Connection *c = find(peer, port)) {
        c->deadline->stop();
        c->admitted = true;
    }
}

bool ConnectionGuard::mayAnswer(QTcpSocket *socket)
{
    if (socket->bytesToWrite() < MaxUnsentBytes)
        return true;
    socket->abort();
    return false;
}

int ConnectionGuard::waitingFrom(const QHostAddress &address) const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(), [&](const Connection &c) {
        return !c.admitted && c.peer == address;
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
