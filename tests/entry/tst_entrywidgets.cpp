// The entry panels through their widgets: typing, spinner buttons, W and the middle soft key, Tab
// and the focus rule, against the bytes that reach the mount and the messages shown.
#include "support/entryexamples.h"
#include "support/formfixture.h"

#include "entry/fields.h"
#include "entry/wholenumber.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

using namespace hp;
using namespace testframes;

namespace {

// Looks up the field's spec by its control name and reads the number the form holds in that slot.
// The lookup is dereferenced unchecked and the slot becomes an unsigned index, so pass the control
// of a known numeric field; spinners() tests slot >= 0 before calling.
int slotOf(const FormFixture &fx, const QString &control)
{
    return fx.form->num()[std::size_t(fieldSpec(*fieldByControl(control)).slot)];
}

// Clicks OK on every real message box as it opens, noting its text.
class BoxAnswerer
{
public:
    QStringList texts;

    // A box waiting for its answer runs an event loop of its own, so a timer polling every 5 ms
    // can still reach it while the call that opened it has not returned. The timer is a member, so
    // the polling ends with the object.
    BoxAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Between boxes no modal widget is active, the cast gives null and the tick does
            // nothing.
            if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << b->text();
                // Relies on the box having an Ok button. The text is noted before the click, as
                // the click closes the box.
                b->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Another program's window taking the activation, and the form getting it back.
bool switchAwayAndBack(QWidget *form)
{
    // A local window: it goes away only on return, after the form has been waited for, so its
    // closing cannot be what hands the activation back.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    // Both halves matter: if the form still counted as active it would never have lost the focus,
    // and a caller's check that the text survived would prove nothing.
    if (!QTest::qWaitForWindowActive(&other) || form->isActiveWindow())
        return false;
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name. Every run builds its own
// FormFixture, so no field text, slot or message passes from row to row. Messages normally gather
// in fx.messages; ownMessageBoxEmpties() alone puts the real box back.
class TestEntryWidgets : public QObject
{
    Q_OBJECT

private slots:
    // An empty frame is what marks a refusal row, and submissions() then reads message; in rows
    // with a frame the message column is left empty and is not looked at.
    void submissions_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("frame");  // written on W and again on the soft key
        QTest::addColumn<QString>("message");   // else shown on W, nothing written

        // The sign travels as a number: S is the 1 between RA seconds 17 and DEC degrees 5.
        QTest::newRow("coordinates RA 5 35 17 DEC S 5 23 28")
            << entry('3') << GoodCoordinates << raw({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251}) << "";
        QTest::newRow("site Backyard") << entry('7') << BackyardFields << Backyard << "";
        // The w has to land in the name as text, while the W pressed after filling submits. The
        // nine letters are expected in the frame with five spaces behind them, 14 characters in
        // all.
        QTest::newRow("a name with w and e") << entry('7') << replaced(BackyardFields, "textBox8=Greenwich")
                                             << withName(Backyard, "Greenwich     ") << "";
        // Typed as year, month, day but sent as day, month, year. The year takes two bytes, high
        // one first: 7 * 256 + 232 = 2024.
        QTest::newRow("15 March 2024 21:30:05")
            << entry('8')
            << QStringList{"textBox9=2024", "textBox10=3", "textBox11=15", "textBox12=21", "textBox13=30", "textBox14=5"}
            << raw({250, 66, 52, 15, 3, 7, 232, 21, 30, 5, 251}) << "";
        // One byte per digit, leading zeros included, so 0001 goes out as 0, 0, 0, 1 and not as
        // one number.
        QTest::newRow("catalogue 0001") << entry('4') << QStringList{"textBox27=0001"}
                                        << raw({250, 66, 50, 0, 0, 0, 1, 251}) << "";
        QTest::newRow("catalogue 110") << entry('9') << QStringList{"textBox29=110"}
                                       << raw({250, 66, 53, 1, 1, 0, 251}) << "";

        QTest::newRow("RA hours 24") << entry('3') << replaced(GoodCoordinates, "textBox28=24")
                                     << QByteArray() << Header + "RA_h(0 - 23)\r\n";
        // The splice puts 24 in RA hours and leaves out the third entry of GoodCoordinates, so
        // that field is never typed. Both a range failure and a conversion failure are then
        // present, and the conversion message is expected alone.
        QTest::newRow("conversion failure first")
            << entry('3') << replaced(GoodCoordinates, "textBox28=24").mid(0, 2) + GoodCoordinates.mid(3)
            << QByteArray() << QString(NotAWholeNumber);
        // Two failures share one message under a single Header. The sign text carries no line end,
        // so the DEC_d line follows it directly.
        QTest::newRow("small n, DEC 95")
            << entry('3') << replaced(replaced(GoodCoordinates, "textBox3=n"), "textBox4=95")
            << QByteArray() << Header + "DEC sign should be N or S" + "DEC_d(0 - 89)\r\n";
        // Unlike the coordinate and date refusals, this text comes without the Header.
        QTest::newRow("time zone 13") << entry('7') << replaced(BackyardFields, "textBox16=13")
                                      << QByteArray() << "Time Zone Time Invalid";
        // Submission draws its own line for the year: 2021 is refused here, though the spinner can
        // show it (see "year 2020 up" in spinners_data).
        QTest::newRow("year 2021")
            << entry('8')
            << QStringList{"textBox9=2021", "textBox10=3", "textBox11=15", "textBox12=21", "textBox13=30", "textBox14=5"}
            << QByteArray() << Header + "Year\r\n";
        // Four digits are not enough; the value must be at least 1. The spinner can still show
        // 0000.
        QTest::newRow("catalogue 0000") << entry('4') << QStringList{"textBox27=0000"} << QByteArray()
                                        << "Catalog number must be 4 digits:  0001-9999";
        QTest::newRow("catalogue 111") << entry('9') << QStringList{"textBox29=111"} << QByteArray()
                                       << "Catalog number must be 3 digits:  001-110";
    }

    // Fills the panel, submits with W, and for an accepted row submits again with the soft key, so
    // both routes are held to the same bytes.
    void submissions()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, frame);
        QFETCH(QString, message);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        QVERIFY(fill(fx, typed));
        // Typing alone must raise no message, otherwise the comparison after W could not tell
        // which step caused it.
        QVERIFY(fx.messages.isEmpty());

