#include "web/connectionguard.h"

#include "web/addressgroup.h"

#include <QHash>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace hp {

namespace {

// What waits unsent in the kernel for a client that does not read would stay there after the
// close, for minutes: a reset discards it with the connection.
void resetOnClose(QTcpSocket *socket)
{
#ifdef Q_OS_UNIX
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0)
        return;
    const linger now{1, 0};
    ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &now, sizeof now);
#else
    Q_UNUSED(socket);
#endif
}

} // namespace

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
    const QHostAddress group = addressGroup(peer);
    // The newest connection of an address is the one its user waits for: one past the address's
    // bound takes the place of the one of its own idle the longest.
    if ((waitingFrom(group) >= MaxWaitingPerAddress && !makeRoomAmong(group))
        || (waitingCount() >= MaxWaiting && !makeRoomFor())) {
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
    Connection c{socket, peer, group, deadline};
    c.lastActive = ++m_activity;
    m_connections.push_back(c);
    // Before the server's own: what it reads or writes makes the connection busy, not idle.
    const auto active = [this, socket] {
        if (Connection *c = find(socket))
            c->lastActive = ++m_activity;
    };
    connect(socket, &QIODevice::readyRead, this, active);
    connect(socket, &QIODevice::bytesWritten, this, active);
    addPendingConnection(socket);
}

bool ConnectionGuard::makeRoomFor()
{
    QHash<QHostAddress, int> held;
    int most = 0;
    for (const Connection &c : m_connections)
        if (c.waiting())
            most = std::max(most, ++held[c.group]);
    // A crowd makes room among its own first.
    for (const Connection &c : m_connections)
        if (c.waiting() && held.value(c.group) == most)
            return makeRoomAmong(c.group);
    return false;
}

bool ConnectionGuard::makeRoomAmong(const QHostAddress &group)
{
    Connection *c = idlest(group);
    if (!c)
        return false;
    ++m_evicted;
    drop(c->socket);
    return true;
}

ConnectionGuard::Connection *ConnectionGuard::idlest(const QHostAddress &group)
{
    Connection *found = nullptr;
    for (Connection &c : m_connections)
        if (c.waiting() && c.group == group && (!found || c.lastActive < found->lastActive))
            found = &c;
    return found;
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
    resetOnClose(socket);
    socket->abort();
}

int ConnectionGuard::connectionCount() const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [](const Connection &c) { return c.open(); }));
}

int ConnectionGuard::admittedCount() const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [](const Connection &c) { return c.open() && c.admitted; }));
}

int ConnectionGuard::waitingCount() const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [](const Connection &c) { return c.waiting(); }));
}

ConnectionGuard::Connection *ConnectionGuard::find(const QHostAddress &peer, quint16 port)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(), [&](const Connection &c) {
        return c.open() && c.peer == peer && c.socket->peerPort() == port;
    });
    return it == m_connections.end() ? nullptr : &*it;
}

ConnectionGuard::Connection *ConnectionGuard::find(const QTcpSocket *socket)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [socket](const Connection &c) { return c.socket == socket; });
    return it == m_connections.end() ? nullptr : &*it;
}

void ConnectionGuard::upgraded(const QHostAddress &peer, quint16 port)
{
    Connection *c = find(peer, port);
    if (!c)
        return;
    // The socket answers pings, and the page its messages, as they are read: after each read
    // (this runs after the WebSocket's own handler), what waits unread is looked at.
    QTcpSocket *socket = c->socket;
    connect(socket, &QIODevice::readyRead, this, [this, socket] { mayAnswer(socket); });
}

bool ConnectionGuard::cut(const QHostAddress &peer, quint16 port)
{
    Connection *c = find(peer, port);
    if (!c)
        return false;
    drop(c->socket);
    return true;
}

bool ConnectionGuard::admit(const QHostAddress &peer, quint16 port)
{
    Connection *c = find(peer, port);
    if (!c)
        return false;
    if (c->admitted)
        return true;
    if (admittedCount() >= MaxAdmitted)
        return false;
    c->deadline->stop();
    c->admitted = true;
    return true;
}

void ConnectionGuard::setUnsentRoom(const QHostAddress &peer, quint16 port, qint64 bytes)
{
    if (Connection *c = find(peer, port))
        c->unsentRoom = std::max<qint64>(bytes, 0);
}

void ConnectionGuard::setReadRoom(const QHostAddress &peer, quint16 port, qint64 bytes)
{
    if (Connection *c = find(peer, port))
        c->socket->setReadBufferSize(std::max(bytes, MaxHeadBytes));
}

bool ConnectionGuard::mayAnswer(QTcpSocket *socket)
{
    const Connection *c = find(socket);
    if (socket->bytesToWrite() <= unsentBound(c ? c->unsentRoom : 0))
        return true;
    drop(socket);
    return false;
}

int ConnectionGuard::waitingFrom(const QHostAddress &address) const
{
    const QHostAddress group = addressGroup(address);
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [&](const Connection &c) { return c.waiting() && c.group == group; }));
}

qint64 ConnectionGuard::bufferedBytes() const
{
    qint64 bytes = 0;
    for (const Connection &c : m_connections)
        bytes += c.socket->bytesAvailable() + c.socket->bytesToWrite();
    return bytes;
}

} // namespace hp
