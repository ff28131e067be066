/*
 * Checks the entry rules of the number fields, sign fields and submissions without any window, as
 * tables of inputs and expected results. Qt Test runs each test slot once per row that its partner
 * ending in _data has filled in, and the slot fetches the columns by name. Rows name a field by
 * its control, which field() turns into a Field. The submission and Tab rows state just what
 * differs from a full set of valid texts, and textsWith() hands the merged set over as a lookup
 * function. No state is carried from one row to the next, so rows can be added or moved freely.
 */
#include "entry/fieldrules.h"
#include "entry/fields.h"
#include "entry/submission.h"
#include "entry/tabring.h"
#include "entry/wholenumber.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <climits>
#include <initializer_list>

using namespace hp;

namespace {

// The ints let a row write frame bytes such as 250 as they are; a braced list of char would reject
// that as narrowing where char is signed. The cast keeps the low eight bits, so values belong in 0
// to 255.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// An unknown name is a mistake in a row, not a result to report, so qFatal ends the whole run at
// once. Callers therefore need no check of an empty optional.
Field field(const QString &control)
{
    const std::optional<Field> f = fieldByControl(control);
    if (!f)
        qFatal("no field named %s", qPrintable(control));
    return *f;
}

// Texts of all 28 fields that every submission and Tab check accepts.
QMap<QString, QString> validTexts()
{
    // The values satisfy the stricter of the two sets of checks where they differ: the name has 8
    // characters, within Tab's limit of 10, and the year 2024 is above the submission's floor. It
    // is also a leap year, so 29 February rows need no year of their own. "042" and "1234" have
    // the exact lengths the catalogue fields demand.
    return {
        {"textBox28", "5"}, {"textBox1", "35"}, {"textBox2", "17"}, {"textBox3", "S"},
        {"textBox4", "5"}, {"textBox5", "23"}, {"textBox6", "28"},
        {"textBox27", "1234"}, {"textBox29", "042"},
        {"textBox9", "2024"}, {"textBox10", "3"}, {"textBox11", "15"},
        {"textBox12", "21"}, {"textBox13", "30"}, {"textBox14", "5"},
        {"textBox8", "Backyard"}, {"textBox15", "W"}, {"textBox16", "5"}, {"textBox17", "0"},
        {"textBox18", "W"}, {"textBox19", "71"}, {"textBox20", "3"}, {"textBox21", "42"},
        {"textBox22", "N"}, {"textBox23", "42"}, {"textBox24", "21"}, {"textBox25", "30"},
        {"textBox26", "15"},
    };
}

// Overrides are "control=text"; "control=@" stands for the field's placeholder.
FieldTexts textsWith(const QStringList &overrides)
{
    // Each call starts from a fresh set, so an override in one row can't leak into another.
    QMap<QString, QString> map = validTexts();
    for (const QString &o : overrides) {
        // The split is at the first equals sign, so every override must have one. Nothing after it
        // means an emptied field: "textBox2=" gives the text "".
        const int eq = int(o.indexOf(u'='));
        const QString control = o.left(eq);
        QString text = o.mid(eq + 1);
        // The placeholder comes from the field table, so these rows follow if the table's text
        // changes. A field holding a literal "@" can't be expressed.
        if (text == QLatin1String("@"))
            text = QLatin1String(fieldSpec(field(control)).placeholder);
        // Assigning replaces the valid text; if a control is named twice, the later override wins.
        map[control] = text;
    }
    // The map is captured by value because the function outlives this call; a reference would
    // dangle. A control absent from the map reads as an empty text.
    return [map](Field f) { return map.value(QLatin1String(fieldSpec(f).control)); };
}

// First line of the message when values were readable but out of range. Unreadable numbers,
// catalogue faults and a bad time zone are expected without it.
const QString Header = QStringLiteral("Please remove following Data Error(s)\r\n");

// The location frame laid out by hand, to hold the submission against.
QByteArray locationBytes(const QByteArray &name14, int tz, int lonEast, int lonD, int lonM,
                         int lonS, int latSouth, int latD, int latM, int latS, int horizon)
{
    // name14 must already be 14 bytes long, since nothing here pads or cuts it. With the three
    // leading bytes and the 13 after the name, the frame is 30 bytes. The zero after each side
    // byte is fixed and doesn't come from a field.
    return bytes({250, 66, 51}) + name14
        + bytes({tz, lonEast, 0, lonD, lonM, lonS, latSouth, 0, latD, latM, latS, horizon, 251});
}

} // namespace

// Qt Test finds the slots through the meta-object and pairs each X with X_data by name, so both
// must be renamed together. A slot without a partner runs once.
class TestEntryLogic : public QObject {
    Q_OBJECT

private slots:
    void fieldTableIsConsistent();
    void fieldPlaces_data();
    void fieldPlaces();

    void wholeNumber_data();
    void wholeNumber();
    void unsignedWholeNumber_data();
    void unsignedWholeNumber();

    void textChange_data();
    void textChange();
    void step_data();
    void step();
    void steppedTextReadsBackInRange();
    void keyFilter_data();
    void keyFilter();

    void timeZoneCode_data();
    void timeZoneCode();
    void submit_data();
    void submit();

    void tab_data();
    void tab();
    void tabRingVisitsPanelInOrder_data();
    void tabRingVisitsPanelInOrder();
};

void TestEntryLogic::fieldTableIsConsistent()
{
    // The loops below rely on the table having FieldCount entries. The sets collect names as they
    // go, and their sizes are judged after the loop.
    const auto &table = fieldTable();
    QSet<QString> controls, groups, buttons;
    QSet<int> ownedSlots;
    for (int i = 0; i < FieldCount; ++i) {
        const FieldSpec &s = table[std::size_t(i)];
        // A field's role doubles as its position in the table, so inserting or moving an entry
        // without changing the enumeration fails here.
        QCOMPARE(int(s.role), i);
        // Looking a control up by name must lead back to the same entry; two entries with one
        // control name would break this for one of them.
        QCOMPARE(fieldByControl(QLatin1String(s.control)), std::optional<Field>(s.role));
        controls.insert(QLatin1String(s.control));
        groups.insert(QLatin1String(s.group));
        // The pointer is tested before the first character, so a null placeholder fails the check
        // instead of crashing it.
        QVERIFY(s.placeholder && *s.placeholder);
        if (s.takesNumber()) {
            QVERIFY2(s.slot >= 0 && s.slot < SlotCount, s.control);
            // Two fields with the same slot would overwrite each other's stored number.
            QVERIFY2(!ownedSlots.contains(s.slot), s.control);
            ownedSlots.insert(s.slot);
            QVERIFY(s.ignoredShort);
            // Together these two checks demand a true prefix: shorter than the placeholder and
            // equal to its start, as "H" is to "HH" or "DD" to "DDD". It is what remains after
            // deleting from the end of the placeholder.
            QVERIFY(QLatin1String(s.placeholder).startsWith(QLatin1String(s.ignoredShort)));
            QVERIFY(qstrlen(s.ignoredShort) < qstrlen(s.placeholder));
        } else {
            // Fields that take no number must say so with -1, so that slot 0 is not claimed by
            // accident.
            QCOMPARE(s.slot, -1);
        }
        if (s.kind == FieldKind::Sign) {
            // Since the placeholder holds both letters, as "N/S" does, it passes any check that
            // merely looks for one of them. The Tab and submission rows with an untouched sign
            // depend on this.
            QVERIFY(QString(s.placeholder).contains(s.letterA));
            QVERIFY(QString(s.placeholder).contains(s.letterB));
        }
        if (s.kind == FieldKind::Text) {
            // A text field has nothing to step, so both button names must be null. The other kinds
            // have their two buttons collected instead.
            QVERIFY(!s.upButton && !s.downButton);
        } else {
            buttons.insert(QLatin1String(s.upButton));
            buttons.insert(QLatin1String(s.downButton));
        }
    }
    // A duplicate would have collapsed in the set and left it smaller than the number of fields.
    QCOMPARE(controls.size(), FieldCount);
    QCOMPARE(groups.size(), FieldCount);
    // 28 fields less the one text field leave 27, and two buttons each make 54. A button shared by
    // two fields would give a smaller set.
    QCOMPARE(buttons.size(), 54);
    const QSet<int> unowned{3, 13, 16, 20, 27, 28, 29};
    // The comparison works in both directions: a listed slot that gains an owner fails, and so
    // does an unlisted slot that has lost its own. Giving a field a new slot means updating the
    // list.
    for (int i = 0; i < SlotCount; ++i)
        QCOMPARE(ownedSlots.contains(i), !unowned.contains(i));
    // The textBox numbers run from 1 to 29 with 7 left out. A name outside the table, buttons
    // included, must give an empty optional and not some default field.
    QCOMPARE(fieldByControl(QStringLiteral("textBox7")), std::nullopt);
    QCOMPARE(fieldByControl(QStringLiteral("button21")), std::nullopt);
}

