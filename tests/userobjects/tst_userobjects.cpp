/*
 * Checks how lists of sky objects are read from comma-separated files, turned into fixed-column
 * lines and split back into coordinates, along with the folder a file search starts from. Table
 * rows give raw bytes or a line together with the exact lines, messages or pieces expected; the
 * matching test feeds them to the reader and compares whole values. The same column layout links
 * the two halves: what reading produces is what importing cuts up, counted from the line's end.
 * Failures are provoked with a device that breaks off part way, with paths that cannot be opened
 * and, on Linux, with one that opens but cannot be read.
 */
#include "userobjects/startfolder.h"
#include "userobjects/userobjects.h"
#include "support/scopedhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace hp;

namespace {

// These three texts are compared whole with the messages the reader returns, spelling included, so
// a change of wording there has to be made here too.
const QString Format = QStringLiteral("Input Data is not in correct format");
const QString NameLong = QStringLiteral("Name char should be 15 or less");
const QString DescLong = QStringLiteral("Discription char should be 30 or less");

// Expected object line for fields that already fit their columns.
QString objectLine(const QString &name, const QString &description, const QString &ra,
                   const QString &dec)
{
    // Columns are 15, 30, 6 and 7 wide with three blanks between them. leftJustified pads but does
    // not cut, so a caller has to pass a name and description already shortened to fit. RA and DEC
    // are not padded, which makes a line with short coordinates shorter as a whole.
    return name.leftJustified(15) + "   " + description.leftJustified(30) + "   " + ra + "   "
            + dec;
}

// The encoder is given no flag to write a byte order mark, so rows that want one put its bytes in
// front themselves.
QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// Opened without the Text flag, so CR, LF and CR LF reach the disk exactly as the row spells them
// on every system. The file is closed when this returns, before the caller reads it. An empty path
// tells of failure, and the file goes away with the caller's dir.
QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("objects.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// A device that hands out its bytes a few at a time, then fails as a disk or a cable can.
class FailingDevice : public QIODevice
{
public:
    // QIODevice's own open only sets the mode, which is enough here because readData serves the
    // bytes from memory.
    explicit FailingDevice(const QByteArray &before) : m_before(before) { open(ReadOnly); }
    // A sequential device has no length to ask for and no position to go back to, so a reader must
    // take the bytes as they come until the error.
    bool isSequential() const override { return true; }

protected:
    // Gives at most 7 bytes a call, so lines are spread over several reads: the 43 bytes of the
    // "mid-line" row come as six sevens and a single byte, with the first line break, byte 30,
    // inside the fifth piece. The next call finds nothing left and returns -1, an error, where 0
    // would not have told of one. With no bytes at all the very first read fails.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_at >= m_before.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>({maxSize, 7, m_before.size() - m_at});
        std::memcpy(data, m_before.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_before;
    qint64 m_at = 0;
};

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// _data, which supplies its rows. Renaming one of a pair without the other leaves the test with no
// data to fetch.
class TestUserObjects : public QObject
{
    Q_OBJECT

private slots:
    void readFile_data();
    void readFile();
    void objectLineColumns();
    void decode_data();
    void decode();
    void importLine_data();
    void importLine();
    void readOnlyFile();
    void completeLines_data();
    void completeLines();
    void readFailsPartWay_data();
    void readFailsPartWay();
    void fileErrors_data();
    void fileErrors();
    void startFolder_data();
    void startFolder();
};

// Each row is a file's bytes, the object lines expected from them and the messages expected beside
// those, both in file order. A line can be taken and still earn a message, as a shortened name
// does, or be left out with the format message.
void TestUserObjects::readFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");

    const QString m31 = objectLine("M31", "Andromeda Galaxy", "004244", "N411609");
    const QString m42 = objectLine("M42", "Orion Nebula", "053517", "S052328");
    const QString umlauts = QStringLiteral("Große Wolke,Südhimmel ÅÄÖ,052334,S053026\n");
    const QString umlautLine = objectLine(QStringLiteral("Große Wolke"),
                                          QStringLiteral("Südhimmel ÅÄÖ"), "052334", "S053026");
    const QString twoGood
            = "M31,Andromeda Galaxy,004244,N411609\r\nM42,Orion Nebula,053517,S052328\r\n";

    QTest::newRow("two good lines") << twoGood.toUtf8() << QStringList{m31, m42} << QStringList{};
    QTest::newRow("last line without line break")
            << QByteArray("M31,Andromeda Galaxy,004244,N411609\nM42,Orion Nebula,053517,S052328")
            << QStringList{m31, m42} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("name of 15") << QByteArray("ABCDEFGHIJKLMNO,d,052334,S053026\n")
                                << QStringList{objectLine("ABCDEFGHIJKLMNO", "d", "052334",
                                                          "S053026")}
                                << QStringList{};
    // One letter past the limit: the P is dropped, the object is still taken, and the message says
    // that something was cut. The row before, with exactly 15 letters, must stay silent.
    QTest::newRow("name of 16") << QByteArray("ABCDEFGHIJKLMNOP,d,052334,S053026\n")
                                << QStringList{objectLine("ABCDEFGHIJKLMNO", "d", "052334",
                                                          "S053026")}
                                << QStringList{NameLong};
    QTest::newRow("description of 30")
            << QByteArray("M1,abcdefghijklmnopqrstuvwxyz1234,052334,S053026\n")
            << QStringList{objectLine("M1", "abcdefghijklmnopqrstuvwxyz1234", "052334", "S053026")}
            << QStringList{};
    QTest::newRow("description of 31")
            << QByteArray("M1,abcdefghijklmnopqrstuvwxyz12345,052334,S053026\n")
            << QStringList{objectLine("M1", "abcdefghijklmnopqrstuvwxyz1234", "052334", "S053026")}
            << QStringList{DescLong};
    // Two messages for a single line, the name's before the description's; the order matters
    // because the lists are compared as they stand.
    QTest::newRow("name and description too long")
            << QByteArray("ABCDEFGHIJKLMNOPQ,abcdefghijklmnopqrstuvwxyz12345,052334,S053026\n")
            << QStringList{objectLine("ABCDEFGHIJKLMNO", "abcdefghijklmnopqrstuvwxyz1234", "052334",
                                      "S053026")}
            << QStringList{NameLong, DescLong};
    // The blanks count towards the width: " M1 " is four characters and gets eleven more as
    // padding.
    QTest::newRow("blanks are kept")
            << QByteArray(" M1 , Crab ,052334,N220052\n")
            << QStringList{objectLine(" M1 ", " Crab ", "052334", "N220052")} << QStringList{};
    QTest::newRow("empty line between good ones") << QByteArray(
            "M31,Andromeda Galaxy,004244,N411609\n\nM42,Orion Nebula,053517,S052328\n")
                                                  << QStringList{m31, m42} << QStringList{Format};
    // CR LF has to count as one line end. Taken as two, the pair of them here would give more than
    // the one empty line, and so more than one format message.
    QTest::newRow("empty CR LF line between good ones")
            << QByteArray(
                       "M31,Andromeda Galaxy,004244,N411609\r\n\r\nM42,Orion Nebula,053517,S052328")
            << QStringList{m31, m42} << QStringList{Format};
    QTest::newRow("only a line break") << QByteArray("\n") << QStringList{} << QStringList{Format};
    QTest::newRow("four commas") << QByteArray("M1,Crab,Nebula,053432,N220052\n") << QStringList{}
                                 << QStringList{Format};
    // In the rows from here on, RA is what follows the second comma, taken one character shorter
    // than DEC, whatever stands there. N220052 has seven characters, so RA gets six of
    // "05343,N220052", which is "05343," with the comma.
    QTest::newRow("five-character RA takes in the comma")
            << QByteArray("M1,Crab,05343,N220052\n")
            << QStringList{objectLine("M1", "Crab", "05343,", "N220052")} << QStringList{};
    QTest::newRow("seven-character RA loses its last")
            << QByteArray("M1,Crab,0534321,N220052\n")
            << QStringList{objectLine("M1", "Crab", "053432", "N220052")} << QStringList{};
    // N22 has three characters, which leaves two for RA: "053432" becomes "05".
    QTest::newRow("short DEC narrows RA")
            << QByteArray("M1,Crab,053432,N22\n")
            << QStringList{objectLine("M1", "Crab", "05", "N22")} << QStringList{};
    QTest::newRow("one-character DEC leaves an empty RA")
            << QByteArray("M1,Crab,053432,N\n") << QStringList{objectLine("M1", "Crab", "", "N")}
            << QStringList{};
    QTest::newRow("empty DEC is skipped, reading goes on")
            << QByteArray("M1,Crab,053432,\nM42,Orion Nebula,053517,S052328\n") << QStringList{m42}
            << QStringList{Format};
    // A line that is left out says nothing about its name, although the 16 letters would earn a
    // message in a line that is taken.
    QTest::newRow("empty DEC with a long name: only the format message")
            << QByteArray("ABCDEFGHIJKLMNOP,Crab,053432,\n") << QStringList{}
            << QStringList{Format};
    // No header is recognised. DEC has three characters, so RA takes two, which happens to be the
    // whole of "RA", and the line passes as an object.
    QTest::newRow("header line is read like any line")
            << QByteArray("Name,Description,RA,DEC\n")
            << QStringList{objectLine("Name", "Description", "RA", "DEC")} << QStringList{};
    QTest::newRow("no usable line") << QByteArray("name;desc;ra;dec\n,,\nfoo\n") << QStringList{}
                                    << QStringList{Format, Format, Format};
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF") + twoGood.toUtf8()
                               << QStringList{m31, m42} << QStringList{};
    QTest::newRow("UTF-16 LE BOM")
            << QByteArray("\xFF\xFE") + encoded(QStringConverter::Utf16LE, umlauts)
            << QStringList{umlautLine} << QStringList{};
    QTest::newRow("UTF-16 BE BOM")
            << QByteArray("\xFE\xFF") + encoded(QStringConverter::Utf16BE, twoGood)
            << QStringList{m31, m42} << QStringList{};
    QTest::newRow("CR-only line ends")
            << QByteArray("M31,Andromeda Galaxy,004244,N411609\rM42,Orion Nebula,053517,S052328\r")
            << QStringList{m31, m42} << QStringList{};
    QTest::newRow("non-ASCII in UTF-8")
            << umlauts.toUtf8() << QStringList{umlautLine} << QStringList{};
    // In Latin-1 the ß is the single byte DF, which in UTF-8 would need a continuation byte after
    // it. The "e" that follows is none, so the bytes are not valid UTF-8 and must be read as
    // Latin-1.
    QTest::newRow("non-ASCII in Latin-1")
            << umlauts.toLatin1() << QStringList{umlautLine} << QStringList{};
    // Widths count characters, not bytes: 15 two-byte letters are no long name.
    QTest::newRow("name of 15 non-ASCII letters")
            << QString(QString(15, QChar(0xE9)) + ",d,052334,S053026").toUtf8()
            << QStringList{objectLine(QString(15, QChar(0xE9)), "d", "052334", "S053026")}
            << QStringList{};

    // One read tells ten lines one by one, then one line with the count of the rest.
    const QStringList tenFormat(10, Format);
    // Eleven line breaks are eleven empty lines, so ten messages and a count of one. This row and
    // the next hold the singular and the plural wording apart.
    QTest::newRow("eleven bad lines") << QByteArray(11, '\n') << QStringList{}
                                      << (tenFormat + QStringList{"... and 1 more line was not in the right format."});
    QTest::newRow("twelve bad lines") << QByteArray(12, '\n') << QStringList{}
                                      << (tenFormat + QStringList{"... and 2 more lines were not in the right format."});
    // 1048576 empty lines must give only eleven messages, the last counting 1048566. %L1 writes
    // that number with the default locale's digit grouping, so the expected text is built the same
    // way instead of being spelled out.
    QTest::newRow("a megabyte of line breaks")
            << QByteArray(1 << 20, '\n') << QStringList{}
            << (tenFormat + QStringList{QStringLiteral("... and %L1 more lines were not in the right format.")
                                            .arg((1 << 20) - 10)});
    QByteArray longNames;
    QStringList cut;
    for (int i = 0; i < 11; ++i) {
        longNames += "ABCDEFGHIJKLMNOPQ,d,052334,S053026\n";
        cut << objectLine("ABCDEFGHIJKLMNO", "d", "052334", "S053026");
    }
    // The limit is on messages and not on objects: all eleven shortened lines are still expected
    // in the list. The closing line is worded differently from the one for badly formed lines,
    // since these were taken.
    QTest::newRow("other messages past ten") << longNames << cut
            << (QStringList(10, NameLong) + QStringList{"... and 1 more line of the file had something to tell."});
    // What would show one row as another, or not at all, shows as the replacement mark.
    const QString mark(QChar::ReplacementCharacter);
    // Each such character is replaced by one mark and not removed, so the name stays six
    // characters long and the columns keep their places.
    QTest::newRow("direction and control characters")
            << QStringLiteral("Ev\u202Eil\x01,Cr\u2066ab\u200F\x7f,052334,N220052\n").toUtf8()
            << QStringList{objectLine("Ev" + mark + "il" + mark, "Cr" + mark + "ab" + mark + mark, "052334", "N220052")}
            << QStringList{};
    // The list is bounded by what it costs to send: objects, then bytes.
    QByteArray many;
    QStringList taken;
    // Two more objects than the list may hold, each with a short name and good coordinates, so
    // that the count alone ends the list and the message has to say 2.
    for (int i = 0; i < MaxUserObjects + 2; ++i) {
        many += "M" + QByteArray::number(i) + ",d,052334,N220052\n";
        if (i < MaxUserObjects)
            taken << objectLine("M" + QString::number(i), "d", "052334", "N220052");
    }
    QTest::newRow("two objects past the list's count")
            << many << taken
            << QStringList{QStringLiteral("The list takes the first %L1 objects of a file; the rest (2) was not taken.")
                               .arg(MaxUserObjects)};
    // The DEC of M2 is by itself longer than the byte limit. M3 would fit, yet is not taken: the
    // list ends at the first object that goes past the limit, so what remains is a true "first
    // part" of the file, and the rest counts both M2 and M3.
    const QByteArray longDec = "N" + QByteArray(MaxUserObjectBytes, '0');
    QTest::newRow("an object past the list's bytes, and one after it")
            << QByteArray("M1,d,052334,N220052\nM2,d,052334," + longDec + "\nM3,d,052334,N220052\n")
            << QStringList{objectLine("M1", "d", "052334", "N220052")}
            << QStringList{"The list takes the first 1 objects of a file; the rest (2) was not taken."};
}

void TestUserObjects::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, content);
    QVERIFY(!path.isEmpty());

