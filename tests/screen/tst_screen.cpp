/*
 * Checks how a received frame becomes a handpad screen: the character map on its own, then
 * decodeScreen on whole frames. Each test reads rows from its _data partner, and most have frameOf
 * lay a frame into the receive buffer, while one fills the buffer by hand. The decoded result
 * holds optional parts, where an empty one means no change; small helpers flatten these to strings
 * so that a row can state them. The cases differ mainly in how far decoding gets: no result at
 * all, a result marked incomplete, or a complete one. No state passes between tests, so their
 * order does not matter.
 */
#include "screen/charmap.h"
#include "screen/decoders.h"

#include <QtTest>

using namespace hp;

// Qt Test can carry these two types in addColumn and QFETCH only once they are metatypes. The
// macro has to stand outside every namespace, hence the qualified names.
Q_DECLARE_METATYPE(hp::EntryPanel)
Q_DECLARE_METATYPE(hp::Select1Visibility)

namespace {

// Stands in a QString column for an empty optional, that is, a label the frame leaves as it is. An
// empty string would not do, since that is a possible label of its own.
const QString Keep = QStringLiteral("<keep>");

QByteArray rep(char c, int n)
{
    return QByteArray(n, c);
}

// The expected form of one displayed line: n equal characters and the line break that the decoder
// puts after each line.
QString line(char c, int n)
{
    return QString(n, QLatin1Char(c)) + QStringLiteral("\r\n");
}

// 250, type, code, body, 251 from element `at`; the elements before it hold other traffic.
ReceivedFrame frameOf(char code, const QByteArray &body, int at = 0, char type = 'R')
{
    // The filler 'Q' appears in no expected text, so a decoder that counted from element 0 instead
    // of start_index would fail the rows with a non-zero `at`.
    ReceivedFrame f;
    for (int k = 0; k < at; ++k)
        f.Rxarray[std::size_t(k)] = 'Q';
    QByteArray bytes;
    bytes.append(char(250)).append(type).append(code).append(body).append(char(251));
    // Start byte, type, code and end byte take four elements, so a body may have at most RxSize -
    // at - 4 bytes. Q_ASSERT drops out of builds with QT_NO_DEBUG, so a new row has to respect
    // this by itself.
    Q_ASSERT(at + bytes.size() <= RxSize);
    // Where char is signed, char(250) is -6; the cast turns it back into 250 before it is stored.
    for (int n = 0; n < bytes.size(); ++n)
        f.Rxarray[std::size_t(at + n)] = static_cast<unsigned char>(bytes[n]);
    // Both indexes are inclusive: a body of 157 bytes at element 0 makes 161 bytes and an
    // end_index of 160.
    f.start_index = at;
    f.end_index = at + int(bytes.size()) - 1;
    return f;
}

// Writes each range as from-to, with a star before a highlighted one and a space between ranges,
// so a whole list compares as one string. An empty list gives an empty string.
QString formatsText(const std::vector<LineFormat> &formats)
{
    QStringList parts;
    for (const LineFormat &f : formats)
        parts << QStringLiteral("%1%2-%3").arg(f.highlighted ? "*" : "").arg(f.from).arg(f.to);
    return parts.join(QLatin1Char(' '));
}

// Folds an optional label into a plain string, Keep for an empty one, so that it can be compared
// with a table column.
QString captionText(const std::optional<QString> &caption)
{
    return caption ? *caption : Keep;
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data and runs it once per row. A new
// test needs both names to match, or its QFETCH finds no columns.
class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void charMap_data();
    void charMap();
    void displayText_data();
    void displayText();
    void screenEffects_data();
    void screenEffects();
    void menuFormats_data();
    void menuFormats();
    void statusIndicators_data();
    void statusIndicators();
    void statusShortFrame_data();
    void statusShortFrame();
    void readsOutsideBuffer_data();
    void readsOutsideBuffer();
    void notDecoded_data();
    void notDecoded();
};

// The rows sit on the edges of the shown range: 31 and 127 give nothing, 32 and 126 give their
// character. The argument is an int, so values no byte can hold are tried too and must give
// nothing.
void TestScreen::charMap_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0") << 0 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("31") << 31 << QString();
    QTest::newRow("32") << 32 << QStringLiteral(" ");
    QTest::newRow("34") << 34 << QStringLiteral("\"");
    QTest::newRow("35") << 35 << QStringLiteral("#");
    // 36, 37 and 38 become a space rather than nothing, so the characters after them keep their
    // column.
    QTest::newRow("36") << 36 << QStringLiteral(" ");
    QTest::newRow("37") << 37 << QStringLiteral(" ");
    QTest::newRow("38") << 38 << QStringLiteral(" ");
    QTest::newRow("39") << 39 << QStringLiteral("'");
    QTest::newRow("48") << 48 << QStringLiteral("0");
    QTest::newRow("90") << 90 << QStringLiteral("Z");
    QTest::newRow("97") << 97 << QStringLiteral("a");
    QTest::newRow("126") << 126 << QStringLiteral("~");
    QTest::newRow("127") << 127 << QString();
    QTest::newRow("247") << 247 << QString();
    // Of the tested values above 126 only this one shows, as the degree sign; its neighbours 247
    // and 249 give nothing.
    QTest::newRow("248") << 248 << QString(QChar(0x00B0));
    QTest::newRow("249") << 249 << QString();
    QTest::newRow("250") << 250 << QString();
    QTest::newRow("251") << 251 << QString();
    QTest::newRow("255") << 255 << QString();
    QTest::newRow("256") << 256 << QString();
    QTest::newRow("280 (248 + 32)") << 280 << QString();
    QTest::newRow("1000") << 1000 << QString();
}