void TestEntryLogic::fieldPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("group");
    QTest::addColumn<QPoint>("box");
    QTest::newRow("RA hours") << "textBox28" << QPoint(84, 32) << QPoint(9, 10);
    QTest::newRow("DEC seconds") << "textBox6" << QPoint(386, 80) << QPoint(9, 10);
    // The "off place" rows have boxes that differ by a few pixels from the (9, 10) of the RA, DEC,
    // latitude and horizon rows. Evening them out in the table would fail here.
    QTest::newRow("day, off place") << "textBox11" << QPoint(289, 31) << QPoint(4, 9);
    QTest::newRow("hours, off place") << "textBox12" << QPoint(80, 84) << QPoint(5, 10);
    QTest::newRow("minutes, off place") << "textBox13" << QPoint(188, 84) << QPoint(5, 11);
    QTest::newRow("seconds, off place") << "textBox14" << QPoint(289, 84) << QPoint(6, 11);
    QTest::newRow("location name") << "textBox8" << QPoint(135, 10) << QPoint(3, 10);
    QTest::newRow("latitude side") << "textBox22" << QPoint(136, 148) << QPoint(9, 10);
    QTest::newRow("horizon") << "textBox26" << QPoint(136, 202) << QPoint(9, 10);
}

void TestEntryLogic::fieldPlaces()
{
    QFETCH(QString, control);
    QFETCH(QPoint, group);
    QFETCH(QPoint, box);
    const FieldSpec &s = fieldSpec(field(control));
    // Comparing points instead of single numbers makes a failure print both coordinates at once.
    QCOMPARE(QPoint(s.groupX, s.groupY), group);
    QCOMPARE(QPoint(s.boxX, s.boxY), box);
}

void TestEntryLogic::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    // Two different failures are told apart throughout: text that is no whole number, and a whole
    // number that doesn't fit in an int.
    const QString format = NotAWholeNumber, range = OutsideSignedRange;
    QTest::newRow("plain") << "7" << true << 7 << "";
    // Blanks on either side, tabs and line ends included, are skipped, and a leading plus is
    // accepted.
    QTest::newRow("blanks around") << "\t +42 \r\n" << true << 42 << "";
    QTest::newRow("leading zeros") << "0099" << true << 99 << "";
    QTest::newRow("negative") << "-1" << true << -1 << "";
    QTest::newRow("largest") << "2147483647" << true << INT_MAX << "";
    // The magnitude 2147483648 is one more than INT_MAX, so a reader that builds a positive int
    // and then negates it would wrongly refuse this text.
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN << "";
    QTest::newRow("one too large") << "2147483648" << false << 0 << range;
    QTest::newRow("one too small") << "-2147483649" << false << 0 << range;
    // Thirty digits overflow 64 bits as well, so the reader can't just widen the sum and compare
    // at the end; it has to notice the overflow while reading.
    QTest::newRow("far too large") << "123456789012345678901234567890" << false << 0 << range;
    QTest::newRow("empty") << "" << false << 0 << format;
    QTest::newRow("blanks only") << "   " << false << 0 << format;
    QTest::newRow("placeholder") << "HH" << false << 0 << format;
    QTest::newRow("lone sign") << "-" << false << 0 << format;
    QTest::newRow("two signs") << "+-1" << false << 0 << format;
    // Blanks are skipped around the number but not between the sign and its digits.
    QTest::newRow("blank after sign") << "- 1" << false << 0 << format;
    QTest::newRow("blank inside") << "1 2" << false << 0 << format;
    QTest::newRow("decimal point") << "1.5" << false << 0 << format;
    QTest::newRow("trailing sign") << "5-" << false << 0 << format;
    // The 21 digits are already too large, yet the letter after them decides: the format error
    // wins. The reader must therefore go on to the end of the text before reporting a range error.
    QTest::newRow("long with letter") << "123456789012345678901x" << false << 0 << format;
    // U+0663 is a digit to Unicode, and QChar::isDigit() would accept it. Only 0 to 9 may count.
    QTest::newRow("non-ASCII digit") << QString(QChar(0x0663)) << false << 0 << format;
}

void TestEntryLogic::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QString, error);
    const WholeNumber n = readWholeNumber(text);
    QCOMPARE(n.ok, ok);
    // On failure the value is not compared; the 0 in those rows just fills the column.
    if (ok)
        QCOMPARE(n.value, value);
    // Checked on success too, where the error must be empty.
    QCOMPARE(n.error, error);
}

void TestEntryLogic::unsignedWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    // The range message differs from the signed reader's, as does the range: 0 to 4294967295,
    // returned in the bits of an int.
    const QString format = NotAWholeNumber, range = OutsideUnsignedRange;
    QTest::newRow("plain") << " 42 " << true << 42 << "";
    QTest::newRow("plus") << "+5" << true << 5 << "";
    // A minus sign is not refused as such: "-0" is zero and in range, while "-1" below is a range
    // error and not a format error.
    QTest::newRow("minus zero") << "-0" << true << 0 << "";
    // 2147483648 fits in 32 unsigned bits; the same bits read as an int are INT_MIN. Likewise
    // 4294967295 comes back as -1, so a good result may be negative.
    QTest::newRow("2^31 turns negative") << "2147483648" << true << INT_MIN << "";
    QTest::newRow("2^32-1 is -1") << "4294967295" << true << -1 << "";
    QTest::newRow("2^32") << "4294967296" << false << 0 << range;
    QTest::newRow("negative") << "-1" << false << 0 << range;
    QTest::newRow("lone sign") << "+" << false << 0 << format;
    QTest::newRow("letter") << "7x" << false << 0 << format;
}

void TestEntryLogic::unsignedWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QString, error);
    const WholeNumber n = readUnsignedWholeNumber(text);
    QCOMPARE(n.ok, ok);
    if (ok)
        QCOMPARE(n.value, value);
    QCOMPARE(n.error, error);
}

