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

std::vector<TokenStore::Token> TokenStore::load(const QString &code, bool *whole) const
{
    if (whole)
        *whole = false;
    std::vector<Token> tokens;
    if (m_path.isEmpty())
        return tokens;
    QFile file(m_path);
    const QFileInfo info(m_path);
    // A file another user could have written could admit anyone.
    if (!info.isFile() || info.size() > MaxFileBytes
        || (info.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        || !file.open(QIODevice::ReadOnly))
        return tokens;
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