// A byte that does not show must give a string of length 0, not one holding a NUL character,
// because the length of a line feeds into the menu ranges.
void TestScreen::charMap()
{
    QFETCH(int, in);
    QFETCH(QString, shown);
    const QString got = ByteToASCII(in);
    QCOMPARE(got, shown);
    QCOMPARE(got.size(), shown.size());
}

// Each letter fills one stretch of the body that belongs to one displayed line, so a stretch read
// one element too early or too late shows a wrong letter or an X.
void TestScreen::displayText_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("text");

    // 'X' marks bytes that must not show.
    const QByteArray menu = rep('a', 20) + rep('b', 20) + rep('c', 20) + rep('d', 20) + char(1);
    const QString menuText = line('a', 20) + line('b', 20) + line('c', 20) + line('d', 20);
    QTest::newRow("menu") << '2' << menu << 0 << menuText;
    QTest::newRow("menu at element 37") << '2' << menu << 37 << menuText;
    QTest::newRow("yes/no") << '5' << rep('a', 35) + rep('X', 5) + rep('b', 18) + rep('X', 3) << 0
                            << line('a', 35) + line('b', 18);
    // With the body starting at element 3, the lines come from elements 10 to 25, 30 to 49 and 50
    // to 76; the bytes between and after them are skipped.
    QTest::newRow("coordinates")
            << '3' << rep('X', 7) + rep('a', 16) + rep('X', 4) + rep('b', 20) + rep('c', 27)
                    + rep('X', 3)
            << 0 << line('a', 16) + line('b', 20) + line('c', 27);
    QTest::newRow("catalogue 4") << '4' << rep('a', 20) + rep('b', 10) + rep('X', 3) << 0
                                 << line('a', 20) + line('b', 10);
    QTest::newRow("catalogue 3") << '9' << rep('a', 20) + rep('b', 10) + rep('X', 3) << 5
                                 << line('a', 20) + line('b', 10);
    // The second and fourth lines show 19 of their 20 bytes. The X in the last place would appear
    // if the full 20 were taken.
    QTest::newRow("location")
            << '7' << rep('a', 20) + rep('b', 19) + 'X' + rep('c', 20) + rep('d', 19) + 'X'
                    + rep('e', 11) + rep('X', 3)
            << 0 << line('a', 20) + line('b', 19) + line('c', 20) + line('d', 19) + line('e', 11);
    QTest::newRow("date and time") << '8' << rep('a', 20) + rep('b', 38) + rep('X', 3) << 0
                                   << line('a', 20) + line('b', 38);
    // The text takes 90 bytes with no gaps, but a blank line is put between the second and third
    // stretch, which makes four line breaks in all.
    const QByteArray status = rep('a', 30) + rep('b', 40) + rep('c', 20) + rep('X', 5);
    const QString statusText = line('a', 30) + line('b', 40) + QStringLiteral("\r\n") + line('c', 20);
    QTest::newRow("status") << 'A' << status << 0 << statusText;
    // The text comes from the frame, wherever it lies.
    QTest::newRow("status at element 10") << 'A' << status << 10 << statusText;

    // Twenty bytes go in and 19 characters come out: the three signs after ab turn into spaces,
    // 248 into a degree sign, and the 0 vanishes. The second line still starts at byte 20, so
    // lines are cut by bytes and not by shown characters.
    QByteArray mapped("ab$%&");
    mapped.append(char(248)).append(char(0)).append('c').append(rep('d', 12));
    QTest::newRow("mapped bytes, a 0 shortens its line")
            << '4' << mapped + QByteArray("0123456789") << 0
            << QStringLiteral("ab   \u00B0c") + QString(12, QLatin1Char('d'))
                    + QStringLiteral("\r\n0123456789\r\n");
}

