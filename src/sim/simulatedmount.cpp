/*
 * Carries the simulated controller's screens to a handpad over a pseudo-terminal, a serial device
 * or a network listener, and passes the bytes that come back to the controller. Each frame goes
 * through enqueue into m_pending, and pump writes it out as pacing, chunking and room on the line
 * allow. When the line is full, m_waitingWritable holds pump back until that line reports room and
 * calls it again. The kind of line has to be chosen before start, which opens it before starting
 * the controller; stop takes everything down and can be called at any time.
 */
#include "sim/simulatedmount.h"

#include "sim/screenframes.h"
#include "sim/simlistener.h"

#include "link/tcpaddress.h"

#include <QRandomGenerator>
#ifdef HANDPAD_QT_SERIALPORT
#include <QSerialPort>
#endif
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace hp {

SimulatedMount::SimulatedMount(QObject *parent) : QObject(parent)
{
    connect(&m_controller, &SimController::output, this, &SimulatedMount::enqueue);
    // A status refresh waits for a free line: a peer that does not read gets no pile of
    // stale screens, and a flood already sends them back to back.
    m_controller.setRefreshGate([this] {
        if (m_flood) {
            // A flood held back by a peer that did not read starts again here.
            if (!m_tick.isActive())
                pump();
            // In a flood pump makes the status frames itself, so the controller's own refresh
            // stays off.
            return false;
        }
        // A refresh goes out only when the earlier frames have left m_pending and the peer has
        // kept up with its reading.
        return m_pending.isEmpty() && !m_waitingWritable && !peerBacklogged();
    });
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(PaceTickMs);
    connect(&m_tick, &QTimer::timeout, this, &SimulatedMount::pump);
    m_paceClock.start();
}

SimulatedMount::~SimulatedMount()
{
    stop();
}

QString SimulatedMount::devicePath() const
{
    // A listening address wins over a port name; with neither, the name is the slave side of the
    // pseudo-terminal.
    if (m_listen) {
        // Listening on every address: a handpad on this machine reaches it on the loopback.
        QString host = m_listenHost;
        if (host.isEmpty() || host == QLatin1String("0.0.0.0"))
            host = QStringLiteral("127.0.0.1");
        else if (host == QLatin1String("::"))
            host = QStringLiteral("::1");
        return tcpName(host, listenPort());
    }
    return m_portName.isEmpty() ? m_pty.slavePath() : m_portName;
}

void SimulatedMount::setListenAddress(const QString &host, quint16 port)
{
    // The address is opened by the next start, but enqueue and writeDevice look at m_listen at
    // once, so call this while the mount is stopped.
    m_listen = true;
    m_listenHost = host;
    m_listenPort = port;
}

quint16 SimulatedMount::listenPort() const
{
    const quint16 port = m_listener ? m_listener->port() : 0;
    // A request for port 0 is answered with the port really taken once the listener is up; until
    // then the requested number is returned.
    return port ? port : m_listenPort;
}

bool SimulatedMount::hasClient() const
{
    return m_listener && m_listener->hasPeer();
}

void SimulatedMount::setPaced(bool on)
{
    m_paced = on;
    // Pumping at once lets bytes already waiting go out under the new setting instead of at the
    // next frame.
    pump();
}

void SimulatedMount::setFlood(bool on)
{
    m_flood = on;
    pump();
}

void SimulatedMount::setChunker(Chunker chunker)
{
    // The function gets the number of bytes waiting and returns the size of the next piece, which
    // pump limits to what it may send. An empty one means no cutting.
    m_chunker = std::move(chunker);
}

void SimulatedMount::setRandomChunks(quint32 seed, int maxPiece)
{
    QRandomGenerator generator(seed);
    const int most = std::max(1, maxPiece);
    // The upper bound of bounded() is exclusive, hence the + 1: a maxPiece of 8 gives pieces of 1
    // to 8 bytes, and 0 or less gives single bytes. The generator lives inside the lambda, so the
    // same seed repeats the same sequence of pieces.
    setChunker([generator, most](qsizetype) mutable { return qsizetype(generator.bounded(1, most + 1)); });
}

bool SimulatedMount::start(QString *error)
{
    if (m_running)
        return true;
    // What a previous run left behind must not reach the new line or hold it back.
    m_pending.clear();
    m_waitingWritable = false;
    m_creditRunning = false;
    if (m_listen) {
        if (!startListening(error))
            return false;
    } else if (m_portName.isEmpty()) {
        if (!m_pty.open()) {
            if (error)
                *error = m_pty.errorString();
            return false;
        }
        m_readNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Read, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, &SimulatedMount::onPtyReadable);
        m_writeNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Write, this);
        // Off while nothing waits: a descriptor with room for writing would otherwise fire without
        // pause.
        m_writeNotifier->setEnabled(false);
#ifdef Q_OS_UNIX
        // The mount keeps the slave side open itself, so the master does not report a hang-up when
        // a handpad closes its end, and peerBacklogged can ask how much is still unread. O_NOCTTY
        // keeps it from becoming the controlling terminal.
        m_slaveProbe = ::open(m_pty.slavePath().toLocal8Bit().constData(),
                              O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
#endif
        connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
            // Switched off before pump runs, because pump may fill the line again and switch it
            // back on through waitWritable.
            m_writeNotifier->setEnabled(false);
            m_waitingWritable = false;
            pump();
        });
    } else {
#ifdef HANDPAD_QT_SERIALPORT
        m_serial = new QSerialPort(m_portName, this);
        m_serial->setBaudRate(BaudRate);
        m_serial->setDataBits(QSerialPort::Data8);
        m_serial->setParity(QSerialPort::NoParity);
        m_serial->setStopBits(QSerialPort::OneStop);
        m_serial->setFlowControl(QSerialPort::NoFlowControl);
        if (!m_serial->open(QIODevice::ReadWrite)) {
            if (error)
                *error = m_serial->errorString();
            // Cleared so that a later start can try again and writeDevice does not use a port that
            // never opened.
            delete m_serial;
            m_serial = nullptr;
            return false;
        }
        connect(m_serial, &QSerialPort::readyRead, this, &SimulatedMount::onSerialReadable);
        connect(m_serial, &QSerialPort::bytesWritten, this, [this] {
            // The same limit above which writeDevice refuses bytes, so a resumed pump finds room.
            if (m_waitingWritable && m_serial->bytesToWrite() <= SerialBacklog) {
                m_waitingWritable = false;
                pump();
            }
        });
        connect(m_serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            // A hung-up line reports read errors over and over: stop on the first.
            if (e == QSerialPort::ReadError || e == QSerialPort::WriteError
                || e == QSerialPort::ResourceError)
                fail(m_serial->errorString());
        });
