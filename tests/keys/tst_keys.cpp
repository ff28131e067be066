// Every key, shortcut and wheel turn against the bytes that reach the mount.
#include "support/formfixture.h"

#include <QTextEdit>
#include <QWheelEvent>

using namespace hp;
using namespace testframes;

namespace {

// Each key's frame is four bytes, 250 first and 251 last. The tests rely on that fixed length:
// they wait for 4 bytes per key, or 12 for three presses.
const QByteArray Up = raw({250, 65, 113, 251});
const QByteArray Down = raw({250, 65, 122, 251});
const QByteArray Left = raw({250, 65, 49, 251});
const QByteArray Right = raw({250, 65, 51, 251});
const QByteArray Sel1 = raw({250, 65, 109, 251});
const QByteArray Sel2 = raw({250, 65, 32, 251});
const QByteArray Sel3 = raw({250, 65, 27, 251});
// Select3 sends this instead of Sel3 while an entry screen is showing, so the same button has two
// frames depending on the mode.
const QByteArray Cancel = raw({250, 66, 67, 251});

// The frame that puts the window into a screen mode (none for mode 0).
QByteArray frameForMode(int mode)
{
    // Mode 0 falls to the default and gives an empty array. There is no frame to send for it, so
    // keysByMode leaves the form as it started.
    switch (mode) {
    case 1: return noText();
    case 2: return menu({"a", "b", "c", "d"}, 1);
    case 5: return yesNo("Sure?", "");
    case 10: return status("RA", "DEC", "", 249, 1, 1, 1, 0);
    case 3: return entry('3');
    case 4: return entry('4');
    case 7: return entry('7');
    case 8: return entry('8');
    case 9: return entry('9');
    default: return {};
    }
}

// Calls the click handlers directly, so neither the button widgets nor their signal connections
// take part; buttonsAreWired covers those. The numbers 0 to 6 follow the order of the frames
// column in keysByMode_data, and the two must stay in step. Any other number does nothing.
void pressKey(MyForm &form, int key)
{
    switch (key) {
    case 0: form.btnUp_Click(); break;
    case 1: form.btnDown_Click(); break;
    case 2: form.btnLeft_Click(); break;
    case 3: form.btnRight_Click(); break;
    case 4: form.btnSelect1_Click(); break;
    case 5: form.btnSelect2_Click(); break;
    case 6: form.btnSelect3_Click(); break;
    }
}

// Sends one vertical wheel event to the middle of the target. The pixel delta stays null, so the
// turn is carried by the angle delta alone, where 120 is one notch of an ordinary mouse.
void wheel(QWidget *target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, which is why the event can live on the stack.
    QApplication::sendEvent(target, &e);
}

} // namespace