void TestEntryLogic::textChange_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");
    // Copied to int because the outcome column is an int, which Qt Test can store and print
    // without registering the enumeration.
    const int ignored = TextChange::Ignored, stored = TextChange::Stored, error = TextChange::Error;
    const QString format = NotAWholeNumber, range = OutsideUnsignedRange;
    QTest::newRow("empty") << "textBox28" << "" << ignored << 0 << "";
    QTest::newRow("placeholder") << "textBox28" << "HH" << ignored << 0 << "";
    // Besides the empty text and the full placeholder, one shortened placeholder per field is
    // ignored.
    QTest::newRow("short placeholder") << "textBox28" << "H" << ignored << 0 << "";
    // A placeholder is excused in its own field only; "MM" in an hours field is just a text that
    // is no number.
    QTest::newRow("other field's placeholder") << "textBox28" << "MM" << error << 0 << format;
    QTest::newRow("typed 42") << "textBox1" << "42" << stored << 42 << "";
    // Hours end at 23, but a change of text checks only that a number can be read. The range is
    // judged later, by Tab or by the submission.
    QTest::newRow("out of range is kept") << "textBox28" << "99" << stored << 99 << "";
    QTest::newRow("7x") << "textBox1" << "7x" << error << 0 << format;
    QTest::newRow("lone sign") << "textBox5" << "-" << error << 0 << format;
    QTest::newRow("negative") << "textBox5" << "-3" << error << 0 << range;
    // The slot is a signed int, so this typed text leaves -1 in it. The step rows with negative
    // slots start from such values.
    QTest::newRow("2^32-1") << "textBox5" << "4294967295" << stored << -1 << "";
    QTest::newRow("2^32") << "textBox5" << "4294967296" << error << 0 << range;
    QTest::newRow("DDD ignored") << "textBox19" << "DDD" << ignored << 0 << "";
    QTest::newRow("DD ignored") << "textBox19" << "DD" << ignored << 0 << "";
    // Not every prefix of the placeholder is excused: for "DDD" the short form is "DD", and a
    // single "D" is an error. "N" in the 3-digit field behaves the same way.
    QTest::newRow("D not ignored") << "textBox19" << "D" << error << 0 << format;
    QTest::newRow("NNN on 4-digit") << "textBox27" << "NNN" << ignored << 0 << "";
    QTest::newRow("leading zeros") << "textBox27" << "0042" << stored << 42 << "";
    QTest::newRow("NN on 3-digit") << "textBox29" << "NN" << ignored << 0 << "";
    QTest::newRow("N on 3-digit") << "textBox29" << "N" << error << 0 << format;
    QTest::newRow("Y") << "textBox9" << "Y" << ignored << 0 << "";
    QTest::newRow("time-zone minutes") << "textBox17" << "30" << stored << 30 << "";
    // Sign and name fields have no number rule, so any text is ignored, even "12" in the name,
    // which would read as a number.
    QTest::newRow("sign: no rule") << "textBox3" << "x" << ignored << 0 << "";
    QTest::newRow("name: no rule") << "textBox8" << "12" << ignored << 0 << "";
}

void TestEntryLogic::textChange()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(int, slot);
    QFETCH(QString, message);
    const TextChange c = textChanged(field(control), text);
    QCOMPARE(int(c.outcome), outcome);
    // The slot value has a meaning only when a number was stored, so it is left out of the
    // comparison otherwise.
    if (outcome == TextChange::Stored)
        QCOMPARE(c.slotValue, slot);
    QCOMPARE(c.message, message);
}

void TestEntryLogic::step_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("up");
    // The slot is the last number stored, the text what the box shows now. Numeric fields step
    // from the slot; sign fields and the time-zone minutes have rows that turn on the text.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Fresh fields: placeholder shown, slot 0.
    QTest::newRow("RA hours fresh up") << "textBox28" << true << 0 << "HH" << "1";
    // 0 - 1 would be -1, which is raised to the field's floor of 0.
    QTest::newRow("RA hours fresh down") << "textBox28" << false << 0 << "HH" << "0";
    QTest::newRow("RA hours 23 up") << "textBox28" << true << 23 << "23" << "23";
    // Emptying a box is ignored by the text rule, so the slot still holds 42 and the step gives
    // 43.
    QTest::newRow("RA minutes 42 up, emptied") << "textBox1" << true << 42 << "" << "43";
    QTest::newRow("DEC degrees 45 down") << "textBox4" << false << 45 << "45" << "44";
    QTest::newRow("longitude 180 up") << "textBox19" << true << 180 << "180" << "180";
    QTest::newRow("latitude 90 up") << "textBox23" << true << 90 << "90" << "90";
    QTest::newRow("3-digit fresh up") << "textBox29" << true << 0 << "NNN" << "001";
    // 0 - 1 is raised to the floor of 1 and padded to three digits. The 4-digit field has a floor
    // of 0, so its fresh down step gives "0000".
    QTest::newRow("3-digit fresh down") << "textBox29" << false << 0 << "NNN" << "001";
    // The number of zeros shrinks as the value grows, so 9 to 10 and 99 to 100 are tried on both
    // sides of each change in width.
    QTest::newRow("3-digit 9 up") << "textBox29" << true << 9 << "009" << "010";
    QTest::newRow("3-digit 99 up") << "textBox29" << true << 99 << "099" << "100";
    QTest::newRow("3-digit 110 up") << "textBox29" << true << 110 << "110" << "110";
    QTest::newRow("4-digit fresh up") << "textBox27" << true << 0 << "NNNN" << "0001";
    QTest::newRow("4-digit fresh down") << "textBox27" << false << 0 << "NNNN" << "0000";
    QTest::newRow("4-digit 99 up") << "textBox27" << true << 99 << "0099" << "0100";
    QTest::newRow("4-digit 999 up") << "textBox27" << true << 999 << "0999" << "1000";
    QTest::newRow("4-digit 9999 up") << "textBox27" << true << 9999 << "9999" << "9999";
    QTest::newRow("month fresh down") << "textBox10" << false << 0 << "MM" << "1";
    QTest::newRow("month 12 up") << "textBox10" << true << 12 << "12" << "12";
    // The day goes down to 0, unlike the month, whose floor is 1.
    QTest::newRow("day 0 down") << "textBox11" << false << 0 << "0" << "0";
    QTest::newRow("day 31 up") << "textBox11" << true << 31 << "31" << "31";
    // 0 + 1 = 1 lies far below the floor, so the year jumps straight to 2020, as it does on a down
    // step.
    QTest::newRow("year fresh up") << "textBox9" << true << 0 << "YYYY" << "2020";
    QTest::newRow("year fresh down") << "textBox9" << false << 0 << "YYYY" << "2020";
    QTest::newRow("year 2020 up") << "textBox9" << true << 2020 << "2020" << "2021";
    QTest::newRow("year 2020 down") << "textBox9" << false << 2020 << "2020" << "2020";
    QTest::newRow("year 2030 down") << "textBox9" << false << 2030 << "2030" << "2029";
    QTest::newRow("year 9999 up: no bound") << "textBox9" << true << 9999 << "9999" << "10000";
    // Adding 1 to INT_MAX would overflow a signed int, so the year has to stay where it is.
    QTest::newRow("year at the slot's top") << "textBox9" << true << INT_MAX << "" << "2147483647";
    QTest::newRow("tz hours fresh down") << "textBox16" << false << 0 << "HH" << "1";
    QTest::newRow("tz hours fresh up") << "textBox16" << true << 0 << "HH" << "1";
    QTest::newRow("tz hours 12 up") << "textBox16" << true << 12 << "12" << "12";
    // The minutes have two values, 0 and 30, and either button swaps them. The direction matters
    // when the placeholder is shown: up gives 0 and down gives 30.
    QTest::newRow("tz minutes MM up") << "textBox17" << true << 0 << "MM" << "0";
    QTest::newRow("tz minutes MM down") << "textBox17" << false << 0 << "MM" << "30";
    QTest::newRow("tz minutes 0 up") << "textBox17" << true << 0 << "0" << "30";
    QTest::newRow("tz minutes 0 down") << "textBox17" << false << 0 << "0" << "30";
    QTest::newRow("tz minutes 30 up") << "textBox17" << true << 30 << "30" << "0";
    QTest::newRow("tz minutes 30 down") << "textBox17" << false << 30 << "30" << "0";
    QTest::newRow("tz minutes look at text") << "textBox17" << true << 30 << "" << "0";
    // Slots filled from typed values outside the range.
    QTest::newRow("2^32-1 then up") << "textBox5" << true << -1 << "4294967295" << "0";
    // An up step just adds 1 and is not raised to the floor, so -6 becomes "-5".
    QTest::newRow("2^32-6 then up") << "textBox5" << true << -6 << "" << "-5";
    QTest::newRow("RA minutes 2^32-2 then up") << "textBox1" << true << -2 << "4294967294" << "-1";
    QTest::newRow("month 2^32-1 then up") << "textBox10" << true << -1 << "4294967295" << "0";
    // -1 + 1 = 0 is shown as "000", one below the floor that a down step would enforce.
    QTest::newRow("3-digit 2^32-1 then up") << "textBox29" << true << -1 << "" << "000";
    QTest::newRow("tz hours 2^32-1 then up") << "textBox16" << true << -1 << "" << "0";
    QTest::newRow("2^31 then up") << "textBox28" << true << INT_MIN << "" << "-2147483647";
    // The padding goes by value and not by length: -4 is less than 10, so it gets two zeros in
    // front, minus sign and all. In the 4-digit field -199 gets three in the same way.
    QTest::newRow("3-digit 2^32-5 then up") << "textBox29" << true << -5 << "" << "00-4";
    QTest::newRow("4-digit 2^32-200 then up") << "textBox27" << true << -200 << "" << "000-199";
    QTest::newRow("year 2^32-1 then up: raised") << "textBox9" << true << -1 << "" << "2020";
    // Subtracting 1 from INT_MIN would overflow; the expected result is the floor of 0.
    QTest::newRow("2^31 then down") << "textBox28" << false << INT_MIN << "" << "0";
    // An up step is held to the upper limit, so even INT_MAX comes back as 23 and doesn't
    // overflow.
    QTest::newRow("2^31-1 then up") << "textBox28" << true << INT_MAX << "" << "23";
    // A down step is not held to the upper limit: 100 gives 99, although hours end at 23.
    QTest::newRow("typed 100 then down") << "textBox28" << false << 100 << "" << "99";
    // Sign fields swap, or write their own letter.
    QTest::newRow("DEC N/S up") << "textBox3" << true << 0 << "N/S" << "N";
    // With neither letter alone in the box, each button writes its own: up N, down S. Once a
    // letter is shown, either button swaps it for the other.
    QTest::newRow("DEC N/S down") << "textBox3" << false << 0 << "N/S" << "S";
    QTest::newRow("DEC N down") << "textBox3" << false << 0 << "N" << "S";
    QTest::newRow("DEC S down") << "textBox3" << false << 0 << "S" << "N";
    // A small n is not taken for N, so this is no swap; the up button writes its own letter.
    QTest::newRow("DEC small n up") << "textBox3" << true << 0 << "n" << "N";
    // The latitude buttons have the letters the other way round from the DEC sign: up writes S and
    // down writes N.
    QTest::newRow("latitude N/S up") << "textBox22" << true << 0 << "N/S" << "S";
    QTest::newRow("latitude N/S down") << "textBox22" << false << 0 << "N/S" << "N";
    QTest::newRow("latitude N up") << "textBox22" << true << 0 << "N" << "S";
    QTest::newRow("time zone E up") << "textBox15" << true << 0 << "E" << "W";
    QTest::newRow("time zone empty down") << "textBox15" << false << 0 << "" << "W";
    QTest::newRow("longitude E down") << "textBox18" << false << 0 << "E" << "W";
    QTest::newRow("longitude W up") << "textBox18" << true << 0 << "W" << "E";
    QTest::newRow("longitude E/W up") << "textBox18" << true << 0 << "E/W" << "E";
    // The name has no buttons, and a step must hand its text back untouched.
    QTest::newRow("name unchanged") << "textBox8" << true << 0 << "Home" << "Home";
}