#else
        // Only Qt's serial port module drives a real device here; the mount serves over TCP.
        if (error)
            *error = tr("A serial device is not available here: serve over TCP instead.");
        return false;
#endif
    }
    // Set before the controller starts: its first status screen comes out at once, and enqueue
    // drops frames while the mount is not running.
    m_running = true;
    m_controller.start();
    return true;
}

void SimulatedMount::stop()
{
    // The controller goes first, so no new frame is made while the line is taken down. The steps
    // below check what exists, so stopping twice or before any start does no harm.
    m_controller.stop();
    m_running = false;
    m_tick.stop();
    m_pending.clear();
    m_waitingWritable = false;
    for (QSocketNotifier **notifier : {&m_readNotifier, &m_writeNotifier}) {
        if (*notifier) {
            // Off before its descriptor closes.
            (*notifier)->setEnabled(false);
            (*notifier)->disconnect(this);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
#ifdef Q_OS_UNIX
    if (m_slaveProbe >= 0)
        ::close(m_slaveProbe);
#endif
    m_slaveProbe = -1;
    m_pty.closeMaster();
#ifdef HANDPAD_QT_SERIALPORT
    if (m_serial) {
        m_serial->disconnect(this);
        m_serial->close();
        // Deleted later, since fail can bring us here from inside the port's own errorOccurred
        // signal.
        m_serial->deleteLater();
        m_serial = nullptr;
    }
#endif
    if (m_listener) {
        // Cut off first, so that closing does not come back through onClientGone.
        m_listener->disconnect(this);
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
}

bool SimulatedMount::startListening(QString *error)
{
    // The network end comes from the maker the program registered at start.
    std::unique_ptr<SimListener> listener = SimListener::make(this, error);
    // On failure the unique_ptr destroys the listener and m_listener stays null, so start can be
    // tried again with another address.
    if (!listener || !listener->listen(m_listenHost, m_listenPort, error))
        return false;
    // From here stop is responsible for deleting it.
    m_listener = listener.release();
    connect(m_listener, &SimListener::peerConnected, this, &SimulatedMount::onClientConnected);
    connect(m_listener, &SimListener::peerRefused, this, &SimulatedMount::clientRefused);
    connect(m_listener, &SimListener::peerDisconnected, this, &SimulatedMount::onClientGone);
    connect(m_listener, &SimListener::received, this, [this](const QByteArray &bytes) {
        m_bytesReceived += bytes.size();
        m_controller.receive(bytes);
    });
    connect(m_listener, &SimListener::written, this, &SimulatedMount::onClientTook);
    return true;
}

void SimulatedMount::onClientConnected(const QString &peer)
{
    emit clientConnected(peer);
    // A handpad that joins finds the screen the mount shows now.
    m_pending.clear();
    // Needs hasPeer() to be true by the time peerConnected arrives, because enqueue drops frames
    // while there is no client.
    enqueue(m_controller.currentFrame());
}

void SimulatedMount::onClientGone(const QString &peer)
{
    // Nothing piles up for the next client; the mount itself carries on where it was.
    m_pending.clear();
    // A wait for the old client would never end, as its written signal no longer comes, and would
    // block the next one.
    m_waitingWritable = false;
    m_tick.stop();
    m_creditRunning = false;
    emit clientDisconnected(peer);
}

void SimulatedMount::onClientTook()
{
    if (m_waitingWritable && m_listener && m_listener->backlog() <= SerialBacklog) {
        m_waitingWritable = false;
        pump();
    }
}

void SimulatedMount::fail(const QString &reason)
{
    // The first error wins: stop clears m_running, so further errors from the same line are
    // ignored.
    if (!m_running)
        return;
    // Stopped before the signal goes out, so a slot may start the mount again.
    stop();
    emit failed(reason);
}

void SimulatedMount::enqueue(const QByteArray &frame)
{
    // Without a client the frame is dropped, not kept; onClientConnected sends the current screen
    // to whoever joins.
    if (!m_running || (m_listen && !hasClient()))
        return;
    m_pending += frame;
    pump();
}

void SimulatedMount::pump()
{
    if (!m_running)
        return;
    // Each round tops up a flood, works out how much may go, and writes one piece. The loop ends
    // when nothing is left, the line is full, the device failed, or the rest belongs to a later
    // tick.
    for (;;) {
        if (m_flood && !peerBacklogged()) {
            // Keeps at least one whole status frame waiting. On another screen nothing is added,
            // so a menu in a flood is sent once and not repeated.
            while (m_pending.size() < sim::StatusFrameLength
                   && m_controller.screen() == SimController::Screen::Status)
                m_pending += m_controller.statusFrame();
        }
        // A flood whose peer has fallen behind also ends up here with the timer stopped; the
        // refresh gate set in the constructor starts it again.
        if (m_pending.isEmpty() || m_waitingWritable) {
            m_tick.stop();
            m_creditRunning = false;
            return;
        }
        qsizetype allowed = m_pending.size();
        if (pacing()) {
            const qint64 now = m_paceClock.nsecsElapsed();
            if (!m_creditRunning) {
                m_creditRunning = true;
                m_credit = LineBytesPerMs; // the first byte goes out at once
            } else {
                // Credit is counted in bytes and grows with the time really passed, so a late tick
                // is made up for: 2 ms after the last one it adds 2 * LineBytesPerMs.
                m_credit += double(now - m_lastPaceNs) / 1e6 * LineBytesPerMs;
            }
            // The cap keeps a long delay from releasing a burst far above the line's speed.
            m_credit = std::min(m_credit, LineBytesPerMs * MaxPaceCreditMs);
            m_lastPaceNs = now;
            // Only whole bytes are sent and the fraction stays in the credit: 2.7 allows 2 bytes
            // and leaves 0.7 for the next tick.
            allowed = std::min(allowed, qsizetype(std::floor(m_credit)));
        }
        if (allowed > 0) {
            qsizetype piece = allowed;
            // The lower limit of 1 keeps the loop moving even if the chunker returns 0, and the
            // upper one keeps a piece within the paced allowance.
            if (m_chunker)
                piece = std::clamp(m_chunker(m_pending.size()), qsizetype(1), allowed);
            const qsizetype written = writeDevice(m_pending.constData(), piece);
            if (written < 0)
                return; // fail() has stopped everything
            m_pending.remove(0, written);
            m_bytesSent += written;
            if (pacing())
                m_credit -= double(written);
            // A short write means the line is full. The next round sees m_waitingWritable and
            // returns, with the unsent bytes still at the front of m_pending.
            if (written < piece) {
                waitWritable();
                continue;
            }
        }
        if (ticking()) {
            // The rest goes out on later ticks, so the peer sees the frames in pieces.
            if (!m_pending.isEmpty() || m_flood) {
                if (!m_tick.isActive())
                    m_tick.start();
            }
            // With the credit stopped, idle time earns nothing and the next frame begins with a
            // fresh allowance.
            if (!m_flood && m_pending.isEmpty()) {
                m_tick.stop();
                m_creditRunning = false;
            }
            return;
        }
    }
}

bool SimulatedMount::peerBacklogged() const
{
    // Listening with nobody connected: nobody reads.
    if (m_listen)
        return !hasClient() || m_listener->backlog() > MaxPeerBacklog;
#ifdef Q_OS_UNIX
    int unread = 0;
    // The slave's input queue is shared by all who hold it open, so our own descriptor counts the
    // bytes the handpad has not read yet. On a serial device there is no probe and the answer is
    // false.
    if (m_slaveProbe >= 0 && ::ioctl(m_slaveProbe, FIONREAD, &unread) == 0)
        return unread > MaxPeerBacklog;
#endif
    return false;
}

qsizetype SimulatedMount::writeDevice(const char *data, qsizetype size)
{
    // Returns the number of bytes taken, and 0 when the line has no room, which makes pump wait
    // for it.
    if (m_listen) {
        if (!hasClient())
            return size; // no one on the line: the bytes go nowhere, as on an open cable
        if (m_listener->backlog() > SerialBacklog)
            return 0;
        const qint64 n = m_listener->write(data, size);
        // A failed write counts as a full line and does not stop the mount: a client that leaves
        // is handled by onClientGone, which also ends the wait.
        return n < 0 ? 0 : qsizetype(n);
    }
#ifdef HANDPAD_QT_SERIALPORT
    if (m_serial) {
        // Checked before the write, so the backlog can pass the limit by one piece at most.
        if (m_serial->bytesToWrite() > SerialBacklog)
            return 0;
        const qint64 n = m_serial->write(data, size);
        if (n < 0) {
            fail(m_serial->errorString());
            return -1;
        }
        return qsizetype(n);
    }
#endif
#ifdef Q_OS_UNIX
    for (;;) {
        const ssize_t n = ::write(m_pty.masterFd(), data, size_t(size));
        if (n >= 0)
            return qsizetype(n);
        // Interrupted by a signal before anything was written: simply try again.
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        fail(QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    return -1;
#endif
}

void SimulatedMount::waitWritable()
{
    m_waitingWritable = true;
    m_tick.stop();
    // The time spent waiting earns no credit, so the line does not resume with a burst.
    m_creditRunning = false;
    // Exists for the pseudo-terminal only; the serial port wakes pump through bytesWritten and the
    // listener through written.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(true);
}

void SimulatedMount::onPtyReadable()
{
#ifdef Q_OS_UNIX
    QByteArray bytes;
    char buffer[4096];
    // Reads until the descriptor is drained and hands the bytes over in one go afterwards, because
    // receive can send answers through enqueue and pump while it runs.
    while (m_running) {
        const ssize_t n = ::read(m_pty.masterFd(), buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // End of file or an error: with our own slave held open this should not come, but
        // a notifier left on would spin.
        if (m_readNotifier)
            m_readNotifier->setEnabled(false);
        break;
    }
    m_bytesReceived += bytes.size();
    if (!bytes.isEmpty())
        m_controller.receive(bytes);
#endif
}

void SimulatedMount::onSerialReadable()
{
#ifdef HANDPAD_QT_SERIALPORT
    // Qt has already buffered the input, so one call takes all that has arrived; the controller
    // accepts frames cut at any point.
    const QByteArray bytes = m_serial->readAll();
    m_bytesReceived += bytes.size();
    m_controller.receive(bytes);
#endif
}

} // namespace hp
