// Any bytes as the access code's file: the code is its first line, trimmed, and only a valid
// code; anything else is refused with words. A link at the file's path is never read through.
#include "web/accesscode.h"
#include "web/accesscodefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString folder()
{
    static QTemporaryDir dir;
    check(dir.isValid());
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder() + QStringLiteral("/code");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        check(file.write(bytes) == bytes.size());
    }
    QString error;
    const std::optional<QString> code = hp::readAccessCodeFile(path, &error);
    check(code.has_value() == error.isEmpty());
    if (code) {
        check(hp::AccessCode::isCode(*code));
        // The first line it is, trimmed (a line's end may be any of the usual ones).
        const qsizetype end = bytes.indexOf('\n');
        check(QString::fromUtf8(end < 0 ? bytes : bytes.left(end)).trimmed() == *code);
    }

    const QString link = folder() + QStringLiteral("/link");
    if (!QFile::exists(link))
        check(QFile::link(path, link));
    QString linkError;
    check(!hp::readAccessCodeFile(link, &linkError) && !linkError.isEmpty());
    return 0;
}
