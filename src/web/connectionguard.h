#pragma once

#include <QHostAddress>
#include <QTcpServer>

#include <vector>

class QTcpSocket;
class QTimer;

namespace hp {

// The listening socket of the web handpad, with the bounds Qt's HTTP server does not set: how
// many connections, how many from one address that have not given the access code, how long a
// request may take to arrive, how much of it is held, and how much may wait for a client that
// does not read. Whatever goes past a bound is dropped at once (abort), never closed politely
// to a client that may not be listening.
class ConnectionGuard : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 64;
    // Not yet admitted; admitted pages are not counted per address (phones behind one NAT or
    // SSH tunnel share one).
    static constexpr int MaxWaitingPerAddress = 8;
    // From the connection's start or its last answered request to its next whole request.
    static constexpr int RequestTimeoutMs = 10000;
    // All the socket reads ahead: a request head longer than this, or one with a body, never
    // completes and is dropped at its time-out.
    static constexpr qint64 MaxHeadBytes = 8192;
    static constexpr qint64 MaxUnsentBytes = 256 * 1024;

    explicit ConnectionGuard(int requestTimeoutMs = RequestTimeoutMs, QObject *parent = nullptr);

    // A request on socket was answered: the time for its next one starts now.
    void requestHandled(QTcpSocket *socket);
    // The connection at peer:port became a WebSocket; the page's own time limit holds now, and
    // the bound on unread answers is kept after each read.
    void upgraded(const QHostAddress &peer, quint16 port);
    // The page at peer:port gave the access code: no time limit, not counted per address.
    void admitted(const QHostAddress &peer, quint16 port);
    // The connection at peer:port may hold this much read ahead (a file the page announced
    // comes as one WebSocket frame, which is read only once it is whole); 0: back to
    // MaxHeadBytes.
    void setReadRoom(const QHostAddress &peer, quint16 port, qint64 bytes);
    // False, with the connection dropped, when its client has MaxUnsentBytes unread already.
    bool mayAnswer(QTcpSocket *socket);

    int requestTimeoutMs() const { return m_requestTimeoutMs; }
    int connectionCount() const;
    int waitingFrom(const QHostAddress &address) const;
    // Read and unsent bytes held for all connections.
    qint64 bufferedBytes() const;
    // Connections turned away at once for a bound, and dropped at their time-out.
    int refusedCount() const { return m_refused; }
    int timedOutCount() const { return m_timedOut; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        QHostAddress peer;
        QTimer *deadline = nullptr; // the socket's child: its end tells the socket's
        bool admitted = false;
        bool open() const;
    };

    Connection *find(const QHostAddress &peer, quint16 port);
    void forget(QTimer *deadline);
    void drop(QTcpSocket *socket);

    int m_requestTimeoutMs;
    std::vector<Connection> m_connections;
    int m_refused = 0;
    int m_timedOut = 0;
};

} // namespace hp
