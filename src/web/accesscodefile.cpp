/*
 * Reads an access code from the first line of a file and replaces that file with a freshly drawn
 * code. Reading checks the file's kind and who else may use it, then hands the open file to the
 * shared line parser. Writing fills a temporary file, sets its mode and owner, and only then puts
 * it in place, so that the reading side accepts the result. Failures return nothing and set the
 * reason through error, which is written without a null check and so must point to a string;
 * success leaves it untouched.
 */
#include "web/accesscodefile.h"

#include "web/accesscode.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hp {

namespace {

constexpr qint64 MaxLineBytes = 1024; // far more than any code a person types

std::optional<QString> codeIn(QFile &file, const QString &path, QString *error)
{
    // The read stops at the limit, so a line cut there has no line break and is not at the file's
    // end. An empty file counts as whole but fails the digit check.
    const QByteArray line = file.readLine(MaxLineBytes);
    // A longer line is no code, whatever its start.
    const bool whole = line.endsWith('\n') || file.atEnd();
    // Trimming takes off the line break, so a CR LF ending is accepted, as are spaces around the
    // digits.
    const QString code = QString::fromUtf8(line).trimmed();
    if (!whole || !AccessCode::isCode(code)) {
        *error = QStringLiteral("the code file \"%1\" does not start with a line of %2 to %3 "
                                "digits")
                     .arg(path)
                     .arg(AccessCode::MinCodeDigits)
                     .arg(AccessCode::MaxCodeDigits);
        return std::nullopt;
    }
    return code;
}

#ifdef Q_OS_UNIX
// Why a new code may not be written at path: a link there would take the write, and the owner
// it is given, to wherever it points; run as root, a folder another user may write lets that
// user put a link in the file's place after any look.
std::optional<QString> writeRefusal(const QString &path)
{
    // lstat looks at the link itself where stat would follow it. A path that does not exist yet
    // passes, since a new file may be made there.
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return S_ISLNK(st.st_mode)
                   ? QStringLiteral("the code file \"%1\" is a symbolic link: give the file itself").arg(path)
                   : QStringLiteral("the code file \"%1\" is not a file").arg(path);
    }
    if (::geteuid() != 0)
        return std::nullopt;
    const QString folder = QFileInfo(path).absolutePath();
    // lstat again, so a folder that is itself a link fails the directory test. A folder of mode
    // 0775 is refused for its group write bit, 0755 owned by root passes.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        return QStringLiteral("the code file's folder \"%1\" may be changed by another user than "
                              "root: keep the code file in a folder only root may write, such as "
                              "/etc/handpad")
            .arg(folder);
    }
    return std::nullopt;
}
#endif

} // namespace

#ifdef Q_OS_UNIX
// Opened without following a link at path itself, and judged on what was opened, so that
// nothing can be swapped in between.
std::optional<QString> readAccessCodeFile(const QString &path, QString *error)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the regular-file test
    // below then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Kept at once, because building the message may change errno.
        const int why = errno;
        if (why == ENOENT)
            *error = QStringLiteral("the code file \"%1\" does not exist").arg(path);
        else if (why == ELOOP)
            *error = QStringLiteral("the code file \"%1\" is a symbolic link: give the file itself").arg(path);
        else
            *error = QStringLiteral("the code file \"%1\" cannot be read: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(why)));
        return std::nullopt;
    }
    // From a successful open on, the QFile owns the descriptor and closes it at each return; only
    // a failed open needs the close by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("the code file \"%1\" cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = QStringLiteral("the code file \"%1\" is not a file").arg(path);
        return std::nullopt;
    }
    // Another user who owns it, or may write it, can set the code.
    if (st.st_uid != ::geteuid()) {
        *error = QStringLiteral("the code file \"%1\" belongs to another user: it must be owned "
                                "by the user Handpad runs as (chown)")
                     .arg(path);
        return std::nullopt;
    }
    // The mask is 077: mode 0640 leaves 040 and is refused, 0600 leaves 0 and passes.
    if (st.st_mode & (S_IRWXG | S_IRWXO)) {
        *error = QStringLiteral("the code file \"%1\" is open to other users: make it yours "
                                "alone (chmod 600 \"%1\")")
                     .arg(path);
        return std::nullopt;
    }
    return codeIn(file, path, error);
}
#else
std::optional<QString> readAccessCodeFile(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("the code file \"%1\" does not exist").arg(path);
        return std::nullopt;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("the code file \"%1\" is not a file").arg(path);
        return std::nullopt;
    }
    constexpr auto Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (info.permissions() & Others) {
        *error = QStringLiteral("the code file \"%1\" is open to other users: make it yours "
                                "alone (chmod 600 \"%1\")")
                     .arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the code file \"%1\" cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return codeIn(file, path, error);
}
#endif

std::optional<QString> writeNewAccessCode(const QString &path, QString *error)
{
#ifdef Q_OS_UNIX
    if (const auto refused = writeRefusal(path)) {
        *error = *refused;
        return std::nullopt;
    }
#endif
    const QString code = AccessCode::randomCode();
    // QSaveFile writes to a temporary file beside path and renames it on commit, so a failure
    // before then leaves the old code in force.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("the code file \"%1\" cannot be written: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Set before the code is written, so the digits are not in a file with wider permissions even
    // briefly.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
#ifdef Q_OS_UNIX
    // The service reads it as its own user, and refuses a file of anyone else's.
    struct stat before = {};
    // The owner of an existing file comes first, then the account looked up by name, then the
    // caller.
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (::lstat(QFile::encodeName(path).constData(), &before) == 0) {
        owner = before.st_uid;
        group = before.st_gid;
    } else if (const passwd *service = ::getpwnam("handpad")) {
        owner = service->pw_uid;
        group = service->pw_gid;
    }
    // Skipped when nothing changes, so a user replacing a file of their own needs no root rights.
    if ((owner != ::geteuid() || group != ::getegid()) && ::fchown(file.handle(), owner, group) != 0) {
        *error = QStringLiteral("the code file \"%1\" cannot be given to its owner: run this as "
                                "root (sudo)")
                     .arg(path);
        file.cancelWriting();
        return std::nullopt;
    }
#endif
    // The result is not looked at here: QSaveFile remembers a failed write, and commit then
    // returns false.
    file.write(code.toLatin1() + '\n');
    if (!file.commit()) {
        *error = QStringLiteral("the code file \"%1\" cannot be written: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Reached only after the commit, so the caller never gets a code that the file does not hold.
    return code;
}

} // namespace hp
