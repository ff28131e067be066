// Any bytes as a user-object file: decoding, line cutting and the import of every line must
// stay in bounds, and every object line the reader builds must import.
#include "userobjects/userobjects.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The shortest object line: padded name and description, three separators, a one-character DEC.
constexpr qsizetype ShortestObjectLine
        = hp::ObjectNameWidth + hp::ObjectDescriptionWidth + 3 * 3 + 1;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = hp::decodeUserObjectText(bytes);
    const hp::UserObjectRead read = hp::readUserObjects(text);

    for (const QString &line : read.lines) {
        check(line.size() >= ShortestObjectLine);
        check(line.mid(hp::ObjectNameWidth, 3) == QLatin1String("   "));
        check(line.mid(hp::ObjectNameWidth + 3 + hp::ObjectDescriptionWidth, 3)
              == QLatin1String("   "));
        QString error;
        check(hp::importObjectLine(line, &error).has_value());
    }

    // Raw lines too: short and odd texts must fail cleanly, never read outside the text.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &raw : text.split(lineBreak)) {
        QString error;
        const auto imported = hp::importObjectLine(raw, &error);
        check(imported.has_value() == (raw.size() >= hp::ObjectRaFromEnd));
        check(imported.has_value() || !error.isEmpty());
    }
    return 0;
}
