/*
 * Carries the simulated line over TCP for one client at a time. listen() opens the server,
 * onNewConnection() keeps the first waiting socket as m_peer and turns others away while it stays,
 * and that socket's bytes, write progress and end go out as signals. A null m_server or m_peer
 * means there is no port or no client, and the other methods test these pointers instead of a
 * separate state.
 */
#include "sim/tcpsimlistener.h"

#include "link/tcpaddress.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace hp {

TcpSimListener::TcpSimListener(QObject *parent) : SimListener(parent) {}

TcpSimListener::~TcpSimListener()
{
    close();
}

bool TcpSimListener::listen(const QString &host, quint16 port, QString *error)
{
    close();
    QHostAddress address(QHostAddress::Any);
    if (!host.isEmpty() && !address.setAddress(host)) {
        // Blocks until the lookup ends; a literal address never gets here. Only the first address
        // found is tried.
        const QHostInfo info = QHostInfo::fromName(host);
        if (info.addresses().isEmpty()) {
            if (error)
                *error = tr("The name \"%1\" was not found.").arg(host);
            return false;
        }
        address = info.addresses().constFirst();
    }
    m_server = new QTcpServer(this);
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        // Nothing is connected to this server yet, so it can go at once, without deleteLater.
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &TcpSimListener::onNewConnection);
    return true;
}

quint16 TcpSimListener::port() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

qint64 TcpSimListener::backlog() const
{
    return m_peer ? m_peer->bytesToWrite() : 0;
}

qint64 TcpSimListener::write(const char *data, qint64 size)
{
    return m_peer ? m_peer->write(data, size) : 0;
}

void TcpSimListener::close()
{
    if (m_peer) {
        // Comes before close(), which can emit disconnected and so run onPeerGone() in the middle
        // of this block.
        m_peer->disconnect(this);
        m_peer->close();
        m_peer->deleteLater();
        m_peer = nullptr;
        m_peerName.clear();
    }
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
}

void TcpSimListener::onNewConnection()
{
    // One signal may stand for several waiting sockets. m_server is tested again each round
    // because a slot on the signals below may call close().
    while (m_server) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        const QString peer = tcpName(socket->peerAddress().toString(), socket->peerPort());
        if (m_peer) {
            // One handpad at a time, as a bridge has one serial line: the newcomer is closed.
            socket->close();
            socket->deleteLater();
            emit peerRefused(peer);
            continue;
        }
        m_peer = socket;
        m_peerName = peer;
        m_peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_peer, &QTcpSocket::readyRead, this, [this] { emit received(m_peer->readAll()); });
        connect(m_peer, &QTcpSocket::bytesWritten, this, &SimListener::written);
        connect(m_peer, &QTcpSocket::disconnected, this, &TcpSimListener::onPeerGone);
        emit peerConnected(peer);
    }
}

void TcpSimListener::onPeerGone()
{
    if (!m_peer)
        return;
    // The name is copied and the state cleared before the signal, so its slots already find
    // hasPeer() false.
    const QString peer = m_peerName;
    m_peer->disconnect(this);
    m_peer->deleteLater();
    m_peer = nullptr;
    m_peerName.clear();
    emit peerDisconnected(peer);
}

void registerTcpSimListener()
{
    SimListener::setMaker([](QObject *parent) -> std::unique_ptr<SimListener> {
        return std::make_unique<TcpSimListener>(parent);
    });
}

} // namespace hp