    const FileRead file = readUserObjectFile(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    QVERIFY(file.error.isEmpty());
    QCOMPARE(file.read.lines, lines);
    QCOMPARE(file.read.messages, messages);
}

void TestUserObjects::objectLineColumns()
{
    // The expected line is spelled out here instead of built with objectLine, so a mistake in that
    // helper cannot hide one in the layout.
    const QString line = readUserObjects("M31,Andromeda Galaxy,004244,N411609").lines.value(0);
    QCOMPARE(line,
             QStringLiteral("M31               Andromeda Galaxy                 004244   N411609"));
    // 15 + 3 + 30 + 3 + 6 + 3 + 7 makes 67. RA therefore starts at 51, which is 16 from the end,
    // and DEC fills the last seven places; importing relies on these distances.
    QCOMPARE(line.size(), 67);
    QCOMPARE(line.mid(line.size() - 16, 6), QStringLiteral("004244"));
    QCOMPARE(line.right(7), QStringLiteral("N411609"));
}

void TestUserObjects::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Letters of two bytes in UTF-8 and a character outside the 16-bit range, which takes four
    // bytes in UTF-8 and a surrogate pair in UTF-16.
    const QString text = QStringLiteral("Ä,β,\U0001F52D");
    QTest::newRow("plain ASCII") << QByteArray("M1,a,b,c") << QStringLiteral("M1,a,b,c");
    QTest::newRow("valid UTF-8") << text.toUtf8() << text;
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("UTF-16 LE BOM")
            << QByteArray("\xFF\xFE") + encoded(QStringConverter::Utf16LE, text) << text;
    QTest::newRow("UTF-16 BE BOM")
            << QByteArray("\xFE\xFF") + encoded(QStringConverter::Utf16BE, text) << text;
    // The UTF-32 LE mark begins with the same FF FE as the UTF-16 LE one, so the longer mark must
    // be tried first. The length 4 is given because the array would otherwise end at the first
    // zero byte.
    QTest::newRow("UTF-32 LE BOM")
            << QByteArray("\xFF\xFE\x00\x00", 4) + encoded(QStringConverter::Utf32LE, text) << text;
    QTest::newRow("UTF-32 BE BOM")
            << QByteArray("\x00\x00\xFE\xFF", 4) + encoded(QStringConverter::Utf32BE, text) << text;
    QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF") << QString();
    // Just one mark is taken off; the next three bytes are an ordinary U+FEFF in the text.
    QTest::newRow("a second BOM is text")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QString(QChar(0xFEFF)) + "x";
    QTest::newRow("Latin-1") << QByteArray("Gro\xDF,\xE9t\xE9") << QStringLiteral("Groß,été");
    // C3 opens a two-byte letter that never comes, which makes the whole input invalid as UTF-8,
    // so that byte turns into the letter U+00C3.
    QTest::newRow("UTF-8 cut in a character is Latin-1")
            << QByteArray("ab\xC3") << QStringLiteral("ab\u00C3");
    // These bytes would spell U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("UTF-8 surrogate is Latin-1")
            << QByteArray("\xED\xA0\x80") << QString::fromLatin1("\xED\xA0\x80");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestUserObjects::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeUserObjectText(bytes), text);
}