void TestEntryLogic::step()
{
    QFETCH(QString, control);
    QFETCH(bool, up);
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(stepText(field(control), up, slot, text), expected);
}

// Whatever the slot holds, a stepped text parses back through the field's own rule to a value
// in its range, so a spinner causes no error message; the one way out is an up step from a slot
// more than one below the range, which only adds 1 (the year raises it to its floor instead).
void TestEntryLogic::steppedTextReadsBackInRange()
{
    // The values lie on and beside the places where behaviour changes: the ends of int, zero, the
    // growth in width at 10 and 100, and the year's floor of 2020.
    const int startSlots[] = {INT_MIN, -6, -1, 0, 1, 9, 10, 29, 30, 99, 100, 2019, 2020, 9999, INT_MAX};
    for (const FieldSpec &s : fieldTable()) {
        if (s.kind != FieldKind::Numeric)
            continue;
        for (int slot : startSlots) {
            for (bool up : {true, false}) {
                // The empty text shows that a numeric step depends on the slot alone.
                const QString text = stepText(s.role, up, slot, QString());
                const TextChange c = textChanged(s.role, text);
                // Names the field, start value, direction and result in a failure; within these
                // nested loops the line number alone wouldn't tell which case failed.
                const QByteArray where = QByteArray(s.control) + ' ' + QByteArray::number(slot)
                    + (up ? " up -> " : " down -> ") + text.toUtf8();
                // A negative upper limit stands for none, which singles out the year. The sum is
                // taken in 64 bits because the list contains INT_MAX, and adding 1 to it as an int
                // would overflow.
                if (up && s.upper >= 0 && std::int64_t(slot) + 1 < s.lower) {
                    // Here slot + 1 is below the field's lower limit, so it can't overflow. A
                    // month at -1 steps to 0, which is readable and stored though out of range; at
                    // -6 it steps to -5, which the unsigned rule refuses.
                    if (slot + 1 >= 0)
                        QVERIFY2(c.outcome == TextChange::Stored && c.slotValue == slot + 1, where);
                    else
                        QVERIFY2(c.outcome == TextChange::Error, where);
                    continue;
                }
                QVERIFY2(c.outcome == TextChange::Stored, where);
                QVERIFY2(c.slotValue >= s.lower, where);
                // The upper limit is promised only for a start at or below it: a down step from
                // 100 in the hours field gives 99.
                if (s.upper >= 0 && slot <= s.upper)
                    QVERIFY2(c.slotValue <= s.upper, where);
                // The fixed width holds for values up to the limit. A larger start value, stepped
                // down, may need more digits.
                if (c.slotValue <= s.upper && s.style == NumberStyle::FourDigits)
                    QVERIFY2(text.size() == 4, where);
                if (c.slotValue <= s.upper && s.style == NumberStyle::ThreeDigits)
                    QVERIFY2(text.size() == 3, where);
            }
        }
    }
}

void TestEntryLogic::keyFilter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("discarded");
    // These four fields drop the letters e, w and q in either case. Other wrong characters, such
    // as x, are let through and left to the text rule.
    for (const char *control : {"textBox28", "textBox27", "textBox29", "textBox9"}) {
        for (char c : {'e', 'E', 'w', 'W', 'q', 'Q'})
            QTest::addRow("%s %c", control, c) << control << QChar(c) << true;
        for (char c : {'5', 'x', 'r', ' ', '-'})
            QTest::addRow("%s %c", control, c) << control << QChar(c) << false;
    }
    // The filter belongs to single fields, not to all number fields: RA minutes lets e through
    // where RA hours drops it.
    QTest::newRow("RA minutes e") << "textBox1" << QChar('e') << false;
    QTest::newRow("name Q") << "textBox8" << QChar('Q') << false;
    QTest::newRow("DEC sign W") << "textBox3" << QChar('W') << false;
}

