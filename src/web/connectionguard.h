#pragma once

#include <QHostAddress>
#include <QTcpServer>

#include <vector>

class QTcpSocket;
class QTimer;

namespace hp {

// The listening socket of the web handpad, with the bounds Qt's HTTP server does not set: how
// many connections, how many from one address that have not given the access code, how long
// such a connection may live, how much of a request is held, and how much may wait for a
// client that does not read. Whatever goes past a bound is dropped at once (abort), never
// closed politely to a client that may not be listening.
//
// Admitted pages and connections that have not given the code yet have pools of their own: a
// crowd without the code never takes an admitted page's place, and when the waiting pool is
// full a newcomer takes the place of the oldest connection of the address that holds the most,
// so that a crowd cannot keep out an address that holds few or none. An address at its own
// bound makes room among its own: its newcomer takes the place of its oldest.
class ConnectionGuard : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int MaxAdmitted = 32;
    static constexpr int MaxWaiting = 32;
    static constexpr int MaxConnections = MaxAdmitted + MaxWaiting;
    // Not yet admitted, from one address (an IPv6 /64 counts as one); admitted pages are not
    // counted per address (phones behind one NAT or SSH tunnel share one).
    static constexpr int MaxWaitingPerAddress = 8;
    // A connection that has not given the code lives this long from its start, whatever it
    // asks meanwhile.
    static constexpr int RequestTimeoutMs = 10000;
    // All the socket reads ahead: a request head longer than this, or one with a body, never
    // completes and is dropped at its time-out.
    static constexpr qint64 MaxHeadBytes = 8192;
    // Unsent to one client beyond the largest single message on its way (a list of user
    // objects may take a megabyte, once).
    static constexpr qint64 MaxUnsentBytes = 256 * 1024;
    static constexpr qint64 unsentBound(qint64 largestMessage) { return MaxUnsentBytes + largestMessage; }

    explicit ConnectionGuard(int requestTimeoutMs = RequestTimeoutMs, QObject *parent = nullptr);

    // The connection at peer:port became a WebSocket: the bound on unread answers is kept after
    // each read (the socket answers pings by itself). Its time limit holds until admitted.
    void upgraded(const QHostAddress &peer, quint16 port);
    // The page at peer:port gave the access code: into the admitted pool, with no time limit.
    // False, with nothing changed, when that pool is full.
    bool admit(const QHostAddress &peer, quint16 port);
    // The largest single message on its way to peer:port: the unsent bound grows by it.
    void setUnsentRoom(const QHostAddress &peer, quint16 port, qint64 bytes);
    // The connection at peer:port may hold this much read ahead (a file the page announced
    // comes as one WebSocket frame, which is read only once it is whole); 0: back to
    // MaxHeadBytes.
    void setReadRoom(const QHostAddress &peer, quint16 port, qint64 bytes);
    // False, with the connection dropped, when its client has more than its bound unread.
    bool mayAnswer(QTcpSocket *socket);
    // The connection at peer:port dropped at once, with what waits for it; false when it is
    // not (or no longer) there.
    bool cut(const QHostAddress &peer, quint16 port);

    int requestTimeoutMs() const { return m_requestTimeoutMs; }
    int connectionCount() const;
    int admittedCount() const;
    // Not yet admitted, from all addresses, and from address's group.
    int waitingCount() const;
    int waitingFrom(const QHostAddress &address) const;
    // Read and unsent bytes held for all connections.
    qint64 bufferedBytes() const;
    // Connections turned away at once for a bound, closed to make room for another address,
    // and dropped at their time-out.
    int refusedCount() const { return m_refused; }
    int evictedCount() const { return m_evicted; }
    int timedOutCount() const { return m_timedOut; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        QHostAddress peer;
        QHostAddress group;         // what the per-address bounds count
        QTimer *deadline = nullptr; // the socket's child: its end tells the socket's
        bool admitted = false;
        qint64 unsentRoom = 0;
        quint64 lastActive = 0; // when it last came or read or wrote anything, in m_activity's order
        bool open() const;
        bool waiting() const { return open() && !admitted; }
    };

    Connection *find(const QHostAddress &peer, quint16 port);
    Connection *find(const QTcpSocket *socket);
    // Room in the waiting pool: the address that holds the most closes the one of its own that
    // has been idle the longest.
    bool makeRoomFor();
    // Room for one more of group: its own waiting connection idle the longest is closed (most
    // often a browser's idle keep-alive one, never one in the middle of an answer while an
    // idle one is there).
    bool makeRoomAmong(const QHostAddress &group);
    // The longest idle of group's waiting connections.
    Connection *idlest(const QHostAddress &group);
    void forget(QTimer *deadline);
    void drop(QTcpSocket *socket);

    int m_requestTimeoutMs;
    std::vector<Connection> m_connections; // oldest first
    quint64 m_activity = 0; // counts every connection's comings, reads and writes
    int m_refused = 0;
    int m_evicted = 0;
    int m_timedOut = 0;
};

} // namespace hp