void TestUserObjects::importLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("pieces"); // empty: the import fails
    QTest::addColumn<QString>("error");

    // Takes the line through the reader first, so these rows test importing on what the list
    // really holds. Were the reader to refuse the text, value(0) would give an empty string and
    // the row would fail as if nothing were selected.
    const auto read = [](const char *csv) { return readUserObjects(csv).lines.value(0); };
    QTest::newRow("well-formed") << read("M42,Orion Nebula,052334,S053026")
                                 << QStringList{"05", "23", "34", "S", "05", "30", "26"}
                                 << QString();
    // A minus sign becomes S and a plus sign N on import; a sign that is neither, such as the
    // small n below, is passed on as it is.
    QTest::newRow("DEC written with -") << read("M42,Orion Nebula,053517,-052328")
                                        << QStringList{"05", "35", "17", "S", "05", "23", "28"}
                                        << QString();
    QTest::newRow("DEC written with +") << read("M31,Andromeda Galaxy,004244,+411609")
                                        << QStringList{"00", "42", "44", "N", "41", "16", "09"}
                                        << QString();
    QTest::newRow("any other sign as written") << read("M31,Andromeda Galaxy,004244,n411609")
                                               << QStringList{"00", "42", "44", "n", "41", "16", "09"}
                                               << QString();
    QTest::newRow("cut name and description")
            << read("ABCDEFGHIJKLMNOPQRS,abcdefghijklmnopqrstuvwxyz1234567,052334,S053026")
            << QStringList{"05", "23", "34", "S", "05", "30", "26"} << QString();
    QTest::newRow("five-character RA")
            << read("M42,Orion Nebula,05233,S053026")
            << QStringList{"05", "23", "3,", "S", "05", "30", "26"} << QString();
    // Sixteen characters are just enough: RA is the first six of the last sixteen, 012345, then
    // three are passed over (678), and the last seven are the sign 9 and ABCDEF. The row with
    // fifteen must be refused.
    QTest::newRow("shortest line that holds both")
            << QStringLiteral("0123456789ABCDEF")
            << QStringList{"01", "23", "45", "9", "AB", "CD", "EF"} << QString();
    QTest::newRow("no selection") << QString() << QStringList{}
                                  << QStringLiteral("Please select an object in the list first.");
    QTest::newRow("too short") << QStringLiteral("0123456789ABCDE") << QStringList{}
                               << QStringLiteral(
                                          "The selected line is too short to hold RA and DEC.");
}

