/*
 * Drives one TCP socket through three states, Closed, Connecting and Open. open() starts the
 * connection and a timer; the socket's signals or the timer then end the attempt in onConnected()
 * or failOpen(). On an open connection arriving bytes leave through bytesReceived(), and a failure
 * goes through lose(). The state is tested before a failure is reported, so one that raises
 * several socket signals is reported once. write() blocks until the socket's buffer is empty, the
 * time-out passes or the connection ends.
 */
#include "link/tcplink.h"

#include "link/linkfactory.h"

#include <QDeadlineTimer>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace hp {

TcpLink::TcpLink(QObject *parent) : Link(parent)
{
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &TcpLink::onConnectTimeout);
    connect(&m_socket, &QTcpSocket::connected, this, &TcpLink::onConnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &TcpLink::onError);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpLink::onDisconnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpLink::onReadyRead);
}

TcpLink::~TcpLink()
{
    // Cut the signals first: abort() can emit disconnected(), which would run a slot of a
    // half-destroyed object.
    m_socket.disconnect(this);
    m_socket.abort();
}

QString TcpLink::where() const
{
    return tcpName(m_address.host, m_address.port);
}

bool TcpLink::open(const QString &name, QString *error)
{
    // Connecting counts as open too, so the address cannot change under an attempt that is still
    // running.
    if (m_state != State::Closed) {
        if (error)
            *error = tr("The connection is already open.");
        return false;
    }
    const auto address = parseTcpName(name, error);
    if (!address)
        return false;
    m_name = name;
    m_address = *address;
    // State and timer are set before connectToHost(), so a signal raised inside that call finds
    // Connecting and is handled rather than ignored.
    m_state = State::Connecting;
    m_connectTimer.start(m_connectTimeoutMs);
    m_socket.connectToHost(m_address.host, m_address.port);
    return true;
}

bool TcpLink::close(QString *)
{
    // Works in each state. The socket's signals are blocked below, so a close that was asked for
    // emits neither openFailed() nor deviceLost().
    m_connectTimer.stop();
    m_state = State::Closed;
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        // A graceful close when everything is written, so the bridge sees a clean end.
        const QSignalBlocker quiet(&m_socket);
        // disconnectFromHost() would wait for unsent bytes, so it is used only when there are
        // none. abort() drops whatever is left and readies the socket for the next open().
        if (m_socket.state() == QAbstractSocket::ConnectedState && m_socket.bytesToWrite() == 0)
            m_socket.disconnectFromHost();
        m_socket.abort();
    }
    return true;
}

void TcpLink::tuneSocket()
{
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    // The system's keep-alive waits two hours before its first probe; at the telescope a
    // dropped network should be noticed in under a minute.
    const auto fd = int(m_socket.socketDescriptor());
    if (fd >= 0) {
        // The first three are in seconds and the limit below in milliseconds. On an idle line the
        // probes alone give up after about 10 + 3 * 5 = 25 s; Linux lets TCP_USER_TIMEOUT, 20 s
        // here, overrule the probe count, and it also covers written data that is never
        // acknowledged.
        const int idle = KeepAliveIdleS, interval = KeepAliveIntervalS, probes = KeepAliveProbes;
        const unsigned int unacknowledged = UnacknowledgedLimitMs;
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
        ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledged, sizeof unacknowledged);
    }
#endif
}

void TcpLink::onConnected()
{
    if (m_state != State::Connecting)
        return;
    // The options are set before opened() goes out, so a frame written from one of its slots
    // already leaves without delay.
    m_connectTimer.stop();
    tuneSocket();
    m_state = State::Open;
    emit opened();
}

void TcpLink::onConnectTimeout()
{
    if (m_state != State::Connecting)
        return;
    failOpen(tr("%1 did not answer within %2 seconds. Check that the bridge is switched on and "
                "on the network, that the address is right, and that no firewall blocks port %3.")
                 .arg(where())
                 .arg(m_connectTimeoutMs / 1000.0)
                 .arg(m_address.port));
}

