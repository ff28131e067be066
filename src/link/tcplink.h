#pragma once

#include "link/link.h"
#include "link/tcpaddress.h"

#include <QTcpSocket>
#include <QTimer>

namespace hp {

// A raw TCP connection to a serial bridge (a small computer running a serial-to-network
// server, or a WiFi-serial adapter in transparent mode) whose far side runs the mount's line.
// Connecting runs in the event loop; small frames go out at once (no Nagle delay), and a
// network that silently drops is noticed by keep-alive probes and a limit on unacknowledged data.
class TcpLink : public Link
{
    Q_OBJECT

public:
    static constexpr int ConnectTimeoutMs = 5000;
    // How soon a silent drop of the network is noticed: first probe, probe interval, probes.
    static constexpr int KeepAliveIdleS = 10;
    static constexpr int KeepAliveIntervalS = 5;
    static constexpr int KeepAliveProbes = 3;
    static constexpr int UnacknowledgedLimitMs = 20000;

    explicit TcpLink(QObject *parent = nullptr);
    ~TcpLink() override;

    // "tcp://HOST:PORT". True when connecting has started; opened() or openFailed() follows.
    bool open(const QString &name, QString *error) override;
    bool close(QString *error) override;
    bool isOpen() const override { return m_state == State::Open; }
    bool isConnecting() const override { return m_state == State::Connecting; }
    QString portName() const override { return m_name; }
    bool write(const QByteArray &bytes, QString *error) override;

    // For tests: a shorter wait for an answer, and the socket's options as set.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    QVariant socketOption(QAbstractSocket::SocketOption option) { return m_socket.socketOption(option); }

private:
    enum class State { Closed, Connecting, Open };

    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    void onDisconnected();
    void onReadyRead();
    void onConnectTimeout();
    void failOpen(const QString &reason);
    void lose(const QString &reason);
    void tuneSocket();
    QString where() const;
    QString describe(QAbstractSocket::SocketError error) const;

    QTcpSocket m_socket;
    QTimer m_connectTimer;
    int m_connectTimeoutMs = ConnectTimeoutMs;
    State m_state = State::Closed;
    QString m_name;
    TcpAddress m_address;
};

// Makes makeLink() give this link for tcp:// names.
void registerTcpLink();

} // namespace hp