void TestUserObjects::importLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, pieces);
    QFETCH(QString, error);

    // A value the function would not write itself, so that the check after a success can show that
    // reason was left alone.
    QString reason = QStringLiteral("unchanged");
    const std::optional<ImportedCoordinates> got = importObjectLine(line, &reason);
    QCOMPARE(got.has_value(), !pieces.isEmpty());
    // The reason is optional: passing nullptr must give the same outcome.
    QCOMPARE(importObjectLine(line, nullptr).has_value(), got.has_value());
    if (!got) {
        QCOMPARE(reason, error);
        return;
    }
    QCOMPARE(reason, QStringLiteral("unchanged"));
    QCOMPARE((QStringList{got->raH, got->raM, got->raS, got->decSign, got->decD, got->decM,
                          got->decS}),
             pieces);
}

void TestUserObjects::readOnlyFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "M42,Orion Nebula,052334,S053026\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const FileRead file = readUserObjectFile(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    QCOMPARE(file.read.lines, QStringList{objectLine("M42", "Orion Nebula", "052334", "S053026")});

    // Root may write a 0444 file, but nobody may write a running program ("Text file busy"):
    // reading our own executable proves the file is opened for reading only.
    const FileRead running = readUserObjectFile(QCoreApplication::applicationFilePath());
    // Only success is asked for, since the bytes of a program make no predictable lines or
    // messages.
    QVERIFY2(running.ok, qPrintable(running.error));
}

