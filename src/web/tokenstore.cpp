#include "web/tokenstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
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

constexpr qint64 MaxFileBytes = 256 * 1024; // far more than the tokens ever kept take
constexpr int SaltBytes = 16;

QByteArray codeHash(const QString &code, const QByteArray &salt)
{
    return QMessageAuthenticationCode::hash(code.toUtf8(), salt, QCryptographicHash::Sha256);
}

QString str(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

TokenStore::TokenStore(const QString &path) : m_path(path) {}

QString TokenStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/web-tokens.json");
}

QByteArray TokenStore::hashOf(const QString &token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

std::vector<TokenStore::Token> TokenStore::load(const QString &code, bool *whole, QString *refused) const
{
    if (whole)
        *whole = false;
    std::vector<Token> tokens;
    if (m_path.isEmpty())
        return tokens;
    QFile file;
#ifdef Q_OS_UNIX
    // Opened as itself, never through a link, and judged on what was opened: a file another
    // user owns or may write could admit anyone, and one others may read gives them the code's
    // check value to guess against.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && refused)
            *refused = errno == ELOOP ? QStringLiteral("%1 is a symbolic link").arg(m_path)
                                      : QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return tokens;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return tokens;
    }
    struct stat st = {};
    const bool judged = ::fstat(fd, &st) == 0;
    const QString why = !judged || !S_ISREG(st.st_mode) ? QStringLiteral("%1 is not a file")
                        : st.st_uid != ::geteuid()       ? QStringLiteral("%1 belongs to another user")
                        : (st.st_mode & 077)              ? QStringLiteral("%1 is open to other users")
                        : st.st_size > MaxFileBytes       ? QStringLiteral("%1 is far larger than a store")
                                                          : QString();
    if (!why.isEmpty()) {
        if (refused)
            *refused = why.arg(m_path);
        return tokens;
    }
#else
    file.setFileName(m_path);
    const QFileInfo info(m_path);
    if (!info.isFile() || info.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly))
        return tokens;
#endif
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    const QByteArray salt = QByteArray::fromBase64(doc.value(str("salt")).toString().toLatin1());
    const QByteArray kept = QByteArray::fromBase64(doc.value(str("code")).toString().toLatin1());
    if (salt.size() != SaltBytes || kept != codeHash(code, salt))
        return tokens;
    const QJsonArray entries = doc.value(str("tokens")).toArray();
    for (const QJsonValue &v : entries) {
        const QJsonObject t = v.toObject();
        const QByteArray hash = QByteArray::fromBase64(t.value(str("hash")).toString().toLatin1());
        if (hash.size() == 32)
            tokens.push_back({hash, t.value(str("used")).toInteger()});
    }
    if (whole)
        *whole = tokens.size() == std::size_t(entries.size());
    return tokens;
}

bool TokenStore::save(const QString &code, const std::vector<Token> &tokens, QString *error) const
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
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    QJsonArray list;
    for (const Token &t : tokens)
        list.append(QJsonObject{{str("hash"), QString::fromLatin1(t.hash.toBase64())},
                                {str("used"), t.usedMs}});
    const QJsonObject doc{{str("salt"), QString::fromLatin1(salt.toBase64())},
                          {str("code"), QString::fromLatin1(codeHash(code, salt).toBase64())},
                          {str("tokens"), list}};
#ifdef Q_OS_UNIX
    // A link at the path is replaced, never written through.
    struct stat st = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISLNK(st.st_mode)
        && ::unlink(QFile::encodeName(m_path).constData()) != 0)
        return fail(QStringLiteral("%1 is a symbolic link that cannot be removed").arg(m_path));
#endif
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(doc).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace hp