void TestScreen::displayText()
{
    QFETCH(char, code);
    QFETCH(QByteArray, body);
    QFETCH(int, at);
    QFETCH(QString, text);

    const auto u = decodeScreen(frameOf(code, body, at));
    QVERIFY(u);
    QVERIFY(u->complete);
    QVERIFY(u->displayText);
    QCOMPARE(*u->displayText, text);
}

// Covers everything a screen changes apart from its text. The mode equals the code's digit, except
// for 'A', which gives 10.
void TestScreen::screenEffects_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<Select1Visibility>("select1");
    QTest::addColumn<bool>("clearsPanels");
    QTest::addColumn<bool>("showSoftKeys");
    QTest::addColumn<EntryPanel>("panel");
    QTest::addColumn<QString>("title");

    using V = Select1Visibility;
    // The five entry screens share these captions. They hide Select 1, so its caption is left
    // alone, and they name a panel and a title instead of asking for the panels to be cleared.
    const QStringList entry{Keep, "Execute", "Cancel"};
    QTest::newRow("1") << '1' << 1 << false << QStringList{Keep, Keep, Keep} << V::Keep << true
                       << false << EntryPanel::None << QString();
    QTest::newRow("menu") << '2' << 2 << true << QStringList{"Operation", "Enter", "Top"}
                          << V::ShowUnlessAbout << true << false << EntryPanel::None << QString();
    QTest::newRow("yes/no") << '5' << 5 << true << QStringList{Keep, "Yes", "No"} << V::Keep
                            << true << false << EntryPanel::None << QString();
    QTest::newRow("coordinates") << '3' << 3 << true << entry << V::Hide << false << false
                                 << EntryPanel::Coordinates << "Enter Coordinates";
    QTest::newRow("catalogue 4") << '4' << 4 << true << entry << V::Hide << false << false
                                 << EntryPanel::Catalogue4 << "Enter Catalogue Number";
    QTest::newRow("location") << '7' << 7 << true << entry << V::Hide << false << false
                              << EntryPanel::Location << "Enter Location";
    QTest::newRow("date and time") << '8' << 8 << true << entry << V::Hide << false << false
                                   << EntryPanel::DateTime << "Enter Date & Time";
    QTest::newRow("catalogue 3") << '9' << 9 << true << entry << V::Hide << false << false
                                 << EntryPanel::Catalogue3 << "Enter Catalogue Number";
    // Unlisted slew mode: the middle caption stays.
    QTest::newRow("status") << 'A' << 10 << true << QStringList{"Menu", Keep, "Stop"}
                            << V::ShowUnlessAbout << false << true << EntryPanel::None
                            << QString();
}