void TcpLink::failOpen(const QString &reason)
{
    // The signal comes last, when state and socket are reset, so a slot of openFailed() may call
    // open() again.
    m_connectTimer.stop();
    m_state = State::Closed;
    {
        const QSignalBlocker quiet(&m_socket);
        m_socket.abort();
    }
    emit openFailed(reason);
}

void TcpLink::lose(const QString &reason)
{
    // A second signal for the same failure finds the state already Closed and ends here.
    if (m_state != State::Open)
        return;
    // Bytes that came with the close still belong to the stream.
    onReadyRead();
    m_state = State::Closed;
    {
        const QSignalBlocker quiet(&m_socket);
        m_socket.abort();
    }
    emit deviceLost(reason);
}

QString TcpLink::describe(QAbstractSocket::SocketError error) const
{
    // Some cases read the socket's errorString(), so the words must be made before the socket is
    // aborted. The handlers do so by passing them as the argument to failOpen() or lose().
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return tr("The name \"%1\" was not found. Check its spelling, or use the bridge's "
                  "address (for example 192.168.1.20).")
            .arg(m_address.host);
    case QAbstractSocket::ConnectionRefusedError:
        return tr("%1 refused the connection. Is the bridge running, and is the port right "
                  "(%2)?")
            .arg(where())
            .arg(m_address.port);
    case QAbstractSocket::RemoteHostClosedError:
        return tr("%1 closed the connection. The bridge may be serving another program (it "
                  "takes one at a time), or it was restarted.")
            .arg(where());
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
        return tr("The network to %1 failed (%2). Check the network between this computer and "
                  "the bridge.")
            .arg(where(), m_socket.errorString());
    default:
        return tr("%1: %2").arg(where(), m_socket.errorString());
    }
}

void TcpLink::onError(QAbstractSocket::SocketError error)
{
    if (m_state == State::Connecting)
        failOpen(describe(error));
    else if (m_state == State::Open)
        lose(describe(error));
}

void TcpLink::onDisconnected()
{
    // Covers a close that came without an error. If onError() has already dealt with it, the state
    // is Closed and lose() does nothing.
    if (m_state == State::Connecting)
        failOpen(describe(QAbstractSocket::RemoteHostClosedError));
    else
        lose(describe(QAbstractSocket::RemoteHostClosedError));
}

void TcpLink::onReadyRead()
{
    // TCP keeps no frame boundaries: one chunk may hold part of a frame or several.
    const QByteArray bytes = m_socket.readAll();
    if (!bytes.isEmpty())
        emit bytesReceived(bytes);
}

bool TcpLink::write(const QByteArray &bytes, QString *error)
{
    if (m_state != State::Open) {
        if (error)
            *error = tr("The connection is closed.");
        return false;
    }
    // The socket only queues the bytes here; the loop below gets them out.
    if (m_socket.write(bytes) != bytes.size()) {
        if (error)
            *error = m_socket.errorString();
        return false;
    }
    // Handed to the system at once when it has room, which on a live connection it has.
    const QDeadlineTimer deadline(WriteTimeoutMs);
    // Each wait may send only part, and may run this object's slots: bytesReceived() can be
    // emitted from inside write(), and an error turns the state to Closed. Hence the state is
    // tested in each round and again after the loop.
    while (m_state == State::Open && m_socket.bytesToWrite() > 0 && !deadline.hasExpired())
        m_socket.waitForBytesWritten(int(deadline.remainingTime()));
    if (m_state != State::Open) {
        if (error)
            *error = tr("The connection is closed.");
        return false;
    }
    if (m_socket.bytesToWrite() > 0) {
        // What is left cannot be taken back: end the connection rather than let the tail of
        // this frame run into the next one.
        const QString reason = tr("%1 took no data for %2 seconds.").arg(where()).arg(WriteTimeoutMs / 1000);
        if (error)
            *error = reason;
        lose(reason);
        return false;
    }
    return true;
}

void registerTcpLink()
{
    // Each call of the maker gives a new link without a parent, owned by the returned pointer.
    setTcpLinkMaker([]() -> std::unique_ptr<Link> { return std::make_unique<TcpLink>(); });
}

} // namespace hp
