#include "web/storelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace hp {

namespace {

QString thisProgram()
{
    const QString file = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                      : QString();
    return file.isEmpty() ? QStringLiteral("a program") : file;
}

QString holder(const QString &program, qint64 pid)
{
    return QStringLiteral("%1, process %2").arg(program.isEmpty() ? QStringLiteral("another program") : program)
        .arg(pid);
}

} // namespace

#ifdef Q_OS_UNIX

StoreLock::StoreLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    // Never through a link: the lock file is written.
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_why = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char text[256] = {};
        const ssize_t n = ::pread(m_fd, text, sizeof text - 1, 0);
        ::close(m_fd);
        m_fd = -1;
        if (error != EWOULDBLOCK) {
            m_why = QString::fromLocal8Bit(std::strerror(error));
            return;
        }
        // What the holder wrote: its process number, then its program's name.
        const QStringList lines = QString::fromUtf8(text, n > 0 ? int(n) : 0).split(QLatin1Char('\n'));
        m_why = holder(lines.value(1).left(64), lines.value(0).toLongLong());
        return;
    }
    m_held = true;
    const QByteArray said = QByteArray::number(qint64(::getpid())) + '\n' + thisProgram().toUtf8() + '\n';
    // Held all the same if this fails; only the holder's name is not told.
    if (::ftruncate(m_fd, 0) == 0)
        (void)!::pwrite(m_fd, said.constData(), size_t(said.size()), 0);
}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

#else

StoreLock::StoreLock(const QString &path) : m_lock(new QLockFile(path + QStringLiteral(".lock")))
{
    // Only a holder that has ended leaves it to be taken, however long it has held it.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_held = true;
        return;
    }
    qint64 pid = 0;
    QString host, app;
    m_why = m_lock->getLockInfo(&pid, &host, &app) ? holder(app, pid) : QStringLiteral("it cannot be locked");
}

StoreLock::~StoreLock()
{
    delete m_lock;
}

#endif

} // namespace hp