void TestScreen::screenEffects()
{
    QFETCH(char, code);
    QFETCH(int, mode);
    QFETCH(bool, hasText);
    QFETCH(QStringList, captions);
    QFETCH(Select1Visibility, select1);
    QFETCH(bool, clearsPanels);
    QFETCH(bool, showSoftKeys);
    QFETCH(EntryPanel, panel);
    QFETCH(QString, title);

    // A body of 100 bytes is longer than any screen's text, the longest taking 91. The 'a' bytes
    // also land where a menu selection or slew mode is read; as 97 is neither, no formats appear
    // and the status screen's middle caption stays.
    const auto u = decodeScreen(frameOf(code, rep('a', 100)));
    QVERIFY(u);
    QCOMPARE(u->btnMode, mode);
    QVERIFY(u->complete);
    QCOMPARE(bool(u->displayText), hasText);
    // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE macro's
    // arguments.
    QCOMPARE((QStringList{captionText(u->captions[0]), captionText(u->captions[1]),
                          captionText(u->captions[2])}),
             captions);
    QCOMPARE(u->select1, select1);
    QCOMPARE(u->clearsPanels, clearsPanels);
    QCOMPARE(u->showSoftKeysUnlessAbout, showSoftKeys);
    QCOMPARE(u->panel, panel);
    QCOMPARE(u->entryTitle, title);
    QVERIFY(u->formats.empty());
}

// The ranges count a line break as one position although the text holds two characters for it.
// Four lines of 20 therefore end at 4 * 21 = 84, not 88. The selection is a number from 1 to 4;
// with another value, the digit '1' (49) included, no range is given at all.
void TestScreen::menuFormats_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("formats");

    const QByteArray full = rep('a', 20) + rep('b', 20) + rep('c', 20) + rep('d', 20);
    QTest::newRow("1") << full << 1 << "*0-20 21-42 42-63 63-84";
    QTest::newRow("2") << full << 2 << "0-20 *21-42 42-63 63-84";
    QTest::newRow("3") << full << 3 << "0-20 21-42 *42-63 63-84";
    QTest::newRow("4") << full << 4 << "0-20 21-42 42-63 *63-84";
    QTest::newRow("0") << full << 0 << "";
    QTest::newRow("5") << full << 5 << "";
    QTest::newRow("'1'") << full << int('1') << "";

    // Line 1 spans its own text; the other ranges stay put; line 4 runs to the end.
    QByteArray shortLine1 = full;
    shortLine1[7] = 0;
    QTest::newRow("line 1 one shorter") << shortLine1 << 3 << "0-19 21-42 *42-63 63-83";
    QByteArray shortLine4 = full;
    shortLine4[61] = 0;
    // A 251 inside the body does not end the frame, since the end is taken from end_index; it is
    // merely a second byte that does not show, bringing the total to 82.
    shortLine4[79] = char(251);
    QTest::newRow("line 4 two shorter") << shortLine4 << 4 << "0-20 21-42 42-63 *63-82";

    // Ranges past the end of a short text are cut to it.
    QTest::newRow("only line 1") << rep('a', 20) + rep('\0', 60) << 2 << "0-20 *21-24";
    QTest::newRow("no text") << rep('\0', 80) << 1 << "";
}

void TestScreen::menuFormats()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, selected);
    QFETCH(QString, formats);

    // The selection is the last body byte, so the decoder finds it just before the end byte.
    const auto u = decodeScreen(frameOf('2', lines + char(selected)));
    QVERIFY(u);
    QVERIFY(u->complete);
    QCOMPARE(formatsText(u->formats), formats);
    // The caption is set whether or not the selection was a valid one.
    QCOMPARE(u->captions[1], std::optional<QString>(QStringLiteral("Enter")));
}

