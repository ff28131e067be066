/*
 * Keeps the access code's check value and the hashes of the admitted tokens in one JSON file. The
 * object holds just the path: read and save each handle the whole file, so a caller changes the
 * list by saving all of it again. What save writes has the form and the permissions that read
 * insists on. With an empty path nothing is stored: read finds nothing, while save and remove
 * report success.
 */
#include "web/tokenstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hp {

namespace {

// Tested before the content is read, so it bounds what readAll takes into memory; a file of
// exactly this size still passes.
constexpr qint64 MaxFileBytes = 256 * 1024; // far more than the tokens ever kept take

QString str(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

TokenStore::TokenStore(const QString &path) : m_path(path) {}

QString TokenStore::defaultPath()
{
    // The folder need not exist yet, as save makes it.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/web-tokens.json");
}

QByteArray TokenStore::hashOf(const QString &token)
{
    // Gives 32 raw bytes, the length read demands of each stored hash.
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray TokenStore::olderCheckOf(const QString &code, const QByteArray &salt)
{
    // The salt is the key and the code the message; swapped, the values would no longer match.
    return QMessageAuthenticationCode::hash(code.toUtf8(), salt, QCryptographicHash::Sha256);
}

// Nothing comes back for a missing file as for an unusable one; refused is set only in some of the
// latter cases and is never cleared here.
std::optional<TokenStore::Kept> TokenStore::read(QString *refused) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    QFile file;
#ifdef Q_OS_UNIX
    // Opened as itself, never through a link, and judged on what was opened: a file another
    // user owns or may write could admit anyone, and one others may read gives them the code's
    // check value to guess against.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is the ordinary first start, so it gives no reason. ELOOP is what
        // O_NOFOLLOW yields for a link at the path.
        if (errno != ENOENT && refused)
            *refused = errno == ELOOP ? QStringLiteral("%1 is a symbolic link").arg(m_path)
                                      : QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    // Once this succeeds the QFile owns fd and closes it on every return below; if it fails, fd is
    // still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat st = {};
    const bool judged = ::fstat(fd, &st) == 0;
    // The first reason that applies wins, and a failed fstat comes first so that the zeroed st is
    // not judged. Mode 0600 passes; 0640 leaves 040 under the mask and is refused.
    const QString why = !judged || !S_ISREG(st.st_mode) ? QStringLiteral("%1 is not a file")
                        : st.st_uid != ::geteuid()       ? QStringLiteral("%1 belongs to another user")
                        : (st.st_mode & 077)              ? QStringLiteral("%1 is open to other users")
                        : st.st_size > MaxFileBytes       ? QStringLiteral("%1 is far larger than a store")
                                                          : QString();
    if (!why.isEmpty()) {
        if (refused)
            *refused = why.arg(m_path);
        return std::nullopt;
    }
#else
    file.setFileName(m_path);
    const QFileInfo info(m_path);
    if (!info.isFile() || info.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    // Broken JSON ends up as an empty object, whose missing salt is turned down below.
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    Kept kept;
    kept.check.salt = QByteArray::fromBase64(doc.value(str("salt")).toString().toLatin1());
    kept.check.value = QByteArray::fromBase64(doc.value(str("code")).toString().toLatin1());
    const QJsonValue iterations = doc.value(str("iterations"));
    kept.older = iterations.isUndefined();
    // A count that is no whole number becomes -1, below the lowest accepted.
    kept.check.iterations = kept.older ? 0 : iterations.toInt(-1);
    if (kept.check.salt.size() != CodeCheck::SaltBytes || !kept.check.ready())
        return std::nullopt;
    // The count comes from the file and sets how much work a check costs, hence the upper limit.
    if (!kept.older && (kept.check.iterations < 1 || kept.check.iterations > CodeCheck::MaxIterations)) {
        if (refused)
            *refused = QStringLiteral("%1 asks for a check of %2 rounds").arg(m_path, iterations.toVariant().toString());
        return std::nullopt;
    }
    const QJsonArray entries = doc.value(str("tokens")).toArray();
    for (const QJsonValue &v : entries) {
        const QJsonObject t = v.toObject();
        const QByteArray hash = QByteArray::fromBase64(t.value(str("hash")).toString().toLatin1());
        // A damaged entry is dropped and the rest kept; a missing time of use reads as 0.
        if (hash.size() == 32)
            kept.tokens.push_back({hash, t.value(str("used")).toInteger()});
    }
    // With three entries and one dropped, 2 is not 3 and whole is false.
    kept.whole = kept.tokens.size() == std::size_t(entries.size());
    return kept;
}

bool TokenStore::save(const CodeCheck &check, const std::vector<Token> &tokens, QString *error) const
{
    if (m_path.isEmpty())
        return true;
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot make the folder %1").arg(info.absolutePath()));
    // Tested before anything at the path is touched, so a file already there survives; read would
    // turn such a check down.
    if (!check.ready() || check.salt.size() != CodeCheck::SaltBytes)
        return fail(QStringLiteral("the code's check is not worked out"));
    QJsonArray list;
    for (const Token &t : tokens)
        list.append(QJsonObject{{str("hash"), QString::fromLatin1(t.hash.toBase64())},
                                {str("used"), t.usedMs}});
    const QJsonObject doc{{str("salt"), QString::fromLatin1(check.salt.toBase64())},
                          {str("kdf"), str("pbkdf2-hmac-sha256")},
                          {str("iterations"), check.iterations},
                          {str("code"), QString::fromLatin1(check.value.toBase64())},
                          {str("tokens"), list}};
#ifdef Q_OS_UNIX
    // A link at the path is replaced, never written through.
    struct stat st = {};
    // lstat looks at the link itself, not its target. When nothing is there it fails, and saving
    // simply goes on.
    if (::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISLNK(st.st_mode)
        && ::unlink(QFile::encodeName(m_path).constData()) != 0)
        return fail(QStringLiteral("%1 is a symbolic link that cannot be removed").arg(m_path));
#endif
    // Writes to a temporary file that commit renames into place, so a failure leaves the old store
    // as it was.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Set before the content is written, and needed by read, which refuses a file open to others.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(doc).toJson(QJsonDocument::Compact));
    // Also fails if the write above did, so that result needs no test of its own.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool TokenStore::remove(QString *error) const
{
    // A link at the path goes itself; what it points at stays.
    QFile file(m_path);
    const QFileInfo info(m_path);
    // exists() follows links and is false for one that points nowhere, hence the second test.
    // Nothing to remove counts as success.
    if (m_path.isEmpty() || (!info.exists() && !info.isSymLink()) || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace hp
