#pragma once

// A loopback port that never answers: a listener whose queue is full, so the system drops
// further connection attempts unanswered, as a bridge that is switched off behind a router.
#include "support/wait.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

class SilentListener
{
public:
    SilentListener() = default;
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    ~SilentListener()
    {
        m_queued.clear();
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }

    static bool supported()
    {
#ifdef Q_OS_UNIX
        return true;
#else
        return false;
#endif
    }

    // Listens on the loopback address (port 0: any free port) and fills the queue.
    bool start(quint16 wanted = 0)
    {
#ifdef Q_OS_UNIX
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        const int reuse = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = htons(wanted);
        socklen_t size = sizeof at;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0
            || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&at), &size) != 0)
            return false;
        m_port = ntohs(at.sin_port);
        for (int k = 0; k < 3; ++k) {
            m_queued.push_back(std::make_unique<QTcpSocket>());
            m_queued.back()->connectToHost(QHostAddress::LocalHost, m_port);
        }
        // The queue is full once the first is through the handshake.
        return waitUntil([&] {
            return std::any_of(m_queued.begin(), m_queued.end(), [](const std::unique_ptr<QTcpSocket> &s) {
                return s->state() == QAbstractSocket::ConnectedState;
            });
        });
#else
        Q_UNUSED(wanted);
        return false;
#endif
    }

    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_queued;
};