// Each status byte is looked up on its own, and an unlisted value leaves its label alone without
// making the frame incomplete.
void TestScreen::statusIndicators_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("tracking");
    QTest::addColumn<int>("slew");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("labels"); // coordinates, speed, tracking, slew mode
    QTest::addColumn<int>("picture");        // -1: keep
    QTest::addColumn<QString>("select2");

    // Slew mode 1 is labelled SPEED while the middle key offers Step, and mode 2 the reverse: the
    // key names the mode to change to. Mode 0, AUTO, leaves the key's caption as it was.
    QTest::newRow("EQ solar auto on speed left")
            << 1 << 83 << 1 << 1 << 4 << QStringList{"EQ", "Solar(auto)", "ON", "SPEED"} << 4
            << "Step";
    QTest::newRow("field sidereal off step rest")
            << 0 << 249 << 0 << 2 << 0 << QStringList{"FIELD", "Sidereal", "OFF", "STEP"} << 0
            << "Speed";
    QTest::newRow("AZ sidereal auto auto up") << 2 << 42 << 1 << 0 << 1
                                            << QStringList{"AZ", "Sidereal(auto)", "ON", "AUTO"}
                                            << 1 << Keep;
    QTest::newRow("telescope lunar down") << 3 << 108 << 0 << 1 << 2
                                          << QStringList{"TELESCOPE", "Lunar", "OFF", "SPEED"}
                                          << 2 << "Step";
    QTest::newRow("moon auto right") << 1 << 76 << 1 << 2 << 3
                                     << QStringList{"EQ", "Moon(auto)", "ON", "STEP"} << 3
                                     << "Speed";
    QTest::newRow("solar") << 1 << 115 << 1 << 0 << 0
                           << QStringList{"EQ", "Solar", "ON", "AUTO"} << 0 << Keep;
    QTest::newRow("unlisted values keep") << 4 << 0 << 2 << 3 << 5
                                          << QStringList{Keep, Keep, Keep, Keep} << -1 << Keep;
    QTest::newRow("unlisted values keep, high") << 255 << 250 << 255 << 255 << 255
                                                << QStringList{Keep, Keep, Keep, Keep} << -1
                                                << Keep;
}

void TestScreen::statusIndicators()
{
    QFETCH(int, kind);
    QFETCH(int, speed);
    QFETCH(int, tracking);
    QFETCH(int, slew);
    QFETCH(int, direction);
    QFETCH(QStringList, labels);
    QFETCH(int, picture);
    QFETCH(QString, select2);

    // End byte at 160: the speed code sits just past the text, the others just before the end.
    ReceivedFrame f = frameOf('A', rep('\0', 157));
    // The element numbers below are fixed, so they hold only for this end: 93 is end - 67, and 154
    // to 157 are end - 6 to end - 3. A change of the body length has to move them too.
    QCOMPARE(f.end_index, 160);
    f.Rxarray[93] = speed;
    f.Rxarray[154] = tracking;
    f.Rxarray[155] = kind;
    f.Rxarray[156] = slew;
    f.Rxarray[157] = direction;

    const auto u = decodeScreen(f);
    QVERIFY(u);
    QVERIFY(u->complete);
    QCOMPARE((QStringList{captionText(u->coordinates), captionText(u->trackingSpeed),
                          captionText(u->tracking), captionText(u->slewMode)}),
             labels);
    // Direction 0 is a picture of its own, so -1 has to stand for no change.
    QCOMPARE(u->slewDirection.value_or(-1), picture);
    QCOMPARE(captionText(u->captions[0]), QStringLiteral("Menu"));
    QCOMPARE(captionText(u->captions[1]), select2);
    QCOMPARE(captionText(u->captions[2]), QStringLiteral("Stop"));
    QVERIFY(u->showSoftKeysUnlessAbout);
}

