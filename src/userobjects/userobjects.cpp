#include "userobjects/userobjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace hp {

namespace {

// The list's words, under one name for the translations.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(hp::UserObjects)
};

} // namespace

QString userObjectFormatMessage()
{
    return Words::tr("Input Data is not in correct format");
}

QString userObjectNameTooLongMessage()
{
    return Words::tr("Name char should be 15 or less");
}

QString userObjectDescriptionTooLongMessage()
{
    return Words::tr("Discription char should be 30 or less");
}

QString userObjectFileHelp()
{
    return Words::tr("User-object files (User Object, on the coordinates entry) are plain text,\n"
                     "one object per line, with no header and no quotes:")
        + QStringLiteral("\n  name,description,hhmmss,Nddmmss\n")
        + Words::tr("a name of up to 15 characters and a description of up to 30 (no commas in\n"
                    "either), the RA in hours, minutes and seconds, the DEC as N or S (+ or -\n"
                    "will do) and degrees, minutes and seconds, two digits each. For example:")
        + QStringLiteral("\n  M42,Orion Nebula,053517,S052328\n  M31,Andromeda Galaxy,004244,N411609\n");
}

namespace {

// The size is stored because some marks contain zero bytes, at which a search for the string's end
// would stop.
struct ByteOrderMark {
    const char *bytes;
    qsizetype size;
    QStringConverter::Encoding encoding;
};

// The UTF-32 LE mark begins with the UTF-16 LE one, so it is tried first.
constexpr ByteOrderMark ByteOrderMarks[] = {
        {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE},
        {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
        {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
        {"\xFF\xFE", 2, QStringConverter::Utf16LE},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE},
};

// Three blanks, counted in ObjectRaFromEnd: 6 for RA, 3 here and 7 for DEC make 16.
const QString Separator = QStringLiteral("   ");

// Views into text: a megabyte of lines is read without a copy of each.
QList<QStringView> splitLines(QStringView text)
{
    // The views are valid only while the caller's text lives. A blank line in the middle is kept:
    // "a", CR LF, LF, "b" gives "a", an empty line and "b".
    QList<QStringView> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A final line break ends the last line; it does not open an empty one.
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

// Control characters and those that turn the direction of text would make one row show as
// another (or not show at all): each shows as the replacement mark instead.
bool hidden(QChar c)
{
    const char16_t u = c.unicode();
    return u < 32 || u == 127 || u == 0x061C || u == 0x200E || u == 0x200F
           || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString fitted(QStringView field, qsizetype width)
{
    QString text = field.size() > width ? field.left(width).toString()
                                        : field.toString().leftJustified(width, u' ');
    for (QChar &c : text)
        if (hidden(c))
            c = QChar::ReplacementCharacter;
    return text;
}

// What the line costs in the list sent to a page: its UTF-8 bytes, JSON's escapes, its quotes
// and comma.
qsizetype sentCost(QStringView line)
{
    qsizetype bytes = 3;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 32)
            bytes += 6;
        else if (u == u'"' || u == u'\\')
            bytes += 2;
        else if (u < 0x80)
            bytes += 1;
        else if (u < 0x800 || c.isSurrogate())
            bytes += 2;
        else
            bytes += 3;
    }
    return bytes;
}

// The messages of one read: the first few told one by one, the rest counted.
class Telling
{
public:
    void tell(const QString &message)
    {
        if (m_told.size() < MaxToldLines)
            m_told.append(message);
        else
            ++m_restOther;
    }
    void formatFault()
    {
        if (m_told.size() < MaxToldLines)
            m_told.append(userObjectFormatMessage());
        else
            ++m_restFormat;
    }
    QStringList messages() const
    {
        QStringList all = m_told;
        const qsizetype rest = m_restOther + m_restFormat;
        if (rest == 1)
            all.append(m_restOther == 0 ? Words::tr("... and 1 more line was not in the right format.")
                                        : Words::tr("... and 1 more line of the file had something to tell."));
        else if (rest > 1)
            all.append((m_restOther == 0 ? Words::tr("... and %L1 more lines were not in the right format.")
                                         : Words::tr("... and %L1 more lines of the file had something to tell."))
                           .arg(rest));
        return all;
    }

private:
    QStringList m_told;
    qsizetype m_restOther = 0;
    qsizetype m_restFormat = 0;
};

} // namespace

QString decodeUserObjectText(const QByteArray &bytes)
{
    for (const ByteOrderMark &bom : ByteOrderMarks) {
        if (bytes.startsWith(QByteArrayView(bom.bytes, bom.size))) {
            // Keep a second mark as text: only the first one is the file's.
            QStringDecoder decoder(bom.encoding, QStringConverter::Flag::ConvertInitialBom);
            return decoder(QByteArrayView(bytes).sliced(bom.size));
        }
    }
    // Stateless makes a sequence cut off at the end of the data count as an error instead of being
    // held for a next call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder converts when its result becomes a QString, so this must come before hasError().
    // Latin-1 then accepts any byte: a lone E9 before a comma is invalid UTF-8 and reads as é.
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString decodeCompleteUserObjectLines(const QByteArray &bytes)
{
    const auto lastBreak = [](auto text) {
        return std::max(text.lastIndexOf('\r'), text.lastIndexOf('\n'));
    };
    // Without a mark of UTF-16 or UTF-32 a line break is one byte: cut there before decoding,
    // so a character cut in half does not turn the whole text into Latin-1.
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")
        || bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
    if (!wide)
        return decodeUserObjectText(bytes.left(lastBreak(bytes) + 1));
    const QString text = decodeUserObjectText(bytes);
    return text.left(lastBreak(text) + 1);
}

UserObjectRead readUserObjects(const QString &text)
{
    UserObjectRead result;
    Telling telling;
    qsizetype cost = 0;
    qsizetype notTaken = 0;
    for (const QStringView line : splitLines(text)) {
        if (line.count(u',') != 3) {
            telling.formatFault();
            continue;
        }
        if (notTaken > 0 || result.lines.size() >= MaxUserObjects) {
            ++notTaken;
            continue;
        }
        const qsizetype c1 = line.indexOf(u',');
        const qsizetype c2 = line.indexOf(u',', c1 + 1);
        const qsizetype c3 = line.indexOf(u',', c2 + 1);
        const qsizetype length = line.size();

        // The RA is cut one character narrower than the DEC, so an empty DEC leaves no RA.
        const qsizetype decLength = length - c3 - 1;
        if (decLength < 1) {
            telling.formatFault();
            continue;
        }
        // Ends at length - 1 - (c3 - c2) at most, so it stays inside the line.
        const QStringView ra = line.mid(c2 + 1, decLength - 1);
        const QStringView dec = line.mid(c3 + 1);
        const QStringView name = line.left(c1);
        const QStringView description = line.mid(c1 + 1, c2 - c1 - 1);

        // Past the list's cost, this and every later object stays out.
        const qsizetype lineCost = sentCost(name.left(ObjectNameWidth)) + sentCost(description.left(ObjectDescriptionWidth))
                                   + sentCost(ra) + sentCost(dec) + ObjectNameWidth + ObjectDescriptionWidth;
        if (cost + lineCost > MaxUserObjectBytes) {
            ++notTaken;
            continue;
        }
        cost += lineCost;
        if (name.size() > ObjectNameWidth)
            telling.tell(userObjectNameTooLongMessage());
        if (description.size() > ObjectDescriptionWidth)
            telling.tell(userObjectDescriptionTooLongMessage());

        QString object = fitted(name, ObjectNameWidth);
        object.reserve(object.size() + ObjectDescriptionWidth + 3 * Separator.size() + ra.size()
                       + dec.size());
        object += Separator;
        object += fitted(description, ObjectDescriptionWidth);
        object += Separator;
        object += ra;
        object += Separator;
        object += dec;
        result.lines.append(object);
    }
    result.messages = telling.messages();
    if (notTaken > 0)
        result.messages.append(Words::tr("The list takes the first %L1 objects of a file; the rest (%L2) was not taken.")
                                   .arg(result.lines.size())
                                   .arg(notTaken));
    return result;
}

std::optional<ImportedCoordinates> importObjectLine(const QString &line, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (line.isEmpty())
        return fail(Words::tr("Please select an object in the list first."));
    if (line.size() < ObjectRaFromEnd)
        return fail(Words::tr("The selected line is too short to hold RA and DEC."));

    const QString ra = line.mid(line.size() - ObjectRaFromEnd, ObjectRaWidth);
    const QString dec = line.right(ObjectDecWidth);
    // Catalogues write a declination's sign as + or -: the same as N and S.
    QString sign = dec.mid(0, 1);
    if (sign == u'+')
        sign = QStringLiteral("N");
    else if (sign == u'-')
        sign = QStringLiteral("S");
    return ImportedCoordinates{ra.mid(0, 2),  ra.mid(2, 2),  ra.mid(4, 2), sign,
                               dec.mid(1, 2), dec.mid(3, 2), dec.mid(5, 2)};
}

FileRead readUserObjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FileRead result;
        result.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return result;
    }
    return readUserObjectDevice(file, QDir::toNativeSeparators(path));
}

FileRead readUserObjectDevice(QIODevice &device, const QString &name)
{
    FileRead result;
    result.opened = true;
    QByteArray bytes;
    constexpr qint64 Chunk = 64 * 1024;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + Chunk);
        const qint64 got = device.read(bytes.data() + had, Chunk);
        bytes.resize(had + std::max<qint64>(got, 0));
        if (got < 0) {
            result.error = QStringLiteral("%1: %2").arg(name, device.errorString());
            result.read = readUserObjects(decodeCompleteUserObjectLines(bytes));
            return result;
        }
        if (got == 0)
            break;
    }
    result.ok = true;
    result.read = readUserObjects(decodeUserObjectText(bytes));
    return result;
}

} // namespace hp
