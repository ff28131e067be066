// src/sim: the end of the simulated mount's line that a handpad joins over the network.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace hp {

// The listening end of the simulated line: one peer at a time, as a serial bridge has one line
// (a newcomer is refused and closed). Peers are named tcp://HOST:PORT. The mount knows only
// this face; a program that serves over the network registers a maker, so that one that never
// does links no network code.
class SimListener : public QObject
{
    Q_OBJECT

public:
    using Maker = std::unique_ptr<SimListener> (*)(QObject *parent);

    // The maker make() uses from now on; nullptr for none.
    static void setMaker(Maker maker);
    // A new listener, or null with the reason when this program registered no maker.
    static std::unique_ptr<SimListener> make(QObject *parent, QString *error);

    explicit SimListener(QObject *parent = nullptr) : QObject(parent) {}

    // Listens on host ("127.0.0.1", "::1", "0.0.0.0", "::", a name; empty for every address)
    // and port (0 takes any free port). False with the reason.
    virtual bool listen(const QString &host, quint16 port, QString *error) = 0;
    // The port listened on, 0 when not listening.
    virtual quint16 port() const = 0;
    virtual bool hasPeer() const = 0;
    // Bytes written but not yet taken by the peer.
    virtual qint64 backlog() const = 0;
    // Bytes taken (for the peer, or none when there is none), or -1 on a failure.
    virtual qint64 write(const char *data, qint64 size) = 0;
    // Stops listening and drops the peer, without a signal; safe inside any of the signals.
    virtual void close() = 0;

signals:
    void peerConnected(const QString &peer);
    void peerRefused(const QString &peer);
    // The peer has left; hasPeer() is already false.
    void peerDisconnected(const QString &peer);
    void received(const QByteArray &bytes);
    // The peer took bytes: backlog() has gone down.
    void written();
};

} // namespace hp