// Status bytes are found by counting back from the end byte, so a short frame puts some before
// element 0. Decoding stops at the first such read and keeps what it had: with the end at 8, the
// coordinates byte is element 3, but the speed code would be element -59.
void TestScreen::statusShortFrame_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("complete");

    QTest::newRow("end at 3") << 3 << Keep << Keep << false;
    QTest::newRow("end at 4") << 4 << Keep << Keep << false;
    QTest::newRow("end at 8") << 8 << "AZ" << Keep << false;
    QTest::newRow("end at 40") << 40 << "AZ" << Keep << false;
    QTest::newRow("end at 66") << 66 << "AZ" << Keep << false;
    // The speed code is then the start byte itself: read, but unlisted.
    QTest::newRow("end at 67") << 67 << "AZ" << Keep << true;
    // Here end - 67 is element 3, the first body byte, so the speed code written there is found.
    QTest::newRow("end at 70") << 70 << "AZ" << "Solar" << true;
}

void TestScreen::statusShortFrame()
{
    QFETCH(int, end);
    QFETCH(QString, coordinates);
    QFETCH(QString, speed);
    QFETCH(bool, complete);

    // Three header bytes come before the body, so a body of end - 3 bytes puts the end byte at
    // element `end`.
    ReceivedFrame f = frameOf('A', rep('e', end - 3));
    QCOMPARE(f.end_index, end);
    // Elements 0 to 2 are the start byte, type and code; the check keeps the test from overwriting
    // them or writing before the array.
    if (end - 5 >= 3)
        f.Rxarray[std::size_t(end - 5)] = 2;
    if (end - 67 >= 3)
        f.Rxarray[std::size_t(end - 67)] = 115;
    // Only the long frames get these. With the end at 8, end - 6 would be element 2, the screen
    // code itself.
    if (complete) {
        f.Rxarray[std::size_t(end - 6)] = 1;
        f.Rxarray[std::size_t(end - 4)] = 2;
        f.Rxarray[std::size_t(end - 3)] = 3;
    }

    const auto u = decodeScreen(f);
    QVERIFY(u);
    QCOMPARE(u->btnMode, 10);
    QCOMPARE(u->complete, complete);
    // The text is written before any status byte is read.
    QVERIFY(u->displayText);
    // The text has its four breaks however short the frame is, because its length is set by the
    // screen and not by the end byte.
    QCOMPARE(u->displayText->count(QStringLiteral("\r\n")), 4);
    QCOMPARE(captionText(u->coordinates), coordinates);
    QCOMPARE(captionText(u->trackingSpeed), speed);
    QCOMPARE(u->tracking.has_value(), complete);
    QCOMPARE(u->slewMode.has_value(), complete);
    QCOMPARE(u->slewDirection.has_value(), complete);
    QCOMPARE(u->captions[0].has_value(), complete);
    // The captions and soft keys come after the status bytes, so a frame that breaks off early
    // leaves all of them untouched.
    QCOMPARE(u->captions[1].has_value(), complete);
    QCOMPARE(u->captions[2].has_value(), complete);
    QCOMPARE(u->showSoftKeysUnlessAbout, complete);
    QCOMPARE(u->select1 == Select1Visibility::ShowUnlessAbout, complete);
}

