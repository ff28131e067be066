/*
 * Opens a pseudo-terminal pair and does the reads and writes on its master end. open() must
 * succeed first; the other calls work on the master descriptor, which is non-blocking, so all
 * waiting is done with poll(). Outside Unix open() fails, reads give nothing and writes give
 * false.
 */
#include "link/pty.h"

#ifdef Q_OS_UNIX
#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#if defined(Q_OS_MACOS)
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>
#endif

namespace hp {

#ifdef Q_OS_UNIX

PtyPair::~PtyPair()
{
    closeMaster();
}

bool PtyPair::supported()
{
    return true;
}

bool PtyPair::open()
{
    // The former pair goes first, so after a failed open() the object is closed.
    closeMaster();
    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw mode turns off echo, line buffering and character translation, which would alter binary
    // frames on their way.
    termios tio{};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    m_master = master;
    m_slaveKeep = slave;
    m_slavePath = QString::fromLocal8Bit(name);
    return true;
}

void PtyPair::closeMaster()
{
    if (m_slaveKeep >= 0)
        ::close(m_slaveKeep);
    if (m_master >= 0)
        ::close(m_master);
    // Reset so that a second call, or the destructor, does not close a number the system has since
    // given to another file.
    m_slaveKeep = -1;
    m_master = -1;
}

bool PtyPair::writeMaster(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The buffer is full until the other side reads: wait up to 100 ms for room instead of
            // spinning.
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return false;
        }
    }
    return done == bytes.size();
}

QByteArray PtyPair::readMaster(int timeoutMs)
{
    QByteArray out;
    if (m_master < 0)
        return out;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        // Once the buffer is drained, read() fails with EAGAIN instead of blocking, and that ends
        // the loop.
        if (n <= 0)
            break;
        out.append(buf, qsizetype(n));
    }
    return out;
}

QByteArray PtyPair::readMasterAtLeast(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (out.size() < count) {
        // Each round waits only for the rest of the whole time: of 500 ms with 200 gone, at most
        // 300. The result may be longer than count, since readMaster() takes all there is.
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0)
            break;
        out += readMaster(left);
    }
    return out;
}

#else

PtyPair::~PtyPair() = default;
bool PtyPair::supported() { return false; }
bool PtyPair::open() { m_error = QStringLiteral("Pseudo-terminals are not available here."); return false; }
void PtyPair::closeMaster() {}
bool PtyPair::writeMaster(const QByteArray &) { return false; }
QByteArray PtyPair::readMaster(int) { return {}; }
QByteArray PtyPair::readMasterAtLeast(int, int) { return {}; }

#endif

} // namespace hp
