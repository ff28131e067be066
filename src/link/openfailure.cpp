/*
 * Turns a failed opening into advice. On Unix, probe() checks the device in steps, each resting on
 * the one before: it exists, is a character device, may be read and written, is a terminal, and is
 * perhaps held by another program. The first step that fails sets the trouble, and explain() turns
 * it into a message with the next thing to do. Elsewhere no step runs, so the trouble stays Other
 * and the message carries the system's own words.
 */
#include "link/openfailure.h"

#include "link/portlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hp::openfailure {

namespace {

// This file's texts, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::OpenFailure)
};

#ifdef Q_OS_LINUX
// Processes with the device open, as far as this user may look.
QStringList holdersOf(const QString &device)
{
    QStringList found;
    // The descriptors under /proc link to the real node, so a stable link has to be resolved
    // before the two can be compared.
    const QString target = QFileInfo(device).canonicalFilePath();
    const QDir proc(QStringLiteral("/proc"));
    const auto pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : pids) {
        // Only the entries of /proc that start with a digit are processes; this program is left
        // out, as the message speaks of another one.
        if (pid.isEmpty() || !pid.at(0).isDigit() || pid == self)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        // The descriptors of a process this user may not look into give an empty list, so such a
        // holder goes unnamed.
        const auto entries = fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &fd : entries) {
            if (fd.symLinkTarget() != target)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            const QString name = comm.open(QIODevice::ReadOnly)
                ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                : QStringLiteral("?");
            found << QStringLiteral("%1 (pid %2)").arg(name, pid);
            // One match is enough: a process with several descriptors on the device is listed
            // once.
            break;
        }
    }
    return found;
}
#endif

} // namespace

DeviceFacts probe(const QString &name, const QString &systemText, bool permissionOrLock)
{
    DeviceFacts f;
    f.path = portlist::devicePath(name);
    f.systemText = systemText;
#ifdef Q_OS_UNIX
    struct stat st {};
    const QByteArray path = QFile::encodeName(f.path);
    // stat() follows links, so a stable name is judged by the device behind it, and a link left
    // dangling by an unplugged adapter counts as missing.
    if (::stat(path.constData(), &st) != 0) {
        f.trouble = DeviceFacts::Missing;
        return f;
    }
    if (!S_ISCHR(st.st_mode)) {
        f.trouble = DeviceFacts::NotSerial;
        return f;
    }
    if (::access(path.constData(), R_OK | W_OK) != 0) {
        f.trouble = DeviceFacts::NoPermission;
        f.group = QFileInfo(f.path).group();
        return f;
    }
    // O_NONBLOCK keeps the opening from waiting for a carrier, and O_NOCTTY keeps the device from
    // becoming this program's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        const bool tty = ::isatty(fd);
        ::close(fd);
        if (!tty) {
            f.trouble = DeviceFacts::NotSerial;
            return f;
        }
    }
    // errno still belongs to open() here: close() runs only for a valid fd, and then errno is not
    // looked at. A device that opens now, with no hint from the caller, keeps the trouble Other.
    if (permissionOrLock || (fd < 0 && errno == EBUSY)) {
        f.trouble = DeviceFacts::Busy;
#ifdef Q_OS_LINUX
        f.holders = holdersOf(f.path);
#endif
    }
#else
    Q_UNUSED(permissionOrLock);
#endif
    return f;
}

QString explain(const DeviceFacts &f)
{
    switch (f.trouble) {
    case DeviceFacts::Missing:
        return Words::tr("There is no device %1.\n\nCheck that the adapter is plugged in, press "
                  "\"Refresh\" and choose it from the list.")
            .arg(f.path);
    case DeviceFacts::NotSerial:
        return Words::tr("%1 is not a serial device.\n\nChoose the adapter's port from the list "
                  "(press \"Refresh\" to list the ports again).")
            .arg(f.path);
    case DeviceFacts::NoPermission:
        if (f.group.isEmpty())
            return Words::tr("You have no permission to open %1.\n\nAsk the administrator for access "
                      "to the device, then try again.")
                .arg(f.path);
        return Words::tr("You have no permission to open %1: it belongs to the group \"%2\".\n\n"
                  "Join the group (sudo usermod -aG %2 $USER), log out and in again, then "
                  "press \"Initialize\".")
            .arg(f.path, f.group);
    case DeviceFacts::Busy: {
        QString text = Words::tr("%1 is in use by another program").arg(f.path);
        if (!f.holders.isEmpty())
            text += QStringLiteral(": ") + f.holders.join(QStringLiteral(", "));
        text += Words::tr(".\n\nClose the other program and press \"Initialize\" again. On Linux "
                   "this is often another mount program, or a service that claims serial "
                   "adapters: ModemManager, brltty or gpsd (stop it, for instance "
                   "sudo systemctl stop ModemManager, or uninstall it).");
        return text;
    }
    case DeviceFacts::Other:
        break;
    }
    return Words::tr("%1 could not be opened: %2\n\nCheck the cable and the adapter, then press "
              "\"Initialize\" again.")
        .arg(f.path, f.systemText);
}

} // namespace hp::openfailure