// The bytes stand for the beginning of a file whose end was not reached; whatever follows the last
// line end is expected to be dropped.
void TestUserObjects::completeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut mid-line") << QByteArray("a,b,c,d\nM4") << "a,b,c,d\n";
    QTest::newRow("nothing whole") << QByteArray("M42,Ori") << "";
    QTest::newRow("ends at CR") << QByteArray("a,b,c,d\r\ne,f,g,h\rM") << "a,b,c,d\r\ne,f,g,h\r";
    // The lone C3 belongs to the dropped part. If it were judged with the rest, the text would
    // fail as UTF-8 and the è before it would be read as two Latin-1 letters.
    QTest::newRow("UTF-8 cut inside a letter")
            << QByteArray("M1,Cr\xC3\xA8me,053432,N220052\nM2,\xC3") << QString::fromUtf8("M1,Crème,053432,N220052\n");
    QTest::newRow("Latin-1 stays Latin-1") << QByteArray("M1,Cr\xE8me,1,2\nM") << QString::fromLatin1("M1,Cr\xE8me,1,2\n");
    // Chopping one byte leaves half of the "f", so the data has an odd number of bytes after the
    // mark.
    QTest::newRow("UTF-16 LE cut inside a unit")
            << QByteArray("\xFF\xFE") + encoded(QStringConverter::Utf16LE, "a,b,c,d\nef").chopped(1)
            << "a,b,c,d\n";
}