// Drives the form through its handlers, its buttons, key events and wheel events, and compares the
// bytes that come out with the frames above. What a key writes depends on the screen mode, so a
// test first puts the form into a mode with a frame from frameForMode, then acts, then checks for
// either the exact frame or silence. Each test or data row builds its own FormFixture, so no mode,
// text or message carries over.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysByMode_data()
    {
        QTest::addColumn<int>("mode");
        // Up, Down, Left, Right, Select1, Select2, Select3; empty: nothing written.
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray none;
        // Before any screen has arrived, only Select1 writes.
        QTest::newRow("0 before any screen") << 0 << QList<QByteArray>{none, none, none, none, Sel1, none, none};
        for (int mode : {1, 2, 10})
            QTest::addRow("%d browsing", mode) << mode << QList<QByteArray>{Up, Down, Left, Right, Sel1, Sel2, Sel3};
        // A yes/no question is answered with the middle and right soft keys; the arrows and
        // Select1 stay silent.
        QTest::newRow("5 yes/no") << 5 << QList<QByteArray>{none, none, none, none, none, Sel2, Sel3};
        // Select2 writes nothing here because it submits the fields, and they are still empty.
        for (int mode : {3, 4, 7, 8, 9})
            QTest::addRow("%d entry", mode) << mode << QList<QByteArray>{none, none, none, none, none, none, Cancel};
    }

    void keysByMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<QByteArray>, frames);
        FormFixture fx;
        QVERIFY(fx.start());
        if (mode)
            QVERIFY(fx.screen(frameForMode(mode)));
        QCOMPARE(fx.form->btnMode(), mode);
        for (int key = 0; key < 7; ++key) {
            fx.messages.clear();
            pressKey(*fx.form, key);
            const QByteArray expected = frames.at(key);
            // Checked after every key, so a frame is matched to the key that caused it. Where
            // silence is expected, whatever did arrive is compared with an empty array and shows
            // up in the failure.
            QCOMPARE(expected.isEmpty() ? fx.nothingWritten() : fx.written(4), expected);
        }
        // The wheel acts as up and down, once per event whatever its size.
        const bool browsing = mode == 1 || mode == 2 || mode == 10;
        auto *display = fx.child<QTextEdit>("richTxtRx");
        for (int delta : {120, 240, -120, -480, 0}) {
            wheel(display->viewport(), delta);
            // In mode 2, a delta of 240 expects one Up and -480 one Down, not two and four. A
            // delta of 0 expects nothing in any mode, and so does any delta in mode 3.
            const QByteArray expected = !browsing || delta == 0 ? QByteArray() : delta > 0 ? Up : Down;
            QCOMPARE(expected.isEmpty() ? fx.nothingWritten() : fx.written(4, 2000), expected);
        }
    }

    // The middle soft key on an entry screen submits: fresh fields are refused with a message.
    void middleKeyOnEntryScreenSubmits()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('9')));
        fx.form->btnSelect2_Click();
        QCOMPARE(fx.messages,
                 QStringList{"Please enter catalog number\r\nCatalog number must be 3 digits:  001-999"});
        QVERIFY(fx.nothingWritten().isEmpty());
    }

    void buttonsAreWired()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        // On this screen all seven keys write, each its own frame, so two buttons connected the
        // wrong way round would be noticed.
        QVERIFY(fx.screen(frameForMode(10)));
        const char *names[] = {"btnUp", "btnDown", "btnLeft", "btnRight", "btnSelect1", "btnSelect2", "btnSelect3"};
        const QByteArray expected[] = {Up, Down, Left, Right, Sel1, Sel2, Sel3};
        for (int k = 0; k < 7; ++k) {
            fx.click(names[k]);
            QCOMPARE(fx.written(4), expected[k]);
        }
    }

    void closedPortWritesNothing()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        for (int mode : {10, 3}) {
            // The frame goes straight into the connection, so the form still changes mode with the
            // port closed.
            fx.form->connection().receiveBytes(frameForMode(mode));
            QCOMPARE(fx.form->btnMode(), mode);
            // Key 5 is left out: on an entry screen it submits, and a refusal of empty fields
            // would add a message and break the check on fx.messages below.
            for (int key : {0, 1, 2, 3, 4, 6})
                pressKey(*fx.form, key);
            wheel(fx.child<QTextEdit>("richTxtRx")->viewport(), 120);
        }
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(fx.nothingWritten().isEmpty());
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("mode");
        // An empty name puts the focus on the display. The typed column is then not checked, as
        // there is no line edit to read.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("typed"); // what the focused field holds afterwards

        const int none = Qt::NoModifier;
        QTest::newRow("up on a menu") << 2 << "" << int(Qt::Key_Up) << none << Up << "";
        QTest::newRow("down on a menu") << 2 << "" << int(Qt::Key_Down) << none << Down << "";
        QTest::newRow("left on status") << 10 << "" << int(Qt::Key_Left) << none << Left << "";
        QTest::newRow("right on status") << 10 << "" << int(Qt::Key_Right) << none << Right << "";
        QTest::newRow("q on a menu") << 2 << "" << int(Qt::Key_Q) << none << Sel1 << "";
        QTest::newRow("w on a menu") << 2 << "" << int(Qt::Key_W) << none << Sel2 << "";
        QTest::newRow("e on a menu") << 2 << "" << int(Qt::Key_E) << none << Sel3 << "";
        QTest::newRow("shift+up is no arrow") << 2 << "" << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QByteArray() << "";
        QTest::newRow("ctrl+q is no soft key") << 2 << "" << int(Qt::Key_Q) << int(Qt::ControlModifier) << QByteArray() << "";
        QTest::newRow("e on an entry screen cancels") << 3 << "textBox1" << int(Qt::Key_E) << none << Cancel << "";
        QTest::newRow("arrows do nothing on entry") << 3 << "textBox1" << int(Qt::Key_Left) << none << QByteArray() << "";
        QTest::newRow("digit reaches the field") << 3 << "textBox1" << int(Qt::Key_4) << none << QByteArray() << "4";
        QTest::newRow("q in the name is a letter") << 7 << "textBox8" << int(Qt::Key_Q) << none << QByteArray() << "q";
        QTest::newRow("w in the name is a letter") << 7 << "textBox8" << int(Qt::Key_W) << none << QByteArray() << "w";
        QTest::newRow("e in the name is a letter") << 7 << "textBox8" << int(Qt::Key_E) << none << QByteArray() << "e";
        QTest::newRow("shift+e in the name") << 7 << "textBox8" << int(Qt::Key_E) << int(Qt::ShiftModifier) << QByteArray() << "E";
        QTest::newRow("e cancels from other location fields") << 7 << "textBox19" << int(Qt::Key_E) << none << Cancel << "";
        // Shift+E is neither the cancel shortcut nor accepted as text, so both the frame and the
        // field stay empty.
        QTest::newRow("shift+e kept out of the year") << 8 << "textBox9" << int(Qt::Key_E) << int(Qt::ShiftModifier) << QByteArray() << "";
        QTest::newRow("shift+w kept out of RA hours") << 3 << "textBox28" << int(Qt::Key_W) << int(Qt::ShiftModifier) << QByteArray() << "";
    }

    void shortcuts()
    {
        QFETCH(int, mode);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, frame);
        QFETCH(QString, typed);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(frameForMode(mode)));
        QWidget *target = fx.child<QTextEdit>("richTxtRx");
        if (!focus.isEmpty()) {
            auto *field = fx.form->findChild<QLineEdit *>(focus);
            field->setFocus(Qt::MouseFocusReason);
            // Focus may arrive only after events have been processed, so this retries. The cast
            // gives both sides the same type, which the comparison needs.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
            // Starting from an empty field means that the text found at the end came from this one
            // key.
            QCOMPARE(field->text(), QString());
            target = field;
        } else {
            target->setFocus();
        }
        // The text a keyboard would give with the key: letters follow Shift.
        QString text;
        // Qt's codes for these keys equal the upper-case characters: Key_E gives "e", or "E" with
        // Shift. Arrow keys fall outside both ranges and carry no text.
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            text = (modifiers & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(frame.isEmpty() ? fx.nothingWritten() : fx.written(frame.size()), frame);
        if (auto *field = qobject_cast<QLineEdit *>(target))
            QCOMPARE(field->text(), typed);
    }

    // A held key repeats: one frame per repeat.
    void heldKeyRepeats()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(frameForMode(2)));
        // Three presses with no release between them, sent to the form itself and not to a focused
        // child.
        for (int n = 0; n < 3; ++n)
            QTest::sendKeyEvent(QTest::KeyAction::Press, fx.form.get(), Qt::Key_Up, QString(), Qt::NoModifier);
        QCOMPARE(fx.written(12), Up + Up + Up);
    }
};

// The form is made of widgets, so this main has to create a QApplication.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
