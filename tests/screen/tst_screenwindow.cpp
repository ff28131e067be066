// Screen frames through the pseudo-terminal as they show on the window: display text and
// formatting, soft keys, label14, entry panels and focus, and the status column.
#include "app/displaypacer.h"
#include "look/artwork.h"
#include "support/formfixture.h"

#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace hp;
using namespace testframes;

namespace {

// Left to right as on the form. captions() and softKeysShown() both follow this order, so the
// first caption and the first digit belong to btnSelect1.
const char *const SoftKeys[] = {"btnSelect1", "btnSelect2", "btnSelect3"};

// menuScreen() compares these two with the brushes in the document exactly, so a change of shade
// on the display has to be repeated here.
const QColor HighlightBand(56, 56, 55);
const QColor PlainBand(27, 27, 27);

// Each entry is shorter than 20 characters and is shown padded to 20. With its line break a line
// takes 21 positions, so the lines start at 0, 21, 42 and 63, and the click positions in the tests
// below count on that.
const QStringList MenuLines{"Polar Align", "Set Up Controller", "Object Catalogue", "Utilities"};


// Reads the captions whether or not the keys are shown, so a test can see a caption change on a
// hidden key.
QStringList captions(const FormFixture &fx)
{
    QStringList out;
    for (const char *k : SoftKeys)
        out << fx.child<QPushButton>(k)->text();
    return out;
}

// "101": shown or hidden, left to right.
QString softKeysShown(const FormFixture &fx)
{
    // isVisible() is also false when a parent is hidden. A key hidden along with its view
    // therefore reads as 0, just like one hidden by itself.
    QString out;
    for (const char *k : SoftKeys)
        out += fx.child<QWidget>(k)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

QTextEdit *display(const FormFixture &fx)
{
    return fx.child<QTextEdit>("richTxtRx");
}

// The format of the character at position p, line breaks included: a block's own character
// format is the format of the break that ends the block before it.
QTextCharFormat formatAt(const QTextDocument *doc, int p)
{
    // The length of a block counts its closing break. For "ab\ncd" the first block has position 0
    // and length 3, so p = 2 is the break and its format comes from the next block. The document's
    // final separator has no next block, which is why callers stop at characterCount() - 1.
    const QTextBlock block = doc->findBlock(p);
    if (p == block.position() + block.length() - 1)
        return block.next().charFormat();
    // The cursor constructor takes a non-const document. The cursor is just moved and read here,
    // so the document stays unchanged.
    QTextCursor cursor(const_cast<QTextDocument *>(doc));
    // charFormat() describes the character before the cursor, hence p + 1 to get the one at p.
    cursor.setPosition(p + 1);
    return cursor.charFormat();
}

bool isBold(const QTextCharFormat &f)
{
    // Weights heavier than Bold count as bold too.
    return f.fontWeight() >= QFont::Bold;
}

// Empty when the whole display is in the display's own look: not bold, no band behind it.
QString plainProblems(const QTextEdit *edit)
{
    // Asks whether a background brush is set at all, not which colour it has, so a leftover band
    // counts even if it has the colour of the ground. The answer names the first position that
    // differs.
    const QTextDocument *doc = edit->document();
    for (int p = 0; p < doc->characterCount() - 1; ++p) {
        const QTextCharFormat f = formatAt(doc, p);
        if (isBold(f) || f.hasProperty(QTextFormat::BackgroundBrush))
            return QStringLiteral("formatted at %1").arg(p);
    }
    return {};
}

// The slew picture: the direction noted on the picture box, and the named image itself.
QString pictureProblems(const FormFixture &fx, int expected)
{
    // Indexed by the direction: 0 rest, 1 up, 2 down, 3 right, 4 left. The value in expected is
    // used as the index without a range check, so it must be 0 to 4.
    static const char *const names[] = {"nutral-removebg", "up2", "down2", "right2", "left2"};
    const QLabel *box = fx.child<QLabel>("pictureBox1");
    // An unset property also reads as 0, so for direction 0 it is the image comparison further
    // down that tells whether the right picture is up.
    const QVariant d = box->property("slewDirection");
    if (d.toInt() != expected)
        return QStringLiteral("slew picture %1, expected %2").arg(d.toString()).arg(expected);
    // The reference image is made at the size of the one shown, so the comparison is about the
    // pixels and says nothing about whether that size is right.
    const QImage shown = box->pixmap().toImage();
    if (shown.isNull())
        return QStringLiteral("no slew picture");
    const QString name = QLatin1String(names[expected]);
    if (shown != Artwork::pixmap(name, shown.size()).toImage())
        return QStringLiteral("the slew picture is not %1").arg(name);
    return {};
}

QStringList indicators(const FormFixture &fx)
{
    // The order is coordinates, tracking, tracking speed, slew mode. It differs from the byte
    // order of statusOf(), where the speed comes first and the coordinate kind third, so expected
    // lists cannot be written in frame order.
    QStringList texts;
    for (const char *name :
         {"lblDidplayedCoordinates", "lblTracking", "lblTrackingSpeed", "lblSlewMode"})
        texts << fx.child<QLabel>(name)->text();
    return texts;
}

// speed, tracking, coordinate kind, slew mode, direction
QByteArray statusOf(const QList<int> &b)
{
    // The texts are fixed so that tests differ in the five values alone. The list must have at
    // least five entries, because they are read by index.
    return status("Status line one", "RA 12h34m56s DEC +12 34 56", "line three", b[0], b[1], b[2],
                  b[3], b[4]);
}

QString focusName()
{
    // Gives an empty name when no widget has the focus, so a comparison with a field's name then
    // fails instead of reading through a null pointer.
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class TestScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void menuScreen_data()
    {
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shown");

        // Four lines padded to 20 characters, each with its break, make 84 characters. The break
        // after the last line leaves an empty block at the end of the document.
        const QString shown = QStringLiteral("Polar Align         \nSet Up Controller   \n"
                                             "Object Catalogue    \nUtilities           \n");
        const QList<QByteArray> none;
        // 1 to 4 pick a line; 0 and 5 lie just outside on either side and must leave the text
        // without any formatting.
        for (int selected : {1, 2, 3, 4, 0, 5})
            QTest::addRow("selected %d", selected) << none << MenuLines << selected << shown;
        // A 0 byte shortens line 1; the ranges stay where they are.
        QTest::newRow("line 1 one shorter, selected 1")
            << none << QStringList{QStringLiteral("Polar") + QChar(0) + "Align", "b", "c", "d"} << 1
            << QStringLiteral("PolarAlign         \nb                   \nc                   \n"
                              "d                   \n");
        // Formatting left by one screen must not carry into the next.
        QTest::newRow("selected 0 after selected 1")
            << QList<QByteArray>{menu(MenuLines, 1)} << MenuLines << 0 << shown;
        // The other end of the range: 5 is as invalid as 0, and the bold last line before it must
        // leave nothing behind.
        QTest::newRow("selected 5 after selected 4")
            << QList<QByteArray>{menu(MenuLines, 4)} << MenuLines << 5 << shown;
        QTest::newRow("selected 3 after selected 1")
            << QList<QByteArray>{menu(MenuLines, 1)} << MenuLines << 3 << shown;
        // From here on another kind of screen comes between the two menus, so the second menu is
        // laid over text with different line lengths.
        QTest::newRow("selected 2 after menu and status")
            << QList<QByteArray>{menu(MenuLines, 1), statusOf({249, 1, 1, 1, 0})} << MenuLines << 2
            << shown;
        QTest::newRow("selected 4 after menu and entry")
            << QList<QByteArray>{menu(MenuLines, 1), entry('3')} << MenuLines << 4 << shown;
        QTest::newRow("selected 0 after menu and yes/no")
            << QList<QByteArray>{menu(MenuLines, 2), yesNo("Sure?", "")} << MenuLines << 0 << shown;
    }

    // The text, and per character: the selected line bold on the lighter band, the others
    // plain on the darker one, or nothing formatted for a number outside 1 to 4.
    void menuScreen()
    {
        QFETCH(QList<QByteArray>, before);
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        FormFixture fx;
        QVERIFY(fx.start());
        for (const QByteArray &f : before)
            QVERIFY(fx.screen(f));
        QVERIFY(fx.screen(testframes::menu(lines, selected)));

        // The mode is the number of the screen code, 2 for a menu. softKeys() checks the same rule
        // for the other codes.
        QCOMPARE(fx.form->btnMode(), 2);
        QTextEdit *edit = display(fx);
        QCOMPARE(edit->toPlainText(), shown);

        const QTextDocument *doc = edit->document();
        // characterCount() includes the final separator, which is not part of the text. For the
        // padded menu it is 85, so positions 0 to 83 are checked.
        const int length = doc->characterCount() - 1;
        const int line1 = int(shown.indexOf(QLatin1Char('\n')));
        for (int p = 0; p < length; ++p) {
            int line = 0; // 0: outside every display range
            if (p < line1)
                line = 1;
            else if (p >= 21 && p < 42)
                line = 2;
            else if (p >= 42 && p < 63)
                line = 3;
            else if (p >= 63)
                line = 4;
            const QTextCharFormat f = formatAt(doc, p);
            const QString at = QStringLiteral("position %1, line %2").arg(p).arg(line);
            // Two cases share this branch: a number outside 1 to 4, where no position may be
            // formatted, and a position outside the four ranges, which stays plain even when a
            // line is selected.
            if (selected < 1 || selected > 4 || line == 0) {
                QVERIFY2(!isBold(f), qPrintable(at));
                QVERIFY2(!f.hasProperty(QTextFormat::BackgroundBrush), qPrintable(at));
            } else if (line == selected) {
                QVERIFY2(isBold(f), qPrintable(at));
                QCOMPARE(f.background().color(), HighlightBand);
            } else {
                QVERIFY2(!isBold(f), qPrintable(at));
                QCOMPARE(f.background().color(), PlainBand);
            }
        }
    }

    void laterScreensArePlain_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("clickAt"); // a display position clicked before the next screen
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("firstLine");
        const QString statusLine1 = QString("Status line one").leftJustified(29);
        const QString question = QString("Really?").leftJustified(35);
        // The first and the last line: formatting at the very start and at the very end of the
        // text are the two places where new text could pick it up. A clickAt of -1 means no click.
        for (int selected : {1, 4}) {
            QTest::addRow("status after selected %d", selected)
                << selected << -1 << statusOf({249, 1, 1, 1, 0}) << statusLine1;
            QTest::addRow("yes/no after selected %d", selected)
                << selected << -1 << yesNo("Really?", "") << question;
            // An empty firstLine skips the comparison of the first line; the texts of the entry
            // screens are checked in entryScreens().
            for (char code : {'3', '4', '7', '8', '9'})
                QTest::addRow("entry %c after selected %d", code, selected)
                    << selected << -1 << entry(code) << QString();
        }
        // The display takes clicks: a click in a formatted line must not carry that line's
        // style into the next screen.
        QTest::newRow("status after a click in the selected line")
            << 1 << 5 << statusOf({249, 1, 1, 1, 0}) << statusLine1;
        QTest::newRow("yes/no after a click in a plain line")
            << 4 << 30 << yesNo("Really?", "") << question;
        QTest::newRow("entry after a click in the selected line") << 3 << 50 << entry('4') << QString();
        QTest::newRow("menu 0 after a click in the selected line")
            << 2 << 25 << testframes::menu(MenuLines, 0) << "Polar Align         ";
    }

    // A screen after a highlighted menu shows its text in the display's own look.
    void laterScreensArePlain()
    {
        QFETCH(int, selected);
        QFETCH(int, clickAt);
        QFETCH(QByteArray, frame);
        QFETCH(QString, firstLine);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(testframes::menu(MenuLines, selected)));
        QTextEdit *edit = display(fx);
        // Turns the document position into a point in the viewport and clicks there. The
        // comparison after the click proves that the text cursor really landed on that position;
        // without it a click that missed would let the row pass for the wrong reason.
        if (clickAt >= 0) {
            QTextCursor at(edit->document());
            at.setPosition(clickAt);
            QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(at).center());
            QCOMPARE(edit->textCursor().position(), clickAt);
        }
        QVERIFY(fx.screen(frame));
        if (!firstLine.isEmpty())
            QCOMPARE(edit->toPlainText().section(QLatin1Char('\n'), 0, 0), firstLine);
        // A menu shows "Polar" itself, so the check that the old text is gone applies to the other
        // screen codes.
        if (frame.at(2) != '2')
            QVERIFY(!edit->toPlainText().contains(QStringLiteral("Polar")));
        const QString problems = plainProblems(edit);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void noTextScreen_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("keys");
        // The key patterns are those the earlier screen and the view leave behind: a menu shows
        // three keys, an entry screen hides the first, and the setup view hides them all.
        QTest::newRow("after a menu") << testframes::menu(MenuLines, 2) << "button5" << "111";
        QTest::newRow("after an entry screen") << entry('3') << "button5" << "011";
        QTest::newRow("after an entry screen, setup view") << entry('3') << "button4" << "000";
    }

    // Screen code '1': the display and the soft keys stay, the entry panel and label14 go.
    void noTextScreen()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, view);
        QFETCH(QString, keys);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(before));
        if (view != "button5") // the handpad view is up already; pressing it shows every key
            fx.click(view.toLatin1().constData());
        // Taken after the change of view, so that a difference found later can come from the
        // no-text screen alone. The HTML is kept as well because it carries the formatting, which
        // the plain text does not.
        const QString text = display(fx)->toPlainText();
        const QString html = display(fx)->toHtml();
        const QStringList keyCaptions = captions(fx);
        QVERIFY(fx.screen(noText()));
        QCOMPARE(fx.form->btnMode(), 1);
        QCOMPARE(display(fx)->toPlainText(), text);
        QCOMPARE(display(fx)->toHtml(), html);
        QCOMPARE(captions(fx), keyCaptions);
        QCOMPARE(softKeysShown(fx), keys);
        QVERIFY(fx.visiblePanels().isEmpty());
        QVERIFY(fx.child<QLabel>("label14")->text().isEmpty());
        fx.click("button5");
        QVERIFY(fx.visiblePanels().isEmpty()); // mode 1 has no panel to bring back
    }

    void softKeys_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<QByteArray>>("before");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("label14");

        const QList<QByteArray> none;
        const QByteArray menu = testframes::menu(MenuLines, 1);
        // Slew mode 0 does not touch the caption of the second key. The status rows using this
        // frame therefore expect whatever was there before: "Cancel" from the start or "Execute"
        // from an entry screen.
        const QByteArray status0 = statusOf({249, 1, 1, 0, 0});
        const QStringList menuKeys{"Operation", "Enter", "Top"};
        for (const char *view : {"button5", "button4", "button3"}) {
            // True for both the setup view and the About view, the two in which the keys and
            // label14 are hidden.
            const bool about = QByteArray(view) != "button5";
            // Adds a row with its view column already filled; the caller streams the other five.
            // It must return a reference, or the values would go into a copy instead of the table.
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, view) << QString(view);
            };
            // The setup and About views hide every key.
            const auto keys = [&](const char *handpad) {
                return about ? QString("000") : QString(handpad);
            };
            const QStringList entryKeys{"Execute", "Execute", "Cancel"}; // btnSelect1 as at start
            const QByteArray question = yesNo("Sure?", "");
            row("menu") << none << menu << menuKeys << keys("111") << "";
            // The entry screen has hidden btnSelect1, and the menu must bring it back: 011 becomes
            // 111.
            row("menu after entry")
                << QList<QByteArray>{entry('4')} << menu << menuKeys << keys("111") << "";
            // The temporary byte array lives until the end of the whole statement, so its pointer
            // is still valid while addRow formats the row's name.
            for (char code : {'3', '4', '7', '8', '9'})
                row(QByteArray("entry ").append(code).constData())
                    << none << entry(code) << entryKeys << keys("011") << "";
            // An entry screen sets the second and third captions and hides the first key, whose
            // "Operation" from the menu stays on it unseen.
            row("entry after menu") << QList<QByteArray>{menu} << entry('8')
                                    << QStringList{"Operation", "Execute", "Cancel"} << keys("011")
                                    << "";
            row("yes/no first")
                << none << question << QStringList{"Execute", "Yes", "No"} << keys("111") << "";
            row("yes/no after menu") << QList<QByteArray>{menu} << question
                                     << QStringList{"Operation", "Yes", "No"} << keys("111") << "";
            // A yes/no screen changes two captions but not which keys are shown. The first key,
            // hidden by the entry screen, stays hidden: 011 here against 111 when a menu came
            // right before.
            row("yes/no after entry") << QList<QByteArray>{menu, entry('9')} << question
                                      << QStringList{"Operation", "Yes", "No"} << keys("011") << "";
            row("status")
                << none << status0 << QStringList{"Menu", "Cancel", "Stop"} << keys("111") << "";
            // Unlike yes/no, a status screen shows the first key again. The title in label14 is
            // emptied in the handpad view; behind the other views the one from the entry screen
            // stays.
            row("status after entry") << QList<QByteArray>{menu, entry('3')} << status0
                                      << QStringList{"Menu", "Execute", "Stop"} << keys("111")
                                      << (about ? "Enter Coordinates" : "");
            // Slew mode 2 puts "Speed" on the second key, replacing the "Yes" of the question.
            row("status after yes/no") << QList<QByteArray>{question} << statusOf({249, 1, 1, 2, 0})
                                       << QStringList{"Menu", "Speed", "Stop"} << keys("111") << "";
        }
    }

    // Captions and visibility of the soft keys and label14's text after each screen, with the
    // handpad view and with the setup and About views up (the keys are hidden by the view).
    void softKeys()
    {
        QFETCH(QString, view);
        QFETCH(QList<QByteArray>, before);
        QFETCH(QByteArray, frame);
        QFETCH(QStringList, expected);
        QFETCH(QString, shown);
        QFETCH(QString, label14);
        FormFixture fx;
        QVERIFY(fx.start());
        // The earlier frames arrive in the handpad view and the view is changed after them, so
        // they leave their full effect and just the frame under test meets the other view.
        for (const QByteArray &f : before)
            QVERIFY(fx.screen(f));
        if (view != "button5") // the handpad view is up already; pressing it shows every key
            fx.click(view.toLatin1().constData());
        const QString textBefore = display(fx)->toPlainText();
        QVERIFY(fx.screen(frame));
        // The screen code is the third byte of a frame. 'A' stands for mode 10, and a digit for
        // its own value.
        const char code = frame.at(2);
        QCOMPARE(fx.form->btnMode(), code == 'A' ? 10 : code - '0');
        QVERIFY(display(fx)->toPlainText() != textBefore); // whatever the view
        QCOMPARE(captions(fx), expected);
        QCOMPARE(softKeysShown(fx), shown);
        if (code == '3' || code == '4' || code == '7' || code == '8' || code == '9')
            return; // label14 on entry screens: entryScreens()
        QCOMPARE(fx.child<QLabel>("label14")->text(), label14);
        // With the handpad view up the label is visible even when its text is empty, so emptiness
        // and visibility are checked apart.
        QCOMPARE(fx.child<QLabel>("label14")->isVisible(), view == "button5");
        QVERIFY(fx.visiblePanels().isEmpty());
    }

    void entryScreens_data()
    {
        // The rows serve two tests: entryScreens() and entryScreensBehindOtherViews(). The column
        // first holds the control name of the field expected to get the focus, and the trailing
        // blanks in shown count, since the text is compared exactly.
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");
        QTest::newRow("coordinates")
            << '3' << 3 << "Enter Coordinates" << "pnlR3" << "textBox28"
            << "Enter target    \nRA  hh mm ss        \nDEC sdd mm ss              \n";
        QTest::newRow("catalogue 4") << '4' << 4 << "Enter Catalogue Number" << "panel45" << "textBox27"
                                     << "Catalogue number    \n----      \n";
        QTest::newRow("location") << '7' << 7 << "Enter Location" << "panel24" << "textBox8"
                                  << "Site name           \nTime zone          \nLongitude           \n"
                                     "Latitude           \nHorizon    \n";
        QTest::newRow("date and time")
            << '8' << 8 << "Enter Date & Time" << "panel23" << "textBox9"
            << "Date and time       \n" + QString("dd mm yyyy hh mm ss").leftJustified(38) + "\n";
        QTest::newRow("catalogue 3") << '9' << 9 << "Enter Catalogue Number" << "panel44" << "textBox29"
                                     << "Catalogue number    \n----      \n";
    }

    // The handpad view, after another entry screen: label14, exactly the screen's panel, the
    // first field focused and emptied; the same screen again empties the field again.
    void entryScreens()
    {
        QFETCH(char, code);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        QFETCH(QString, first);
        QFETCH(QString, shown);
        FormFixture fx;
        QVERIFY(fx.start());
        // Has to differ from the code under test, so that the panel really changes: '8' comes
        // before '7', and '7' before the others.
        const char other = code == '7' ? '8' : '7';
        QVERIFY(fx.screen(entry(other)));
        // The result of fieldByControl() is dereferenced without a check, so the column first must
        // hold a name it knows.
        auto *field = fx.form->field(*fieldByControl(first)); // its panel built if need be
        QVERIFY(field);
        // Text put in beforehand makes the later check for an empty field mean something; an
        // untouched field could be empty anyway.
        field->setText(QStringLiteral("12"));

        QVERIFY(fx.screen(entry(code)));
        QCOMPARE(fx.form->btnMode(), mode);
        QCOMPARE(display(fx)->toPlainText(), shown);
        QLabel *label14 = fx.child<QLabel>("label14");
        QCOMPARE(label14->text(), title);
        QVERIFY(label14->isVisible());
        QCOMPARE(fx.visiblePanels(), QStringList{panel});
        QCOMPARE(focusName(), first);
        QVERIFY(field->text().isEmpty());
        // Outside list mode the second list button stays hidden. coordinatesInListMode() covers
        // the opposite case.
        if (code == '3')
            QVERIFY(!fx.child<QWidget>("btnUserObject2")->isVisible());

        // The same screen again: the panel once more, the first field emptied again.
        field->setText(QStringLiteral("7"));
        QVERIFY(fx.screen(entry(code)));
        QCOMPARE(fx.visiblePanels(), QStringList{panel});
        QCOMPARE(focusName(), first);
        QVERIFY(field->text().isEmpty());
    }

    // The same rows in other views. The title column is not fetched, because behind these views
    // label14 keeps the title of the screen before.
    void entryScreensBehindOtherViews_data() { entryScreens_data(); }

    // The setup and About views: mode, text and captions change; no panel, no focus, label14
    // as it was.
    void entryScreensBehindOtherViews()
    {
        QFETCH(char, code);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        QFETCH(QString, first);
        QFETCH(QString, shown);
        for (const char *view : {"button4", "button3"}) {
            FormFixture fx;
            QVERIFY(fx.start());
            const char other = code == '7' ? '8' : '7';
            QVERIFY(fx.screen(entry(other)));
            QLabel *label14 = fx.child<QLabel>("label14");
            const QString titleBefore = label14->text();
            QVERIFY(!titleBefore.isEmpty());
            auto *field = fx.form->field(*fieldByControl(first)); // its panel built if need be
            QVERIFY(field);
            field->setText(QStringLiteral("12"));
            fx.click(view);
            QWidget *focusBefore = QApplication::focusWidget();

            QVERIFY(fx.screen(entry(code)));
            QCOMPARE(fx.form->btnMode(), mode);
            QCOMPARE(display(fx)->toPlainText(), shown);
            QCOMPARE(captions(fx).mid(1), (QStringList{"Execute", "Cancel"}));
            QVERIFY(fx.visiblePanels().isEmpty());
            QVERIFY(!label14->isVisible());
            QCOMPARE(label14->text(), titleBefore);
            QCOMPARE(QApplication::focusWidget(), focusBefore);
            QCOMPARE(field->text(), QString("12"));

            fx.click("button5");
            QCOMPARE(fx.visiblePanels(), QStringList{panel});
            // The panel comes back with its own title, not the one of the screen before.
            QCOMPARE(label14->text(), title);
            QVERIFY(label14->isVisible());
        }
    }

    // A status screen that comes while the setup view is up leaves the entry caption alone,
    // whether it is drawn at once or held by the pacer and drawn just after the return to the
    // handpad view.
    void statusBehindTheSetupView_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("drawn while the setup view is up") << false;
        QTest::newRow("held until after the return") << true;
    }
    void statusBehindTheSetupView()
    {
        QFETCH(bool, held);
        FormFixture fx;
        QVERIFY(fx.start());
        auto *pacer = fx.form->findChild<DisplayPacer *>();
        QVERIFY(pacer);
        qint64 now = 0;
        pacer->setClock([&] { return now; });
        fx.form->connection().receiveBytes(entry('3'));
        QLabel *label14 = fx.child<QLabel>("label14");
        QCOMPARE(label14->text(), QString("Enter Coordinates"));
        fx.click("button4");
        now = 1000;
        fx.form->connection().receiveBytes(statusOf({249, 1, 1, 1, 0}));
        now += held ? 5 : 80;
        fx.form->connection().receiveBytes(statusOf({249, 1, 1, 1, 1}));
        QCOMPARE(fx.form->displayHeld(), held);
        fx.click("button5");
        QVERIFY(QTest::qWaitFor([&] { return !fx.form->displayHeld(); }, 3000));
        QCOMPARE(fx.form->btnMode(), 10);
        QCOMPARE(fx.child<QLabel>("pictureBox1")->property("slewDirection").toInt(), 1);
        QCOMPARE(label14->text(), QString("Enter Coordinates"));
        QVERIFY(fx.visiblePanels().isEmpty());
    }

    // In list mode the coordinates screen shows the list and its second button, and the hidden
    // RA hours field takes no focus and keeps its text.
    void coordinatesInListMode()
    {
        // Declared before the fixture and so destroyed after it: the directory and its file
        // outlive the form that reads them.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("objects.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("M31,Andromeda,004244,+411609\r\n");
        // Closing flushes the written line, so the list is complete on disk before the form opens
        // it.
        file.close();

        FormFixture fx;
        QVERIFY(fx.start());
        // Replaces the file choice with a fixed path, which must be in place before the button is
        // clicked. The lambda holds its own copy of the path.
        fx.form->chooseUserObjectFile = [path] { return path; };
        QVERIFY(fx.screen(entry('3')));
        QLineEdit *raHours = fx.child<QLineEdit>("textBox28");
        // Set before list mode is entered. The 5 must still be there after the second coordinates
        // screen, which in normal mode would empty this field.
        raHours->setText(QStringLiteral("5"));
        fx.click("btnUserObject");
        QCOMPARE(fx.form->user_object(), 1);
        QVERIFY(fx.messages.isEmpty());

        // The frame under test: the first one brought up the panel with the list button, this one
        // arrives with list mode already on.
        QVERIFY(fx.screen(entry('3')));
        QCOMPARE(fx.child<QLabel>("label14")->text(), QString("Enter Coordinates"));
        QCOMPARE(fx.visiblePanels(), QStringList{"pnlR3"});
        QVERIFY(fx.child<QWidget>("listBox1")->isVisible());
        QVERIFY(fx.child<QWidget>("btnUserObject2")->isVisible());
        QVERIFY(!raHours->isVisible());
        QVERIFY(focusName() != QLatin1String("textBox28"));
        QCOMPARE(raHours->text(), QString("5"));
    }

    void statusIndicators_data()
    {
        // speed, tracking, coordinate kind, slew mode, direction
        QTest::addColumn<QList<int>>("prior");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("expected"); // coordinates, tracking, speed, slew mode
        QTest::addColumn<QString>("select2");
        QTest::addColumn<int>("picture");
        // With no prior status the row starts from the form's own texts.
        const QList<int> none;
        // The first row shows how the two orders meet: 83 gives "Solar(auto)", tracking 1 "ON",
        // kind 1 "EQ", slew mode 1 "SPEED" and direction 4 the left picture. The second key names
        // the mode to change to, so SPEED comes with "Step" and STEP with "Speed".
        QTest::newRow("EQ, Solar(auto), ON, SPEED, left")
            << none << QList<int>{83, 1, 1, 1, 4} << QStringList{"EQ", "ON", "Solar(auto)", "SPEED"}
            << "Step" << 4;
        QTest::newRow("FIELD, Sidereal, OFF, AUTO, rest")
            << QList<int>{83, 1, 1, 1, 4} << QList<int>{249, 0, 0, 0, 0}
            << QStringList{"FIELD", "OFF", "Sidereal", "AUTO"} << "Step" << 0;
        // The prior status has slew mode 2, which set "Speed". The change to 0 updates the
        // indicator to AUTO but leaves the key as it was.
        QTest::newRow("AUTO after STEP keeps Speed")
            << QList<int>{42, 0, 2, 2, 1} << QList<int>{42, 0, 2, 0, 1}
            << QStringList{"AZ", "OFF", "Sidereal(auto)", "AUTO"} << "Speed" << 1;
        QTest::newRow("TELESCOPE, Lunar, STEP, up")
            << QList<int>{249, 0, 0, 0, 0} << QList<int>{108, 1, 3, 2, 2}
            << QStringList{"TELESCOPE", "ON", "Lunar", "STEP"} << "Speed" << 2;
        QTest::newRow("Moon(auto), right")
            << none << QList<int>{76, 0, 0, 1, 3}
            << QStringList{"FIELD", "OFF", "Moon(auto)", "SPEED"} << "Step" << 3;
        QTest::newRow("Solar, down")
            << QList<int>{76, 0, 0, 1, 3} << QList<int>{115, 1, 2, 1, 2}
            << QStringList{"AZ", "ON", "Solar", "SPEED"} << "Step" << 2;
        // Both frames have slew mode 0, so the second key still has its start caption.
        QTest::newRow("Sidereal(auto)")
            << QList<int>{249, 0, 0, 0, 0} << QList<int>{42, 0, 0, 0, 0}
            << QStringList{"FIELD", "OFF", "Sidereal(auto)", "AUTO"} << "Cancel" << 0;
        // Tracking 2, kind 4, slew mode 3 and direction 5 are each one above the highest listed
        // value, so a limit that is off by one would show here.
        QTest::newRow("unlisted values keep what the last status set")
            << QList<int>{76, 1, 2, 2, 3} << QList<int>{0, 2, 4, 3, 5}
            << QStringList{"AZ", "ON", "Moon(auto)", "STEP"} << "Speed" << 3;
        QTest::newRow("other unlisted values")
            << QList<int>{108, 0, 3, 1, 4} << QList<int>{'M', 255, 255, 255, 255}
            << QStringList{"TELESCOPE", "OFF", "Lunar", "SPEED"} << "Step" << 4;
        // The start texts are spelled differently from those a status writes, "Telescope" against
        // "TELESCOPE" and "Sidereal (Auto)" against "Sidereal(auto)", so the row can tell an
        // indicator left alone from one rewritten. 249 is a listed speed but not a listed tracking
        // value or direction.
        QTest::newRow("unlisted values keep the start texts")
            << none << QList<int>{43, 249, 5, 42, 249}
            << QStringList{"Telescope", "OFF", "Sidereal (Auto)", "Speed"} << "Cancel" << 0;
    }

    // The status column from a status frame; each value not in its table leaves its indicator.
    void statusIndicators()
    {
        QFETCH(QList<int>, prior);
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, expected);
        QFETCH(QString, select2);
        QFETCH(int, picture);
        FormFixture fx;
        QVERIFY(fx.start());
        if (!prior.isEmpty())
            QVERIFY(fx.screen(statusOf(prior)));
        QVERIFY(fx.screen(statusOf(bytes)));
        QCOMPARE(fx.form->btnMode(), 10);
        QCOMPARE(indicators(fx), expected);
        // "Menu" and "Stop" are expected in each row, even with unlisted values; just the second
        // key depends on the slew mode.
        QCOMPARE(captions(fx), (QStringList{"Menu", select2, "Stop"}));
        const QString problems = pictureProblems(fx, picture);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // The start texts stand until the first status frame; other screens never touch the column.
    void indicatorsOnlyFromStatus()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        const QStringList start{"Telescope", "OFF", "Sidereal (Auto)", "Speed"};
        QCOMPARE(indicators(fx), start);
        QString problems = pictureProblems(fx, 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        // One frame for each of the other screen codes used in these tests. The list runs twice,
        // once over the start texts and once over texts a status has set, because a screen that
        // reset the column to its start state would pass the first time.
        const QList<QByteArray> others{testframes::menu(MenuLines, 1), entry('3'), yesNo("Sure?", ""),
                                       noText(), entry('7'), entry('8'), entry('4'), entry('9')};
        for (const QByteArray &f : others)
            QVERIFY(fx.screen(f));
        QCOMPARE(indicators(fx), start);

        QVERIFY(fx.screen(statusOf({115, 1, 1, 2, 3})));
        // Line 1 ends in the tracking speed byte; an empty line comes before line 3.
        QCOMPARE(display(fx)->toPlainText(),
                 QString("Status line one").leftJustified(29) + "s\n"
                     + QString("RA 12h34m56s DEC +12 34 56").leftJustified(40) + "\n\n"
                     + QString("line three").leftJustified(20) + "\n");
        const QStringList set{"EQ", "ON", "Solar", "STEP"};
        QCOMPARE(indicators(fx), set);
        for (const QByteArray &f : others)
            QVERIFY(fx.screen(f));
        QCOMPARE(indicators(fx), set);
        problems = pictureProblems(fx, 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Each direction has its own picture.
    void slewPicturesDiffer()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QList<QImage> seen;
        // Each picture is compared with those before it, which covers each pair once. Rest comes
        // last so that it has to replace a direction's picture instead of merely being left from
        // the start.
        for (int direction : {1, 2, 3, 4, 0}) {
            QVERIFY(fx.screen(statusOf({249, 1, 1, 1, direction})));
            const QImage image = fx.child<QLabel>("pictureBox1")->pixmap().toImage();
            QVERIFY(!image.isNull());
            for (const QImage &earlier : seen)
                QVERIFY2(image != earlier, qPrintable(QString::number(direction)));
            seen << image;
        }
    }

    void shortStatusFrame_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("coordinates");
        // The coordinate kind byte at end - 5 is unmapped and adds nothing to its line.
        const QString line1 = QString("Short one").leftJustified(30) + "\n";
        QTest::newRow("end at 66") << 66 << line1 + QString(32, ' ') + "\n\n\n" << "EQ";
        QTest::newRow("end at 40") << 40 << line1 + QString(6, ' ') + "\n\n\n" << "AZ";
        QTest::newRow("end at 20") << 20 << QString("Short one").leftJustified(16) + "\n\n\n\n"
                                   << "FIELD";
    }

    // A status frame that ends before element 67: the text and the coordinate kind, nothing
    // else, not even the captions or the panels of the screen before.
    void shortStatusFrame()
    {
        QFETCH(int, end);
        QFETCH(QString, shown);
        QFETCH(QString, coordinates);
        FormFixture fx;
        QVERIFY(fx.start());
        // Sets each indicator to a value the short frame could disturb. Coordinate kind 3 is none
        // of the three expected below, so the change of that indicator must come from the short
        // frame.
        QVERIFY(fx.screen(statusOf({76, 1, 3, 2, 3})));
        QVERIFY(fx.screen(testframes::menu(MenuLines, 1)));
        QVERIFY(fx.screen(entry('3')));

        QByteArray frame = testframes::frame('A', end + 1, {{3, QByteArray("Short one")}});
        // The same numbers as in a full status frame: 0 FIELD, 1 EQ, 2 AZ.
        const int kind = coordinates == "FIELD" ? 0 : coordinates == "EQ" ? 1 : 2;
        frame[end - 5] = char(kind);
        QVERIFY(fx.screen(frame));
        QCOMPARE(fx.form->btnMode(), 10);
        QCOMPARE(display(fx)->toPlainText(), shown);
        QCOMPARE(indicators(fx), (QStringList{coordinates, "ON", "Moon(auto)", "STEP"}));
        const QString problems = pictureProblems(fx, 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        // "Operation" is left from the menu, the other two from the entry screen; a full status
        // would have written "Menu" and "Stop".
        QCOMPARE(captions(fx), (QStringList{"Operation", "Execute", "Cancel"}));
        QCOMPARE(softKeysShown(fx), QString("011"));
        QCOMPARE(fx.child<QLabel>("label14")->text(), QString("Enter Coordinates"));
        QCOMPARE(fx.visiblePanels(), QStringList{"pnlR3"});
    }

    // The display's look: dark ground, white text, no scroll bars, lines wrapped at words.
    void displayLook()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        // A status frame is needed here for its 40-character second line, which the wrapping check
        // at the end relies on.
        QVERIFY(fx.screen(statusOf({249, 1, 1, 1, 0})));
        QTextEdit *edit = display(fx);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!edit->verticalScrollBar()->isVisible());
        QVERIFY(!edit->horizontalScrollBar()->isVisible());
        QCOMPARE(edit->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(25, 25, 25));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::white));
        // What is drawn: the ground in the corner below the text, the text in white.
        const QImage shot = edit->viewport()->grab().toImage();
        // Two pixels in from the corner, clear of the outermost edge and below the text, so it is
        // the ground that is sampled.
        QCOMPARE(QColor(shot.pixel(shot.width() - 2, shot.height() - 2)), QColor(25, 25, 25));
        // qGray() reaches 255 for pure white alone, so at least one pixel of the text must be
        // drawn in full white, not just blended with the ground at the edges of the letters.
        int brightest = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                brightest = qMax(brightest, qGray(shot.pixel(x, y)));
        QCOMPARE(brightest, 255);
        // The 40-character second line does not fit the display's width: it wraps.
        const QTextBlock line2 = edit->document()->findBlockByNumber(1);
        QVERIFY(line2.layout()->lineCount() > 1);
    }

    // The display shows what the mount sent and nothing else: typing, Backspace, Delete and a
    // paste into it change nothing, and a click still puts no text of its own there.
    void displayTakesNoTyping_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("menu") << menu(MenuLines, 2);
        QTest::newRow("status") << statusOf({249, 1, 1, 1, 0});
    }
    void displayTakesNoTyping()
    {
        QFETCH(QByteArray, frame);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(frame));
        QTextEdit *edit = display(fx);
        const QString shown = edit->toPlainText();
        QVERIFY(!shown.isEmpty());
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        edit->setFocus(Qt::MouseFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClicks(edit, "Hallo 42");
        for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
            QTest::keyClick(edit, k);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), shown);
        QVERIFY(edit->isReadOnly());
    }

    void framesInPieces_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // Offsets at which the frame is divided, in rising order and inside the frame. {3, 30, 83}
        // gives the pieces 0 to 2, 3 to 29, 30 to 82, and the rest from 83.
        QTest::addColumn<QList<int>>("cuts");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("firstLine");
        const QByteArray menu = testframes::menu(MenuLines, 2);
        const QByteArray status = statusOf({83, 1, 1, 1, 4});
        // The tracking speed code is the last byte of line 1.
        const QString statusLine1 = QString("Status line one").leftJustified(29) + "S";
        const QString menuLine1 = QStringLiteral("Polar Align         ");
        QTest::newRow("menu after its start byte") << menu << QList<int>{1} << 2 << menuLine1;
        QTest::newRow("menu before its end byte") << menu << QList<int>{84} << 2 << menuLine1;
        QTest::newRow("menu in four") << menu << QList<int>{3, 30, 83} << 2 << menuLine1;
        // A cut after each byte but the last: every piece is then a single byte, the last one
        // included.
        QList<int> everyByte;
        for (int k = 1; k < status.size(); ++k)
            everyByte << k;
        QTest::newRow("status byte by byte") << status << everyByte << 10 << statusLine1;
        QTest::newRow("status in three") << status << QList<int>{33, 93} << 10 << statusLine1;
        QTest::newRow("location in two") << entry('7') << QList<int>{50} << 7 << "Site name           ";
    }

    // A frame that comes in several reads shows once its last piece is in, and not before.
    void framesInPieces()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QList<int>, cuts);
        QFETCH(int, mode);
        QFETCH(QString, firstLine);
        FormFixture fx;
        QVERIFY(fx.start());
        const auto before = fx.form->connection().framesReceived();
        int from = 0;
        for (int cut : cuts) {
            QVERIFY(fx.line.writeMaster(frame.mid(from, cut - from)));
            from = cut;
            // Let the port hand this piece over on its own.
            QTest::qWait(5);
            QCOMPARE(fx.form->connection().framesReceived(), before);
        }
        QVERIFY(fx.line.writeMaster(frame.mid(from)));
        QVERIFY(QTest::qWaitFor([&] { return fx.form->connection().framesReceived() == before + 1; }, 3000));
        QCOMPARE(fx.form->btnMode(), mode);
        QCOMPARE(display(fx)->toPlainText().section(QLatin1Char('\n'), 0, 0), firstLine);
        if (mode == 10)
            QCOMPARE(indicators(fx), (QStringList{"EQ", "ON", "Solar(auto)", "SPEED"}));
        if (mode == 2) {
            const QTextCharFormat selected = formatAt(display(fx)->document(), 25);
            QVERIFY(isBold(selected));
        }
    }
};

// Supplies main() with an application object, which the widgets need. The class with Q_OBJECT is
// defined in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestScreenWindow)
#include "tst_screenwindow.moc"