void TestUserObjects::completeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCompleteUserObjectLines(bytes), text);
}

// Reading that stops on an error keeps the lines read whole before it, with their messages.
void TestUserObjects::readFailsPartWay_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("messages");
    const QString m1 = objectLine("M1", "Crab Nebula", "053432", "N220052");
    QTest::newRow("at once") << QByteArray() << QStringList{} << QStringList{};
    // M42 was not read to its end, so it is neither listed nor reported as badly formed; the read
    // error speaks for it.
    QTest::newRow("mid-line") << QByteArray("M1,Crab Nebula,053432,N220052\nM42,Orion Neb")
                              << QStringList{m1} << QStringList{};
    QTest::newRow("after a bad line") << QByteArray("\nM1,Crab Nebula,053432,N220052\r\n")
                                      << QStringList{m1} << QStringList{Format};
}

void TestUserObjects::readFailsPartWay()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, messages);
    FailingDevice device(before);
    const FileRead file = readUserObjectDevice(device, QStringLiteral("objects.csv"));
    QVERIFY(!file.ok);
    // Opened but not ok is how a caller tells a read that broke off from a file that could not be
    // opened, and so knows that the lines may be part of a list.
    QVERIFY(file.opened);
    QCOMPARE(file.error, QStringLiteral("objects.csv: Input/output error"));
    QCOMPARE(file.read.lines, lines);
    QCOMPARE(file.read.messages, messages);
}