void TestEntryLogic::keyFilter()
{
    QFETCH(QString, control);
    QFETCH(QChar, typed);
    QFETCH(bool, discarded);
    QCOMPARE(keyFilterDiscards(field(control), typed), discarded);
}

void TestEntryLogic::timeZoneCode_data()
{
    QTest::addColumn<bool>("west");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("code");
    // The code counts half hours, east positive: 5:30 is 5 * 2 + 1 = 11. West is the negative
    // count in one byte, so 5:00 gives 256 - 10 = 246 and 3:30 gives 256 - 7 = 249.
    QTest::newRow("E 1:00") << false << 1 << 0 << 2;
    QTest::newRow("E 5:30") << false << 5 << 30 << 11;
    QTest::newRow("E 12:00") << false << 12 << 0 << 24;
    QTest::newRow("E 12:30") << false << 12 << 30 << 25;
    QTest::newRow("W 1:00") << true << 1 << 0 << 254;
    QTest::newRow("W 3:30") << true << 3 << 30 << 249;
    QTest::newRow("W 5:00") << true << 5 << 0 << 246;
    QTest::newRow("W 12:00") << true << 12 << 0 << 232;
    QTest::newRow("W 12:30") << true << 12 << 30 << 231;
}

void TestEntryLogic::timeZoneCode()
{
    QFETCH(bool, west);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, code);
    // The hp:: is needed because this member function has the same name and would hide the free
    // function.
    QCOMPARE(int(hp::timeZoneCode(west, hours, minutes)), code);
}

