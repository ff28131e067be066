// src/sim: the simulated mount: a controller of our own on a pseudo-terminal or loopback port.
#pragma once

#include "link/pty.h"
#include "sim/simcontroller.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QSerialPort;
class QSocketNotifier;

namespace hp {

class SimListener;

// A SimController on a line: the master of a pseudo-terminal (the default; give devicePath() to
// Handpad), a real serial device at 230400 8N1, or a TCP port that serves one client at a time
// as a serial bridge does. Output can be paced at the line rate so that
// frames arrive in pieces as from a cable, cut into pieces by a chunker, or flooded with status
// screens back to back for benchmarks.
class SimulatedMount : public QObject
{
    Q_OBJECT

public:
    static constexpr int BaudRate = 230400;
    static constexpr double LineBytesPerMs = BaudRate / 10.0 / 1000.0; // 8N1: ten bits a byte
    static constexpr int PaceTickMs = 1;
    static constexpr int MaxPaceCreditMs = 10; // a late tick may catch up this much at once
    static constexpr qint64 SerialBacklog = 4096;
    // Unread bytes on the pseudo-terminal past which nobody is taken to be reading: the mount
    // then sends no refreshes and no flood, so a Handpad that opens the line late finds a few
    // stale screens, not minutes of them.
    static constexpr int MaxPeerBacklog = 2048;

    // How many bytes the next piece may hold, given the bytes waiting; at least 1 is written.
    using Chunker = std::function<qsizetype(qsizetype pending)>;

    explicit SimulatedMount(QObject *parent = nullptr);
    ~SimulatedMount() override;

    // A real serial device to use in place of a pseudo-terminal; empty for a pseudo-terminal.
    void setPortName(const QString &path) { m_portName = path; }
    QString portName() const { return m_portName; }
    // Serve over TCP in place of a pseudo-terminal or device, on host ("127.0.0.1", "::1",
    // "0.0.0.0", "::", a name; empty for every address); port 0 takes any free port.
    void setListenAddress(const QString &host, quint16 port);
    bool isListening() const { return m_listen; }
    // The port listened on once started.
    quint16 listenPort() const;
    bool hasClient() const;

    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const { return m_running; }

    // The device Handpad opens: the pseudo-terminal's slave path, the port name, or the
    // tcp://HOST:PORT of the listening port (the loopback address when listening on all).
    QString devicePath() const;

    void setPaced(bool on);
    bool isPaced() const { return m_paced; }
    // Status screens back to back at the line rate while the status screen is shown.
    void setFlood(bool on);
    bool isFlood() const { return m_flood; }
    void setChunker(Chunker chunker);
    // Pieces of 1 to maxPiece bytes, one per tick, from a seeded generator.
    void setRandomChunks(quint32 seed, int maxPiece = 16);

    SimController &controller() { return m_controller; }
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesReceived() const { return m_bytesReceived; }

signals:
    // The line failed (device gone, read or write error); the mount has stopped.
    void failed(const QString &reason);
    // Clients of the TCP port: the peer's address.
    void clientConnected(const QString &peer);
    void clientRefused(const QString &peer);
    void clientDisconnected(const QString &peer);

private:
    void enqueue(const QByteArray &frame);
    void pump();
    // Bytes the device took (0 when it is full for now), or -1 on a failure.
    qsizetype writeDevice(const char *data, qsizetype size);
    void waitWritable();
    void onPtyReadable();
    void onSerialReadable();
    bool startListening(QString *error);
    void onClientConnected(const QString &peer);
    void onClientGone(const QString &peer);
    void onClientTook();
    void fail(const QString &reason);
    bool peerBacklogged() const;
    bool pacing() const { return m_paced || m_flood; }
    bool ticking() const { return pacing() || bool(m_chunker); }

    SimController m_controller;
    PtyPair m_pty;
    int m_slaveProbe = -1; // our own descriptor of the slave, to see how much lies unread
    // Children of this mount; stop() may run inside their own signals, so they go by deleteLater.
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QSerialPort *m_serial = nullptr;
    SimListener *m_listener = nullptr;
    QString m_portName;
    bool m_listen = false;
    QString m_listenHost;
    quint16 m_listenPort = 0;
    bool m_running = false;

    QByteArray m_pending;
    bool m_waitingWritable = false;
    bool m_paced = false;
    bool m_flood = false;
    Chunker m_chunker;
    QTimer m_tick;
    QElapsedTimer m_paceClock;
    qint64 m_lastPaceNs = 0;
    double m_credit = 0;
    bool m_creditRunning = false;

    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
};

} // namespace hp