void TestUserObjects::fileErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<bool>("opened");

    // Asks the system for its own words by trying the same path, as they differ between platforms
    // and languages. If the path does open, the text is empty, and the test refuses such a row
    // instead of comparing with nothing.
    const auto openError = [](const QString &path) {
        QFile probe(path);
        return probe.open(QIODevice::ReadOnly) ? QString() : probe.errorString();
    };
    const QString missing = QDir::temp().filePath(QStringLiteral("handpad-no-such-dir/none.csv"));
    QTest::newRow("missing file") << missing << openError(missing) << false;
    QTest::newRow("directory") << QDir::tempPath() << openError(QDir::tempPath()) << false;
#ifdef Q_OS_LINUX
    // Reading this from offset 0 fails with EIO: a read error after a good open.
    if (QFile::exists(QStringLiteral("/proc/self/mem")))
        QTest::newRow("read error")
                << QStringLiteral("/proc/self/mem") << QString::fromLocal8Bit(std::strerror(EIO)) << true;
#endif
}

void TestUserObjects::fileErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, systemText);
    QFETCH(bool, opened);
    QVERIFY(!systemText.isEmpty());

    const FileRead file = readUserObjectFile(path);
    QVERIFY(!file.ok);
    QCOMPARE(file.opened, opened);
    QCOMPARE(file.error, QDir::toNativeSeparators(path) + ": " + systemText);
    QVERIFY(file.read.lines.isEmpty());
    QVERIFY(file.read.messages.isEmpty());
}

void TestUserObjects::startFolder_data()
{
    QTest::addColumn<bool>("hasDocuments");
    QTest::newRow("Documents there") << true;
    QTest::newRow("no Documents: the home, not the working directory") << false;
}

void TestUserObjects::startFolder()
{
    QFETCH(bool, hasDocuments);
#ifdef Q_OS_WIN
    QSKIP("Windows takes the home and Documents folders from the profile, not the environment");
#endif
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (hasDocuments)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    QString folder;
    {
        // The environment is changed for this one call and restored at the end of the block,
        // before any check can leave the function. The new XDG_CONFIG_HOME holds no settings, so a
        // user's own choice of Documents folder cannot redirect the result.
        const ScopedHome scoped(home.path());
        folder = userObjectStartFolder();
    }

    const QString expected = hasDocuments ? home.filePath(QStringLiteral("Documents")) : home.path();
    // Compared in canonical form because the temporary folder may be reached through a symbolic
    // link, where two spellings name one place.
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
    QVERIFY(folder != QDir::currentPath());
}

// Sets up a QCoreApplication without a display, which is all these tests need, among them the one
// that asks for the program's own path.
QTEST_GUILESS_MAIN(TestUserObjects)
#include "tst_userobjects.moc"
