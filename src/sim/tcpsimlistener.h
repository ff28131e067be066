// src/sim: the simulated line's listening end on a TCP port; the one part of src/sim that
// needs Qt Network.
#pragma once

#include "sim/simlistener.h"

class QTcpServer;
class QTcpSocket;

namespace hp {

class TcpSimListener : public SimListener
{
    Q_OBJECT

public:
    explicit TcpSimListener(QObject *parent = nullptr);
    ~TcpSimListener() override;

    bool listen(const QString &host, quint16 port, QString *error) override;
    quint16 port() const override;
    bool hasPeer() const override { return m_peer != nullptr; }
    qint64 backlog() const override;
    qint64 write(const char *data, qint64 size) override;
    void close() override;

private:
    void onNewConnection();
    void onPeerGone();

    // Children; close() may run inside their own signals, so they go by deleteLater.
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_peer = nullptr;
    QString m_peerName;
};

// Makes SimListener::make() serve over TCP in this program.
void registerTcpSimListener();

} // namespace hp