// The limits follow from the last element each screen's text needs, with 199 as the last one that
// can be read. A menu takes 80 bytes from start + 3: from 117 they end at 199, from 118 at 200.
// Location needs 91, so its limit is 106.
void TestScreen::readsOutsideBuffer_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("complete");

    // The selection is read at end - 1, which is element -1 here. The text itself would fit, yet
    // it is not given either.
    QTest::newRow("menu, end byte at 0") << '2' << 5 << 0 << false;
    QTest::newRow("menu, end byte at 1") << '2' << 5 << 1 << true;
    QTest::newRow("menu, start at 117") << '2' << 117 << 10 << true;
    QTest::newRow("menu, start at 118") << '2' << 118 << 10 << false;
    QTest::newRow("coordinates, start at 123") << '3' << 123 << 10 << true;
    QTest::newRow("coordinates, start at 124") << '3' << 124 << 10 << false;
    QTest::newRow("catalogue 4, start at 167") << '4' << 167 << 10 << true;
    QTest::newRow("catalogue 4, start at 168") << '4' << 168 << 10 << false;
    QTest::newRow("yes/no, start at 139") << '5' << 139 << 10 << true;
    QTest::newRow("yes/no, start at 140") << '5' << 140 << 10 << false;
    QTest::newRow("location, start at 106") << '7' << 106 << 10 << true;
    QTest::newRow("location, start at 107") << '7' << 107 << 10 << false;
    QTest::newRow("date and time, start at 140") << '8' << 140 << 10 << false;
    QTest::newRow("catalogue 3, start at 168") << '9' << 168 << 10 << false;
    // The 90 text bytes end exactly on element 199, the end byte. The end lies this far up so that
    // all status bytes, the lowest at 132, are inside the buffer.
    QTest::newRow("status, start at 107") << 'A' << 107 << 199 << true;
    QTest::newRow("status, start at 108") << 'A' << 108 << 199 << false;
}

void TestScreen::readsOutsideBuffer()
{
    QFETCH(char, code);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, complete);

    ReceivedFrame f;
    // The fill makes each element readable text, so start and end can be set independently, even
    // with the end before the start. That lets a row test one limit at a time.
    f.Rxarray.fill('a');
    f.Rxarray[std::size_t(start)] = 250;
    f.Rxarray[std::size_t(start + 1)] = 'R';
    f.Rxarray[std::size_t(start + 2)] = code;
    f.Rxarray[std::size_t(end)] = 251;
    f.start_index = start;
    f.end_index = end;

    const auto u = decodeScreen(f);
    QVERIFY(u);
    QCOMPARE(u->complete, complete);
    QCOMPARE(u->displayText.has_value(), complete);
    // What a complete screen holds is checked by the other tests; the rest concerns the broken-off
    // ones.
    if (complete)
        return;
    // Nothing but the mode.
    QCOMPARE(u->btnMode, code == 'A' ? 10 : code - '0');
    QVERIFY(u->formats.empty());
    for (const auto &c : u->captions)
        QVERIFY(!c);
    QCOMPARE(u->select1, Select1Visibility::Keep);
    QVERIFY(!u->showSoftKeysUnlessAbout);
    QCOMPARE(u->panel, EntryPanel::None);
    QVERIFY(u->entryTitle.isEmpty());
    QVERIFY(!u->clearsPanels);
    QVERIFY(!u->coordinates && !u->trackingSpeed && !u->tracking && !u->slewMode);
    QVERIFY(!u->slewDirection);
}

// Codes just beside the known ones are tried (':' follows '9', '@' comes before 'A'), along with
// the gap at 6. The last three rows pair a known code with another type, so the type alone must
// rule them out.
void TestScreen::notDecoded_data()
{
    QTest::addColumn<char>("type");
    QTest::addColumn<char>("code");

    QTest::newRow("screen 6") << 'R' << '6';
    QTest::newRow("screen 0") << 'R' << '0';
    QTest::newRow("screen :") << 'R' << ':';
    QTest::newRow("screen @") << 'R' << '@';
    QTest::newRow("screen B") << 'R' << 'B';
    QTest::newRow("screen a") << 'R' << 'a';
    QTest::newRow("key frame") << 'A' << '2';
    QTest::newRow("data frame") << 'B' << '1';
    QTest::newRow("lower-case r") << 'r' << 'A';
}

void TestScreen::notDecoded()
{
    QFETCH(char, type);
    QFETCH(char, code);
    // An unknown type or code gives no result at all, unlike a known screen that cannot be read to
    // its end, which gives one with complete unset. The 100-byte body leaves length out of the
    // question.
    QVERIFY(!decodeScreen(frameOf(code, rep('a', 100), 0, type)));
}

// No application object is created, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestScreen)
#include "tst_screen.moc"
