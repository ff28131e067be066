#include "web/accesscodefile.h"

#include "web/webaccess.h"

#include <QFile>
#include <QFileInfo>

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
    if (info.permissions() & (QFile::ReadGroup | QFile::ReadOther)) {
        *error = QStringLiteral("the code file \"%1\" can be read by other users: make it "
                                "yours alone (chmod 600 \"%1\")")
                     .arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the code file \"%1\" cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QString code = QString::fromUtf8(file.readLine(MaxLineBytes)).trimmed();
    if (!WebAccess::isCode(code)) {
        *error = QStringLiteral("the code file \"%1\" does not start with a line of %2 to %3 "
                                "digits")
                     .arg(path)
                     .arg(WebAccess::MinCodeDigits)
                     .arg(WebAccess::MaxCodeDigits);
        return std::nullopt;
    }
    return code;
}

} // namespace hp
