#include "web/accesscodefile.h"

#include "web/accesscode.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hp {

namespace {

constexpr qint64 MaxLineBytes = 1024; // far more than any code a person types

} // namespace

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
#ifdef Q_OS_UNIX
    // Another user who owns it, or may write it, can set the code.
    if (info.ownerId() != ::geteuid()) {
        *error = QStringLiteral("the code file \"%1\" belongs to another user: it must be owned "
                                "by the user Handpad runs as (chown)")
                     .arg(path);
        return std::nullopt;
    }
#endif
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
    const QString code = QString::fromUtf8(file.readLine(MaxLineBytes)).trimmed();
    if (!AccessCode::isCode(code)) {
        *error = QStringLiteral("the code file \"%1\" does not start with a line of %2 to %3 "
                                "digits")
                     .arg(path)
                     .arg(AccessCode::MinCodeDigits)
                     .arg(AccessCode::MaxCodeDigits);
        return std::nullopt;
    }
    return code;
}

std::optional<QString> writeNewAccessCode(const QString &path, QString *error)
{
    const QString code = AccessCode::randomCode();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("the code file \"%1\" cannot be written: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
#ifdef Q_OS_UNIX
    // The service reads it as its own user, and refuses a file of anyone else's.
    struct stat before = {};
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (::stat(QFile::encodeName(path).constData(), &before) == 0) {
        owner = before.st_uid;
        group = before.st_gid;
    } else if (const passwd *service = ::getpwnam("handpad")) {
        owner = service->pw_uid;
        group = service->pw_gid;
    }
    if ((owner != ::geteuid() || group != ::getegid()) && ::fchown(file.handle(), owner, group) != 0) {
        *error = QStringLiteral("the code file \"%1\" cannot be given to its owner: run this as "
                                "root (sudo)")
                     .arg(path);
        file.cancelWriting();
        return std::nullopt;
    }
#endif
    file.write(code.toLatin1() + '\n');
    if (!file.commit()) {
        *error = QStringLiteral("the code file \"%1\" cannot be written: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return code;
}

} // namespace hp