        // The key goes to the focused widget, as it would from a user, so it passes through the
        // field's own key handling before it can submit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        if (frame.isEmpty()) {
            QCOMPARE(fx.messages, QStringList{message});
            QCOMPARE(fx.nothingWritten(), QByteArray());
            return;
        }
        QCOMPARE(fx.written(frame.size()), frame);
        // The same frame a second time shows that the first submission left the entered values in
        // place.
        fx.click("btnSelect2");
        QCOMPARE(fx.written(frame.size()), frame);
        // written() was asked for exactly one frame's length each time; this catches bytes sent
        // beyond the two frames.
        QCOMPARE(fx.nothingWritten(), QByteArray());
        QVERIFY(fx.messages.isEmpty());
    }

    // Closes the port with a filled panel, comes back to the panel and submits: the values are
    // good, so the one message expected is the link's own write failure.
    void closedPortShowsWriteFailure()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fill(fx, GoodCoordinates));
        // button4 leads to the setup view, where btnInit closes an open port; button5 then brings
        // the entry panel back, which the visibility check confirms before submitting.
        fx.click("button4");
        fx.click("btnInit"); // closes
        QVERIFY(!fx.form->connection().link().isOpen());
        fx.click("button5");
        QVERIFY(box(fx, "textBox6")->isVisible());

        fx.click("btnSelect2");
        QString closed;
        // The expected text is taken from the closed link itself, so the test follows the link's
        // wording. The check that it is not empty keeps two blank messages from comparing equal.
        QVERIFY(!fx.form->connection().link().write("x", &closed));
        QVERIFY(!closed.isEmpty());
        QCOMPARE(fx.messages, QStringList{closed});
        QCOMPARE(fx.nothingWritten(), QByteArray());
    }

    // Tab checks only the field being left, with shorter texts of its own: "RA HH (0 - 23)" here,
    // "RA_h(0 - 23)" on submission. Expected texts must match the form's character for character,
    // spelling included.
    void tab_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("from");    // Tab pressed here; empty: the last typed field
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<QString>("focusAfter");

        QTest::newRow("RA hours 23 moves on") << entry('3') << QStringList{"textBox28=23"} << "" << "" << "textBox1";
        QTest::newRow("RA hours 24 stays") << entry('3') << QStringList{"textBox28=24"} << "" << "RA HH (0 - 23)" << "textBox28";
        // An untouched field is refused although 0 is in range: having no entry does not count as
        // 0.
        QTest::newRow("RA hours as opened") << entry('3') << QStringList{} << "textBox28" << "RA HH (0 - 23)" << "textBox28";
        QTest::newRow("small n in DEC sign") << entry('3') << QStringList{"textBox3=n"} << "" << "Sign should be N or S" << "textBox3";
        // Tab from the last field of a panel wraps to its first; the horizon row does the same on
        // the site panel.
        QTest::newRow("DEC seconds back to RA hours") << entry('3') << QStringList{"textBox28=5", "textBox6=59"} << "" << "" << "textBox28";
        // Observatory has 11 characters, one too many; the next row's Greenwich! has exactly 10
        // and passes.
        QTest::newRow("name of 11") << entry('7') << QStringList{"textBox8=Observatory"} << "" << "Name must not exceeds 10 latters." << "textBox8";
        QTest::newRow("name of 10") << entry('7') << QStringList{"textBox8=Greenwich!"} << "" << "" << "textBox15";
        QTest::newRow("time-zone minutes 30") << entry('7') << QStringList{"textBox17=30"} << "" << "" << "textBox18";
        QTest::newRow("horizon back to the name") << entry('7') << QStringList{"textBox8=Home", "textBox26=10"} << "" << "" << "textBox8";
        // The day limit depends on the year and month typed before it: 29 fails in February 2023
        // and passes in the leap year 2024.
        QTest::newRow("29 Feb 2023") << entry('8') << QStringList{"textBox9=2023", "textBox10=2", "textBox11=29"} << "" << "Febrary Days (1 - 28)" << "textBox11";
        QTest::newRow("29 Feb 2024") << entry('8') << QStringList{"textBox9=2024", "textBox10=2", "textBox11=29"} << "" << "" << "textBox12";
        // With a single field Tab has nowhere to go, and it makes no check either: 12 is not four
        // digits, yet no message comes and the text stays.
        QTest::newRow("catalogue panel") << entry('4') << QStringList{"textBox27=12"} << "" << "" << "textBox27";
        // Tab on a spinner button neither moves the focus nor checks the field beside it, which
        // holds an out-of-range 99.
        QTest::newRow("on a spinner button") << entry('3') << QStringList{"textBox28=99"} << "button21" << "" << "button21";
    }

    // Puts the focus on the starting widget, presses Tab once and compares message, focus and
    // text. A row whose focusAfter equals its start means "stays".
    void tab()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, typed);
        QFETCH(QString, from);
        QFETCH(QString, message);
        QFETCH(QString, focusAfter);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        QVERIFY(fill(fx, typed));
        // Filling leaves the focus in the last field typed, so most rows need no explicit start.
        QWidget *start = from.isEmpty() ? QApplication::focusWidget() : fx.child<QWidget>(from.toLatin1());
        start->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        // A start that is not a line edit, such as button21, has no text to compare later. In that
        // row next is not a line edit either, hence the null test before the last comparison.
        const QString startText = qobject_cast<QLineEdit *>(start) ? box(fx, start->objectName())->text() : QString();
        auto *next = box(fx, focusAfter);
        const bool moves = focusAfter != start->objectName();
        // Rows whose target field was not typed rely on the text it shows when the panel opens.
        QVERIFY(!moves || !next->text().isEmpty()); // so that emptying shows

        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(fx.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(focusName(), focusAfter);
        // The next field is emptied by its focus gain, a failed one by the return from the box.
        if (moves || !message.isEmpty())
            QCOMPARE(next->text(), QString());
        else if (next)
            QCOMPARE(next->text(), startText);
        QCOMPARE(fx.nothingWritten(), QByteArray());
    }

    // Shift+Tab is the platform's: the focus moves back with no check, whatever the field holds.
    void shiftTabIsNotOurs_data()
    {
        QTest::addColumn<int>("key");
        // Shift+Tab can arrive either as Backtab or as Tab with the Shift modifier, so both forms
        // are tried.
        QTest::newRow("backtab") << int(Qt::Key_Backtab);
        QTest::newRow("shift+tab") << int(Qt::Key_Tab);
    }

    void shiftTabIsNotOurs()
    {
        QFETCH(int, key);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        // 99 is out of range for RA minutes, so a check run by mistake would show a message.
        QVERIFY(fill(fx, {"textBox1=99"}));
        QTest::keyClick(box(fx, "textBox1"), Qt::Key(key), Qt::ShiftModifier);
        QVERIFY(fx.messages.isEmpty());
        // Only leaving the field is tested; where the focus lands is the platform's choice.
        QVERIFY(QApplication::focusWidget() != box(fx, "textBox1"));
        QCOMPARE(box(fx, "textBox1")->text(), QString("99"));
    }

    // Rows marked fresh press the button on an untouched field. Down stops at a floor that differs
    // by field: 0 for RA minutes, 0000 for four digits, 001 for three, 2020 for the year, 1 for
    // the month.
    void spinners_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start"); // typed first; empty: as the panel opened
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot"); // numeric fields only

        QTest::newRow("RA minutes fresh up") << entry('3') << "textBox1" << "" << "button23" << "1" << 1;
        QTest::newRow("RA minutes fresh down") << entry('3') << "textBox1" << "" << "button22" << "0" << 0;
        QTest::newRow("RA minutes 42 down") << entry('3') << "textBox1" << "42" << "button22" << "41" << 41;
        QTest::newRow("RA hours 23 up") << entry('3') << "textBox28" << "23" << "button21" << "23" << 23;
        // The typed 4294967295 is held as -1 in the signed slot, so one step up gives 0.
        QTest::newRow("DEC minutes 2^32-1 up") << entry('3') << "textBox5" << "4294967295" << "button31" << "0" << 0;
        // Sign and side fields hold letters and have no slot; the 0 in the last column only fills
        // the row and is not compared.
        QTest::newRow("DEC sign fresh up") << entry('3') << "textBox3" << "" << "button27" << "N" << 0;
        QTest::newRow("DEC sign S down") << entry('3') << "textBox3" << "S" << "button26" << "N" << 0;
        QTest::newRow("4 digits fresh down") << entry('4') << "textBox27" << "" << "button72" << "0000" << 0;
        // The step works on the number 999, and the result is shown padded to four digits.
        QTest::newRow("4 digits 0999 up") << entry('4') << "textBox27" << "0999" << "button73" << "1000" << 1000;
        QTest::newRow("3 digits fresh down") << entry('9') << "textBox29" << "" << "button70" << "001" << 1;
        QTest::newRow("3 digits 110 up") << entry('9') << "textBox29" << "110" << "button71" << "110" << 110;
        QTest::newRow("year fresh down") << entry('8') << "textBox9" << "" << "button34" << "2020" << 2020;
        QTest::newRow("year 2020 up") << entry('8') << "textBox9" << "2020" << "button35" << "2021" << 2021;
        QTest::newRow("month fresh down") << entry('8') << "textBox10" << "" << "button36" << "1" << 1;
        // Down does not lift a typed 0 to the first valid day; it leaves it where it is.
        QTest::newRow("day 0 down") << entry('8') << "textBox11" << "0" << "button38" << "0" << 0;
        QTest::newRow("time-zone hours fresh down") << entry('7') << "textBox16" << "" << "button48" << "1" << 1;
        // Time-zone minutes move by thirty: down gives 30 on a fresh field and 0 from 30.
        QTest::newRow("time-zone minutes fresh down") << entry('7') << "textBox17" << "" << "button50" << "30" << 30;
        QTest::newRow("time-zone minutes 30 down") << entry('7') << "textBox17" << "30" << "button50" << "0" << 0;
        QTest::newRow("longitude 180 up") << entry('7') << "textBox19" << "180" << "button55" << "180" << 180;
        // With two letters to choose from, the button changes to the other one: up from E gives W,
        // as down from S gives N.
        QTest::newRow("longitude side E up") << entry('7') << "textBox18" << "E" << "button53" << "W" << 0;
        QTest::newRow("latitude side fresh up") << entry('7') << "textBox22" << "" << "button61" << "S" << 0;
    }

    void spinners()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, slot);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        // A fresh row skips the filling altogether, so the field is neither focused nor emptied by
        // the test before the click.
        if (!start.isEmpty())
            QVERIFY(fill(fx, {field + '=' + start}));
        fx.click(button.toLatin1().constData());
        QCOMPARE(box(fx, field)->text(), text);
        // Letter fields have a negative slot, which slotOf() could not use as an index.
        if (fieldSpec(*fieldByControl(field)).slot >= 0)
            QCOMPARE(slotOf(fx, field), slot);
        QVERIFY(fx.messages.isEmpty());
    }

    // A slot typed below the field's range: up adds 1 and shows it, so a text the field's own
    // reading refuses comes with its message and leaves the slot; only the year raises to 2020.
    void spinnerBelowRange_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("messages");

        // 4294967294 is held as -2. Up shows -1, which cannot be read back as an unsigned number:
        // the message comes, the slot stays -2 and the text stays on show.
        QTest::newRow("RA minutes 2^32-2 up") << entry('3') << "textBox1" << "4294967294" << "button23"
                                             << "-1" << -2 << QStringList{OutsideUnsignedRange};
        // Held as -1, so up gives 0. That text reads back without a message, though 0 is no month.
        QTest::newRow("month 2^32-1 up") << entry('8') << "textBox10" << "4294967295" << "button37"
                                         << "0" << 0 << QStringList{};
        QTest::newRow("3 digits 2^32-1 up") << entry('9') << "textBox29" << "4294967295" << "button71"
                                            << "000" << 0 << QStringList{};
        // Here too -1 + 1 gives 0, but the year is then raised to its floor of 2020.
        QTest::newRow("year 2^32-1 up") << entry('8') << "textBox9" << "4294967295" << "button35"
                                        << "2020" << 2020 << QStringList{};
    }

    void spinnerBelowRange()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, slot);
        QFETCH(QStringList, messages);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        QVERIFY(fill(fx, {field + '=' + typed}));
        // The typed number fits in 32 unsigned bits and is accepted silently, so messages compared
        // below come from the click alone.
        QVERIFY(fx.messages.isEmpty());
        fx.click(button.toLatin1().constData());
        QCOMPARE(fx.messages, messages);
        QCOMPARE(slotOf(fx, field), slot);
        QCOMPARE(box(fx, field)->text(), text);
    }

    // Each keystroke runs the rule; a failure shows its message and, when the box closes, the
    // focus rule empties the field while the slot keeps its last good value.
    void textChange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");

        // The 7 is accepted and stored; then 7x fails, so the slot keeps 7 while the field ends up
        // empty.
        QTest::newRow("7 then x") << "textBox1" << "7x" << QStringList{NotAWholeNumber} << 7 << "";
        // RA hours lets an H stand without a message, where the x in RA minutes is refused.
        QTest::newRow("H in RA hours") << "textBox28" << "H" << QStringList{} << 0 << "H";
        QTest::newRow("2^32-1") << "textBox5" << "4294967295" << QStringList{} << -1 << "4294967295";
        // Typed digit by digit: 429496729 still fits and is stored, the tenth digit takes the
        // value past the limit, and the slot keeps the nine-digit number.
        QTest::newRow("2^32") << "textBox5" << "4294967296" << QStringList{OutsideUnsignedRange} << 429496729 << "";
        // The lone minus fails and the field is emptied, so the 5 that follows starts a new text
        // and is read as plain 5.
        QTest::newRow("minus, then 5") << "textBox2" << "-5" << QStringList{NotAWholeNumber} << 5 << "5";
    }

    void textChange()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(int, slot);
        QFETCH(QString, text);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fill(fx, {field + '=' + typed}));
        QCOMPARE(fx.messages, messages);
        QCOMPARE(slotOf(fx, field), slot);
        QCOMPARE(box(fx, field)->text(), text);
    }

    // The four first fields refuse e, w and q however typed; other characters and other fields
    // take them (where a letter then fails the number rule with its message).
    void keyFilter_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");    // the field's text after the key
        QTest::addColumn<QStringList>("messages");

        // The key column is declared int and Qt Test checks the type of each value in a row, so
        // the Qt::Key values are turned into int first.
        const int E = Qt::Key_E, W = Qt::Key_W, Q = Qt::Key_Q;
        QTest::newRow("RA hours Shift+W") << entry('3') << "textBox28" << W << "W" << "" << QStringList{};
        // Shift with caps lock yields a small e, so the filter has to refuse both cases of the
        // letter.
        QTest::newRow("RA hours Shift+E, caps lock") << entry('3') << "textBox28" << E << "e" << "" << QStringList{};
        QTest::newRow("4 digits Shift+Q") << entry('4') << "textBox27" << Q << "Q" << "" << QStringList{};
        QTest::newRow("3 digits Shift+E") << entry('9') << "textBox29" << E << "E" << "" << QStringList{};
        QTest::newRow("year Shift+E") << entry('8') << "textBox9" << E << "E" << "" << QStringList{};
        // The text ends empty here as in the filtered rows; the message is what shows that the A
        // got through and failed the number rule.
        QTest::newRow("year Shift+A is typed") << entry('8') << "textBox9" << int(Qt::Key_A) << "A" << "" << QStringList{NotAWholeNumber};
        QTest::newRow("RA minutes Shift+E is typed") << entry('3') << "textBox1" << E << "E" << "" << QStringList{NotAWholeNumber};
        QTest::newRow("month Shift+W is typed") << entry('8') << "textBox10" << W << "W" << "" << QStringList{NotAWholeNumber};
        // The sign field accepts any letter while typing; N or S is demanded only on Tab or
        // submission.
        QTest::newRow("DEC sign Shift+E is typed") << entry('3') << "textBox3" << E << "E" << "E" << QStringList{};
    }

    void keyFilter()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        // Nothing after the equals sign: no character is typed, so what the field holds afterwards
        // comes from the key under test.
        QVERIFY(fill(fx, {field + '='}));
        // The text is passed explicitly because key and modifier do not settle it, as the caps
        // lock row needs.
        QTest::sendKeyEvent(QTest::Click, box(fx, field), Qt::Key(key), text, Qt::ShiftModifier);
        QCOMPARE(box(fx, field)->text(), typed);
        QCOMPARE(fx.messages, messages);
        // A refused Shift+W must not slip through as a submission either.
        QCOMPARE(fx.nothingWritten(), QByteArray());
    }

    // Focus gained by a click, or by the decoder opening the panel, empties the field; the slot
    // stays, so the spinner goes on from it.
    void focusGainEmpties()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        // textBox2 is typed last and holds the focus, so the click on textBox1 below is a real
        // focus gain.
        QVERIFY(fill(fx, {"textBox28=5", "textBox1=42", "textBox2=7"}));
        QTest::mouseClick(box(fx, "textBox1"), Qt::LeftButton);
        QCOMPARE(box(fx, "textBox1")->text(), QString());
        QCOMPARE(slotOf(fx, "textBox1"), 42);
        // Up counts on from the stored 42, not from the empty text.
        fx.click("button23");
        QCOMPARE(box(fx, "textBox1")->text(), QString("43"));

        // The panel opens again on the same screen: RA hours takes the focus and is emptied.
        QVERIFY(fx.screen(entry('3')));
        QCOMPARE(focusName(), QString("textBox28"));
        QCOMPARE(box(fx, "textBox28")->text(), QString());
        // Opening the panel empties only the field that takes the focus; the others keep their
        // text.
        QCOMPARE(box(fx, "textBox2")->text(), QString("7"));
        // ... also when RA hours had the focus already.
        typeText(box(fx, "textBox28"), "12");
        QVERIFY(fx.screen(entry('3')));
        QCOMPARE(focusName(), QString("textBox28"));
        QCOMPARE(box(fx, "textBox28")->text(), QString());
        QVERIFY(fx.messages.isEmpty());
    }

    // Counterpart of focusGainEmpties(): the focus also comes back when the window is activated
    // again, but that return must not cost the user what was typed.
    void returnFromAnotherProgramKeeps()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('8')));
        QVERIFY(fill(fx, {"textBox10=11"}));
        QVERIFY(switchAwayAndBack(fx.form.get()));
        QCOMPARE(focusName(), QString("textBox10"));
        QCOMPARE(box(fx, "textBox10")->text(), QString("11"));
    }

    // The field's own context menu, closed by Escape or by choosing Copy, keeps the field's text;
    // the next entry screen still empties its first field.
    void contextMenuKeeps_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("Escape") << QString();
        // The action's text holds the mnemonic mark and may be followed by its shortcut, hence the
        // comparison by prefix.
        QTest::newRow("Copy") << "&Copy";
    }

    void contextMenuKeeps()
    {
        QFETCH(QString, choice);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fill(fx, {"textBox28=5", "textBox1=42"}));
        QLineEdit *field = box(fx, "textBox1");
        // Copy needs a selection to act on.
        field->selectAll();
        // A known clipboard content lets the end of the test tell Escape (still "before") from
        // Copy ("42").
        QApplication::clipboard()->setText(QStringLiteral("before"));

        bool answered = false;
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // The menu may still be closing on the next tick; answered keeps it from being
            // answered twice.
            if (!menu || answered)
                return;
            answered = true;
            QAction *copy = nullptr;
            for (QAction *a : menu->actions())
                if (!choice.isEmpty() && a->text().startsWith(choice))
                    copy = a;
            // If Copy is not found the menu is still closed, so the test does not stall on it; the
            // clipboard comparison then fails.
            if (choice.isEmpty() || !copy)
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        });
        answer.start();
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &open);
        // Waits for both the answer and the closed popup, since the menu may outlive the call that
        // opened it.
        QVERIFY(QTest::qWaitFor([&] { return answered && !QApplication::activePopupWidget(); }, 2000));
        answer.stop();
        // The field had its focus back from the menu as the menu closed.
        QCOMPARE(field->text(), QString("42"));
        // Where the platform gave the activation to the menu and not back, do what it would.
        if (!fx.form->isActiveWindow()) {
            fx.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
        }
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QString("42"));
        QCOMPARE(QApplication::clipboard()->text(), choice.isEmpty() ? QString("before") : QString("42"));

        // Keeping the text applies to that one return of the focus: a panel opened afterwards must
        // empty its first field as usual, and textBox1 must still hold 42.
        QVERIFY(fx.screen(entry('3')));
        QCOMPARE(focusName(), QString("textBox28"));
        QCOMPARE(box(fx, "textBox28")->text(), QString());
        QCOMPARE(field->text(), QString("42"));
        QVERIFY(fx.messages.isEmpty());
    }

    // With the real box: when it closes, the field that had the focus is empty; a later switch
    // to another program and back keeps what is typed after.
    void ownMessageBoxEmpties_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // Three ways to a message: a keystroke that fails the number rule, the Tab check and a
        // refused submission.
        QTest::newRow("text change") << QStringList{"textBox1=7"} << int(Qt::Key_X) << "x" << QString(NotAWholeNumber);
        QTest::newRow("Tab check") << QStringList{"textBox28=24"} << int(Qt::Key_Tab) << "\t" << "RA HH (0 - 23)";
        // The message is about RA hours, but the field emptied is the one with the focus, the last
        // entry of GoodCoordinates.
        QTest::newRow("W submission") << replaced(GoodCoordinates, "textBox28=24") << int(Qt::Key_W) << "w"
                                      << Header + "RA_h(0 - 23)\r\n";
    }

    void ownMessageBoxEmpties()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fill(fx, typed));
        // Takes the control name before the equals sign of the last entry, the field where filling
        // leaves the focus.
        QLineEdit *field = box(fx, typed.constLast().section(QLatin1Char('='), 0, 0));
        QCOMPARE(QApplication::focusWidget(), field);

        // Puts the real message box in place of the fixture's recording, so fx.messages takes no
        // part from here on.
        fx.form->showMessage = [&fx](const QString &m) { fx.form->showMessageBox(m); };
        {
            // Must be running before the key is sent: the box opens inside that call and would
            // otherwise wait for an answer for good. The scope ends the polling before the window
            // switching below.
            BoxAnswerer answerer;
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), text, Qt::NoModifier);
            QCOMPARE(answerer.texts, QStringList{message});
        }
        // Checked before any activation is forced, so the emptying is tied to the box closing and
        // not to the step below.
        QCOMPARE(field->text(), QString());
        // Where the platform does not hand the activation back, do what it would.
        if (!fx.form->isActiveWindow()) {
            fx.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
        }
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QString());

        // Emptying after the box must happen once: text typed later has to survive a switch to
        // another window and back.
        typeText(field, "12");
        QVERIFY(switchAwayAndBack(fx.form.get()));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QString("12"));
        QCOMPARE(fx.nothingWritten(), QByteArray());
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestEntryWidgets)
#include "tst_entrywidgets.moc"
