#pragma once

// The mount's end of the line a test opens Handpad on: a pseudo-terminal where the system has
// them; elsewhere (Windows) a loopback TCP port, which Handpad opens as a network bridge. Both
// take the same calls, so a test reads the same on either.
#include "link/pty.h"

#ifdef Q_OS_UNIX

using TestLine = hp::PtyPair;

#else

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class TestLine
{
public:
    static bool supported() { return true; }

    bool open()
    {
        closeMaster();
        m_server = std::make_unique<QTcpServer>();
        return m_server->listen(QHostAddress::LocalHost, 0);
    }
    bool isOpen() const { return m_server && m_server->isListening(); }
    void closeMaster()
    {
        if (m_peer)
            m_peer->abort();
        m_peer.reset();
        m_server.reset();
    }
    // The name Handpad opens.
    QString slavePath() const
    {
        return m_server ? QStringLiteral("tcp://127.0.0.1:%1").arg(m_server->serverPort()) : QString();
    }
    QString errorString() const { return m_server ? m_server->errorString() : QString(); }

    bool writeMaster(const QByteArray &bytes)
    {
        QTcpSocket *p = peer(2000);
        if (!p || p->write(bytes) != bytes.size())
            return false;
        while (p->bytesToWrite() > 0)
            if (!p->waitForBytesWritten(2000))
                return false;
        return true;
    }
    // What is there now, waiting at most timeoutMs for the first byte.
    QByteArray readMaster(int timeoutMs = 0)
    {
        QDeadlineTimer deadline(timeoutMs);
        QTcpSocket *p = peer(timeoutMs);
        if (!p)
            return {};
        if (p->bytesAvailable() == 0)
            p->waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)));
        return p->readAll();
    }
    QByteArray readMasterAtLeast(int count, int timeoutMs)
    {
        QByteArray out;
        const QDeadlineTimer deadline(timeoutMs);
        while (out.size() < count && !deadline.hasExpired())
            out += readMaster(int(deadline.remainingTime()));
        return out;
    }

private:
    // Handpad's side, once it has connected.
    QTcpSocket *peer(int timeoutMs)
    {
        if (!m_peer && m_server) {
            if (!m_server->hasPendingConnections())
                m_server->waitForNewConnection(timeoutMs);
            m_peer.reset(m_server->nextPendingConnection());
            if (m_peer)
                m_peer->setParent(nullptr);
        }
        return m_peer.get();
    }

    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QTcpSocket> m_peer;
};

#endif