void TestEntryLogic::submit_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("message");
    const QString format = NotAWholeNumber, range = OutsideSignedRange;
    // A refused entry must give no frame at all, not a partial one.
    const QByteArray none;
    // The return type is spelled out because a lambda would otherwise return QTestData by value,
    // and the columns have to be streamed into the row that Qt Test keeps.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    // Coordinates.
    const QByteArray coords = bytes({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251});
    row("RA 5 35 17 DEC S 5 23 28") << 3 << QStringList{} << coords << "";
    // The seventh byte is the DEC sign: 0 for N and 1 for S.
    row("DEC N sends 0") << 3 << QStringList{"textBox3=N"}
        << bytes({250, 66, 49, 5, 35, 17, 0, 5, 23, 28, 251}) << "";
    // The untouched "N/S" passes the sign check because it contains a valid letter, and it is sent
    // as 1, the same as S.
    row("DEC N/S sends 1") << 3 << QStringList{"textBox3=@"} << coords << "";
    row("RA minutes with a blank") << 3 << QStringList{"textBox1= 7"}
        << bytes({250, 66, 49, 5, 7, 17, 1, 5, 23, 28, 251}) << "";
    row("edges 0 and 23 59 59 89 59 59") << 3
        << QStringList{"textBox28=23", "textBox1=59", "textBox2=0", "textBox4=89",
                       "textBox5=59", "textBox6=0"}
        << bytes({250, 66, 49, 23, 59, 0, 1, 89, 59, 0, 251}) << "";
    row("RA hours 24") << 3 << QStringList{"textBox28=24"} << none << Header + "RA_h(0 - 23)\r\n";
    // The submission reads signed numbers, so -1 is readable and fails on its range. While typing,
    // the unsigned rule refuses the same text.
    row("RA minutes -1") << 3 << QStringList{"textBox1=-1"} << none << Header + "RA_m(0 - 59)\r\n";
    row("DEC degrees 90") << 3 << QStringList{"textBox4=90"} << none
        << Header + "DEC_d(0 - 89)\r\n";
    // The sign phrase has no line end, so the next phrase follows directly on it. The other
    // phrases here end in CR LF.
    row("small n and DEC 95") << 3 << QStringList{"textBox3=n", "textBox4=95"} << none
        << Header + "DEC sign should be N or S" + "DEC_d(0 - 89)\r\n";
    row("every coordinate wrong") << 3
        << QStringList{"textBox28=24", "textBox1=60", "textBox2=-1", "textBox3=",
                       "textBox4=90", "textBox5=60", "textBox6=99"}
        << none
        << Header + "RA_h(0 - 23)\r\nRA_m(0 - 59)\r\nRA_s(0 - 59)\r\nDEC sign should be N or S"
               "DEC_d(0 - 89)\r\nDEC_m(0 - 59)\r\nDEC_s(0 - 59)\r\n";
    // All numbers are read before any range is checked. One unreadable field gives its own message
    // alone, and the hours of 24 go unmentioned.
    row("empty RA seconds beats RA hours 24") << 3 << QStringList{"textBox28=24", "textBox2="}
        << none << format;
    row("SS beats every check") << 3 << QStringList{"textBox28=24", "textBox2=@", "textBox3=x"}
        << none << format;
    // Both fields are unreadable for different reasons, so the message shows which was read first.
    // This row and the next swap the reasons to fix the order from RA to DEC.
    row("first failure read wins: format") << 3
        << QStringList{"textBox1=x", "textBox6=99999999999"} << none << format;
    row("first failure read wins: range") << 3
        << QStringList{"textBox28=99999999999", "textBox6=x"} << none << range;

    // 4-digit catalogue.
    row("0001") << 4 << QStringList{"textBox27=0001"} << bytes({250, 66, 50, 0, 0, 0, 1, 251})
        << "";
    // Each digit travels as its own byte, so 9999 is 9, 9, 9, 9 and not a binary number.
    row("9999") << 4 << QStringList{"textBox27=9999"} << bytes({250, 66, 50, 9, 9, 9, 9, 251})
        << "";
    row("1234") << 4 << QStringList{} << bytes({250, 66, 50, 1, 2, 3, 4, 251}) << "";
    // Four digits, but the number is below 0001, so the range message appears without the request
    // to enter a number.
    row("0000") << 4 << QStringList{"textBox27=0000"} << none
        << "Catalog number must be 4 digits:  0001-9999";
    // The length is checked first, and the message ends with the text as entered, which may be
    // empty.
    row("123 in the 4-digit field") << 4 << QStringList{"textBox27=123"} << none
        << "Please enter catalog number\r\nCatalog number must be 4 digits:  0001-9999\n"
           "you show 123";
    row("empty 4-digit field") << 4 << QStringList{"textBox27="} << none
        << "Please enter catalog number\r\nCatalog number must be 4 digits:  0001-9999\n"
           "you show ";
    row("five characters") << 4 << QStringList{"textBox27=12345"} << none
        << "Please enter catalog number\r\nCatalog number must be 4 digits:  0001-9999\n"
           "you show 12345";
    row("letter among digits") << 4 << QStringList{"textBox27=12a4"} << none << format;
    // Each character must be a digit in itself.
    row("blank among digits") << 4 << QStringList{"textBox27=1 34"} << none << format;
    // "+123" has the right length and would read as 123 in one piece, but the sign is not a digit.
    row("sign and three digits") << 4 << QStringList{"textBox27=+123"} << none << format;
    row("NNNN") << 4 << QStringList{"textBox27=@"} << none << format;

    // 3-digit catalogue.
    row("110") << 9 << QStringList{"textBox29=110"} << bytes({250, 66, 53, 1, 1, 0, 251}) << "";
    row("001") << 9 << QStringList{"textBox29=001"} << bytes({250, 66, 53, 0, 0, 1, 251}) << "";
    row("111") << 9 << QStringList{"textBox29=111"} << none
        << "Catalog number must be 3 digits:  001-110";
    row("000") << 9 << QStringList{"textBox29=000"} << none
        << "Catalog number must be 3 digits:  001-110";
    // A wrong length and a number out of range have different messages, the first naming 001-999
    // and the second 001-110.
    row("two characters") << 9 << QStringList{"textBox29=12"} << none
        << "Please enter catalog number\r\nCatalog number must be 3 digits:  001-999";
    row("four characters") << 9 << QStringList{"textBox29=0012"} << none
        << "Please enter catalog number\r\nCatalog number must be 3 digits:  001-999";
    row("-12") << 9 << QStringList{"textBox29=-12"} << none << format;
    // The number reader would skip the blank and find 12; here the blank fills a digit's place and
    // is refused.
    row("blank and 12") << 9 << QStringList{"textBox29= 12"} << none << format;
    row("NNN") << 9 << QStringList{"textBox29=@"} << none << format;

    // Location.
    const QByteArray backyard = bytes({250, 66, 51, 66, 97, 99, 107, 121, 97, 114, 100, 32, 32,
                                       32, 32, 32, 32, 246, 0, 0, 71, 3, 42, 0, 0, 42, 21, 30,
                                       15, 251});
    row("Backyard") << 7 << QStringList{} << backyard << "";
    // An empty name is sent as 14 blanks. The Tab check is stricter and refuses it.
    row("empty name") << 7 << QStringList{"textBox8="}
        << locationBytes(QByteArray(14, ' '), 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    // The frame has room for 14 characters, and the rest is dropped without a message.
    row("20-letter name is cut") << 7 << QStringList{"textBox8=ABCDEFGHIJKLMNOPQRST"}
        << locationBytes("ABCDEFGHIJKLMN", 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("name placeholder") << 7 << QStringList{"textBox8=@"}
        << locationBytes("Enter Location", 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    // A character outside ASCII becomes one question mark, so the name keeps its width of one byte
    // per character.
    row("non-ASCII letter") << 7 << QStringList{QString::fromUtf8("textBox8=Z\u00fcrich")}
        << locationBytes("Z?rich        ", 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    // This character takes two UTF-16 units in a QString but must give one question mark, not two.
    row("character beyond 16 bits") << 7
        << QStringList{QString::fromUtf8("textBox8=A\U0001F52DB")}
        << locationBytes("A?B           ", 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    // Fifteen such characters are 30 units. Cutting after 14 units would leave 7 characters; the
    // cut must count whole characters and leave 14.
    row("14 wide characters") << 7
        << QStringList{"textBox8=" + QString::fromUtf8("\U0001F52D").repeated(15)}
        << locationBytes(QByteArray(14, '?'), 246, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("time zone E") << 7 << QStringList{"textBox15=E"}
        << locationBytes("Backyard      ", 10, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    // The time-zone sign is not checked on submission: an empty one counts as east and "E/W" as
    // west, with no message for either.
    row("time zone sign empty is east") << 7 << QStringList{"textBox15="}
        << locationBytes("Backyard      ", 10, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("time zone E/W is west") << 7 << QStringList{"textBox15=@"} << backyard << "";
    row("time zone E 5:30") << 7 << QStringList{"textBox15=E", "textBox17=30"}
        << locationBytes("Backyard      ", 11, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("time zone W 3:30") << 7 << QStringList{"textBox16=3", "textBox17=30"}
        << locationBytes("Backyard      ", 249, 0, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("time-zone hours 0") << 7 << QStringList{"textBox16=0"} << none
        << "Time Zone Time Invalid";
    // The time zone is judged before the other fields are even read: the longitude seconds hold
    // their placeholder, yet the format message doesn't appear.
    row("time-zone hours 13, other fields bad") << 7
        << QStringList{"textBox16=13", "textBox19=200", "textBox21=@"} << none
        << "Time Zone Time Invalid";
    row("time-zone minutes 15") << 7 << QStringList{"textBox17=15"} << none
        << "Time Zone Time Invalid";
    row("time-zone hours HH") << 7 << QStringList{"textBox16=@"} << none << format;
    // The submission accepts 180 and 90 themselves, while the Tab check stops at 179 and 89.
    row("180 and 90 are sent") << 7 << QStringList{"textBox19=180", "textBox23=90"}
        << locationBytes("Backyard      ", 246, 0, 180, 3, 42, 0, 90, 21, 30, 15) << "";
    row("longitude E, latitude S") << 7 << QStringList{"textBox18=E", "textBox22=S"}
        << locationBytes("Backyard      ", 246, 1, 71, 3, 42, 1, 42, 21, 30, 15) << "";
    // The longitude byte is 0 for W, and the untouched "E/W" is sent as 1, east.
    row("longitude E/W sends east") << 7 << QStringList{"textBox18=@"}
        << locationBytes("Backyard      ", 246, 1, 71, 3, 42, 0, 42, 21, 30, 15) << "";
    row("horizon 90") << 7 << QStringList{"textBox26=90"} << none
        << Header + "Horison(0 - 89)\r\n";
    row("longitude 200 and small s") << 7 << QStringList{"textBox19=200", "textBox22=s"} << none
        << Header + "Lon Deg (0 - 180)\r\n" + "Lat sign should be N or S";
    // In this message each sign comes after its numbers, while the DEC sign comes before them. The
    // longitude phrase ends in "---" and the latitude one in nothing, so the next phrase joins on
    // the same line.
    row("every location field wrong") << 7
        << QStringList{"textBox18=x", "textBox19=181", "textBox20=60", "textBox21=-1",
                       "textBox22=", "textBox23=91", "textBox24=60", "textBox25=60",
                       "textBox26=-1"}
        << none
        << Header + "Lon Deg (0 - 180)\r\nLon min( 0 - 59)\r\nLon sec(0 - 59)\r\n"
               "Lon sign should be E or W---Lat Deg (0 - 90)\r\nLat min( 0 - 59)\r\n"
               "Lat sec(0 - 59)\r\nLat sign should be N or SHorison(0 - 89)\r\n";
    row("longitude seconds SS") << 7 << QStringList{"textBox21=@", "textBox19=200"} << none
        << format;

    // Date and time.
    row("15 March 2024 21:30:05") << 8 << QStringList{}
        << bytes({250, 66, 52, 15, 3, 7, 232, 21, 30, 5, 251}) << "";
    // The year takes two bytes, high byte first: 2024 = 7 * 256 + 232.
    row("29 Feb 2024") << 8 << QStringList{"textBox11=29", "textBox10=2"}
        << bytes({250, 66, 52, 29, 2, 7, 232, 21, 30, 5, 251}) << "";
    // 2400 is divisible by 400 and so a leap year; 2100 below is divisible by 100 but not by 400
    // and is refused. 2400 = 9 * 256 + 96.
    row("29 Feb 2400") << 8 << QStringList{"textBox11=29", "textBox10=2", "textBox9=2400"}
        << bytes({250, 66, 52, 29, 2, 9, 96, 21, 30, 5, 251}) << "";
    row("29 Feb 2023") << 8 << QStringList{"textBox11=29", "textBox10=2", "textBox9=2023"}
        << none << Header + "Febrary leap year error\r\n";
    row("29 Feb 2100") << 8 << QStringList{"textBox11=29", "textBox10=2", "textBox9=2100"}
        << none << Header + "Febrary leap year error\r\n";
    // The leap year message is kept for the 29th; the 30th is wrong in any year and gives the
    // plain day message.
    row("30 Feb") << 8 << QStringList{"textBox11=30", "textBox10=2"} << none << Header + "Day\r\n";
    row("31 Dec") << 8 << QStringList{"textBox11=31", "textBox10=12"}
        << bytes({250, 66, 52, 31, 12, 7, 232, 21, 30, 5, 251}) << "";
    for (const char *month : {"4", "6", "9", "11"})
        QTest::addRow("31 of month %s", month)
            << 8 << QStringList{"textBox11=31", QStringLiteral("textBox10=%1").arg(month)}
            << none << Header + "Day\r\n";
    // With an unknown month, day 31 is reported as well.
    row("month 13 day 31") << 8 << QStringList{"textBox11=31", "textBox10=13"} << none
        << Header + "Month\r\nDay\r\n";
    // The submission takes years from 2022, although the spinner and the Tab check accept 2020 and
    // 2021.
    row("year 2021") << 8 << QStringList{"textBox9=2021"} << none << Header + "Year\r\n";
    row("year 2022") << 8 << QStringList{"textBox9=2022"}
        << bytes({250, 66, 52, 15, 3, 7, 230, 21, 30, 5, 251}) << "";
    row("hours 24") << 8 << QStringList{"textBox12=24"} << none << Header + "Hour\r\n";
    row("minutes 60") << 8 << QStringList{"textBox13=60"} << none << Header + "Minuts\r\n";
    row("seconds -1") << 8 << QStringList{"textBox14=-1"} << none << Header + "Seconds\r\n";
    // The message follows a fixed order with the year last, whatever order the overrides have.
    row("every date field wrong") << 8
        << QStringList{"textBox10=0", "textBox11=0", "textBox12=25", "textBox13=61",
                       "textBox14=61", "textBox9=2000"}
        << none << Header + "Month\r\nDay\r\nHour\r\nMinuts\r\nSeconds\r\nYear\r\n";
    // 65535 is the largest year that fits in the two bytes, sent as 255, 255.
    row("year 65535 is the last sent") << 8 << QStringList{"textBox9=65535"}
        << bytes({250, 66, 52, 15, 3, 255, 255, 21, 30, 5, 251}) << "";
    row("year 65536 refused") << 8 << QStringList{"textBox9=65536"} << none
        << Header + "Year\r\n";
    row("year 70000 with month 13") << 8 << QStringList{"textBox9=70000", "textBox10=13"} << none
        << Header + "Month\r\nYear\r\n";
    row("YYYY") << 8 << QStringList{"textBox9=@", "textBox10=13"} << none << format;
    // The day is unreadable and the month too large, so the format message proves that the day is
    // read first. The next row shows in the same way that the year is read before the hours.
    row("day read before month") << 8 << QStringList{"textBox11=x", "textBox10=99999999999"}
        << none << format;
    row("year read before hours") << 8 << QStringList{"textBox9=99999999999", "textBox12=x"}
        << none << range;

    // Screens without a submission.
    for (int mode : {0, 1, 2, 5, 6, 10, 11, -1})
        QTest::addRow("mode %d", mode) << mode << QStringList{} << none << "";
}

void TestEntryLogic::submit()
{
    QFETCH(int, mode);
    QFETCH(QStringList, overrides);
    QFETCH(QByteArray, frame);
    QFETCH(QString, message);
    const Submission s = submitEntry(mode, textsWith(overrides));
    // The message is compared before the frame, so an unexpected refusal shows its reason instead
    // of an empty frame.
    QCOMPARE(s.message, message);
    QCOMPARE(s.frame, frame);
}

void TestEntryLogic::tab_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("next");    // empty: no move
    QTest::addColumn<QString>("message"); // empty: no failure
    // One override, for the focused field itself, keeps all other fields valid, so the outcome
    // depends on that field's text alone.
    const auto pass = [](const char *name, int mode, const char *focus, const QString &text,
                         const char *next) {
        QTest::newRow(name) << mode << focus << QStringList{QString(focus) + '=' + text} << next
                            << QString();
    };
    const auto fail = [](const char *name, int mode, const char *focus, const QString &text,
                         const char *message) {
        QTest::newRow(name) << mode << focus << QStringList{QString(focus) + '=' + text}
                            << QString() << message;
    };

    pass("RA hours 23", 3, "textBox28", "23", "textBox1");
    fail("RA hours 24", 3, "textBox28", "24", "RA HH (0 - 23)");
    // Tab gives one message for empty, unreadable and out of range; it doesn't repeat the reader's
    // own error.
    fail("RA hours empty", 3, "textBox28", "", "RA HH (0 - 23)");
    fail("RA hours HH", 3, "textBox28", "HH", "RA HH (0 - 23)");
    fail("RA hours -1", 3, "textBox28", "-1", "RA HH (0 - 23)");
    pass("RA minutes 0", 3, "textBox1", "0", "textBox2");
    fail("RA minutes 60", 3, "textBox1", "60", "RA MM (0 - 59)");
    pass("RA seconds 59", 3, "textBox2", "59", "textBox3");
    fail("RA seconds 60", 3, "textBox2", "60", "RA SS (0 - 59)");
    pass("DEC sign N/S", 3, "textBox3", "N/S", "textBox4");
    // The check looks for the letter anywhere in the text, which is why the untouched "N/S" passes
    // too. Case counts: a small n is refused.
    pass("DEC sign among other text", 3, "textBox3", "xSx", "textBox4");
    fail("DEC sign small n", 3, "textBox3", "n", "Sign should be N or S");
    pass("DEC degrees 89", 3, "textBox4", "89", "textBox5");
    fail("DEC degrees 90", 3, "textBox4", "90", "DEC DD (0 - 89)");
    fail("DEC minutes 60", 3, "textBox5", "60", "DEC MM (0 - 59)");
    // The last field of the ring leads back to the first.
    pass("DEC seconds back to RA hours", 3, "textBox6", "59", "textBox28");
    fail("DEC seconds 60", 3, "textBox6", "60", "DEC SS (0 - 59)");

    pass("name of 10", 7, "textBox8", "ABCDEFGHIJ", "textBox15");
    pass("name of one blank", 7, "textBox8", " ", "textBox15");
    // Ten such characters are 20 UTF-16 units, so the limit of 10 has to count characters.
    pass("name of 10 wide characters", 7, "textBox8",
         QString::fromUtf8("\U0001F52D").repeated(10), "textBox15");
    fail("name of 11", 7, "textBox8", "ABCDEFGHIJK", "Name must not exceeds 10 latters.");
    // The name's own placeholder is 14 characters long, so leaving the field untouched stops Tab,
    // although the submission sends it.
    fail("name of 14", 7, "textBox8", "Enter Location", "Name must not exceeds 10 latters.");
    fail("empty name", 7, "textBox8", "", "Name must not be empty.");
    pass("time-zone sign E/W", 7, "textBox15", "E/W", "textBox16");
    fail("time-zone sign empty", 7, "textBox15", "", "Sign should be E or W");
    fail("time-zone sign small e", 7, "textBox15", "e", "Sign should be E or W");
    pass("time-zone hours 1", 7, "textBox16", "1", "textBox17");
    pass("time-zone hours 12", 7, "textBox16", "12", "textBox17");
    fail("time-zone hours 0", 7, "textBox16", "0", "Invalid Time Zone (1 to 12");
    fail("time-zone hours 13", 7, "textBox16", "13", "Invalid Time Zone (1 to 12");
    fail("time-zone hours letter", 7, "textBox16", "x", "Invalid Time Zone (1 to 12");
    pass("time-zone minutes 0", 7, "textBox17", "0", "textBox18");
    // The text is read as a number and not compared with "30", so the blank does no harm.
    pass("time-zone minutes 30", 7, "textBox17", " 30", "textBox18");
    fail("time-zone minutes empty", 7, "textBox17", "", "Select 0 or 30 min");
    fail("time-zone minutes 15", 7, "textBox17", "15", "Select 0 or 30 min");
    fail("time-zone minutes letter", 7, "textBox17", "x", "Select 0 or 30 min");
    pass("longitude sign W", 7, "textBox18", "W", "textBox19");
    fail("longitude sign N", 7, "textBox18", "N", "Sign should be E or W");
    pass("longitude degrees 179", 7, "textBox19", "179", "textBox20");
    // One less than the submission allows: 180 is refused here but sent there.
    fail("longitude degrees 180", 7, "textBox19", "180", "Lon Deg (0 - 179)");
    fail("longitude minutes 60", 7, "textBox20", "60", "Lon min( 0 - 59)");
    pass("longitude seconds 0", 7, "textBox21", "0", "textBox22");
    fail("longitude seconds 60", 7, "textBox21", "60", "Lon sec( 0 - 59)");
    pass("latitude sign S", 7, "textBox22", "S", "textBox23");
    fail("latitude sign E", 7, "textBox22", "E", "Sign should be N or S");
    pass("latitude degrees 89", 7, "textBox23", "89", "textBox24");
    fail("latitude degrees 90", 7, "textBox23", "90", "Lat Deg (0 - 89)");
    fail("latitude minutes 60", 7, "textBox24", "60", "Lat Min (0 - 59)");
    fail("latitude seconds 60", 7, "textBox25", "60", "Lat Sec (0 - 59)");
    pass("latitude seconds 59", 7, "textBox25", "59", "textBox26");
    pass("horizon back to the name", 7, "textBox26", "89", "textBox8");
    fail("horizon 90", 7, "textBox26", "90", "Horison(0 - 89)");

    pass("year 2020", 8, "textBox9", "2020", "textBox10");
    // Tab sets no upper limit on the year; the submission refuses anything above 65535.
    pass("year with no upper limit", 8, "textBox9", "99999", "textBox10");
    fail("year 2019", 8, "textBox9", "2019", "Year mush be 2020 or greater");
    fail("year YYYY", 8, "textBox9", "YYYY", "Year mush be 2020 or greater");
    pass("month 12", 8, "textBox10", "12", "textBox11");
    fail("month 0", 8, "textBox10", "0", "Month (1 - 12)");
    fail("month 13", 8, "textBox10", "13", "Month (1 - 12)");
    pass("hours 0", 8, "textBox12", "0", "textBox13");
    fail("hours 24", 8, "textBox12", "24", "Hours (0 - 23)");
    fail("minutes 60", 8, "textBox13", "60", "Minuts (0 - 59)");
    fail("seconds 60", 8, "textBox14", "60", "Seconds (0 - 59)");
    pass("seconds back to the year", 8, "textBox14", "59", "textBox9");

    // The day is held against the month and year fields.
    const auto day = [](const char *name, const char *d, const char *m, const char *y,
                        const char *next, const char *message) {
        // Each row gives either the next control or a message and leaves the other empty, which is
        // how tab() knows what to expect.
        QTest::newRow(name) << 8 << "textBox11"
                            << QStringList{QStringLiteral("textBox11=%1").arg(d),
                                           QStringLiteral("textBox10=%1").arg(m),
                                           QStringLiteral("textBox9=%1").arg(y)}
                            << next << message;
    };
    day("29 Feb 2023", "29", "2", "2023", "", "Febrary Days (1 - 28)");
    day("29 Feb 2100", "29", "2", "2100", "", "Febrary Days (1 - 28)");
    day("29 Feb 2024", "29", "2", "2024", "textBox12", "");
    day("29 Feb 2000", "29", "2", "2000", "textBox12", "");
    // February has its own message, whose upper end follows the year: 29 in a leap year and 28
    // otherwise.
    day("30 Feb 2024", "30", "2", "2024", "", "Febrary Days (1 - 29)");
    day("0 Feb 2023", "0", "2", "2023", "", "Febrary Days (1 - 28)");
    day("31 Dec", "31", "12", "2024", "textBox12", "");
    day("32 Jan", "32", "1", "2024", "", "Day (1 - 31)");
    day("31 Nov", "31", "11", "2024", "", "Day (1 - 30)");
    day("30 Nov", "30", "11", "2024", "textBox12", "");
    day("0 Jan", "0", "1", "2024", "", "Day (1 - 31)");
    // For a month outside 1 to 12 no length is known, and a readable day passes, even 99.
    day("any day, month 13", "99", "13", "2024", "textBox12", "");
    // An unreadable month or year fails the check although day 5 fits any month, and the message
    // is the general one for 31 days.
    day("month still MM", "5", "MM", "2024", "", "Day (1 - 31)");
    day("year still YYYY", "5", "1", "YYYY", "", "Day (1 - 31)");
    // The day has to be readable before the month matters, so an empty day fails even with month
    // 13.
    day("day empty, month 13", "", "13", "2024", "", "Day (1 - 31)");

    // Nothing to do: another screen, or the focus off the ring.
    const auto nothing = [](const char *name, int mode, const char *focus) {
        QTest::newRow(name) << mode << focus << QStringList{} << QString() << QString();
    };
    // The catalogue screens have a submission but no Tab ring.
    nothing("4-digit catalogue", 4, "textBox27");
    nothing("3-digit catalogue", 9, "textBox29");
    nothing("menu screen", 2, "textBox28");
    nothing("no screen yet", 0, "textBox28");
    nothing("focus on a button", 3, "");
    // The focused field must belong to the ring of the current mode; a field of another panel
    // causes no move and no message.
    nothing("coordinates mode, location field", 3, "textBox8");
    nothing("location mode, coordinate field", 7, "textBox28");
    nothing("date mode, catalogue field", 8, "textBox27");
}

void TestEntryLogic::tab()
{
    QFETCH(int, mode);
    QFETCH(QString, focus);
    QFETCH(QStringList, overrides);
    QFETCH(QString, next);
    QFETCH(QString, message);
    // An empty name stands for a focus outside the fields. It must not reach field(), which would
    // end the run.
    const std::optional<Field> focused = focus.isEmpty() ? std::nullopt
                                                         : std::optional<Field>(field(focus));
    const TabStep s = tabStep(mode, focused, textsWith(overrides));
    if (!next.isEmpty()) {
        // The outcomes are compared as ints so that a mismatch prints its numbers.
        QCOMPARE(int(s.outcome), int(TabStep::Move));
        QCOMPARE(QLatin1String(fieldSpec(s.next).control), next);
        QCOMPARE(s.message, QString());
    } else if (!message.isEmpty()) {
        QCOMPARE(int(s.outcome), int(TabStep::Fail));
        QCOMPARE(s.message, message);
    } else {
        QCOMPARE(int(s.outcome), int(TabStep::Nothing));
    }
}

void TestEntryLogic::tabRingVisitsPanelInOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("panel");
    // The mode selects the ring and the panel selects the expected fields, so each row ties the
    // two numberings together.
    QTest::newRow("coordinates") << 3 << int(PanelId::Coordinates);
    QTest::newRow("location") << 7 << int(PanelId::Location);
    QTest::newRow("date and time") << 8 << int(PanelId::DateTime);
}

// With valid texts, Tab walks every field of the panel in table order and comes back round.
void TestEntryLogic::tabRingVisitsPanelInOrder()
{
    QFETCH(int, mode);
    QFETCH(int, panel);
    QList<Field> fields;
    for (const FieldSpec &s : fieldTable())
        if (int(s.panel) == panel)
            fields.append(s.role);
    // Every field has to be valid, because a failing check would stop the walk at that field.
    const FieldTexts texts = textsWith({});
    Field at = fields.first();
    // One step per field, the last one included: at i equal to the size the index wraps to 0. With
    // the 7 coordinate fields, the seventh step must lead from the DEC seconds back to the RA
    // hours.
    for (int i = 1; i <= fields.size(); ++i) {
        const TabStep s = tabStep(mode, at, texts);
        QCOMPARE(int(s.outcome), int(TabStep::Move));
        QCOMPARE(s.next, fields[i % fields.size()]);
        at = s.next;
    }
}

// No application object is created, so code tested here must not need an event loop or
// QCoreApplication. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_APPLESS_MAIN(TestEntryLogic)
#include "tst_entrylogic.moc"
