// The window: start-up, the three views, the port from the setup view, dragging, exit.
#include "support/formfixture.h"
#include "app/elidinglineedit.h"
#include "link/linkfactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTextEdit>

using namespace hp;
using namespace testframes;

namespace {

// The controls of the handpad view and, in the two lists below, those of the setup and About
// views. The names are object names. The tests look the last two lists up through shown(), because
// those views may not be built yet.
const char *const Keys[] = {"btnDown", "btnUp", "btnLeft", "btnRight", "btnSelect1", "btnSelect2", "btnSelect3"};
const char *const Setup[] = {"portBox", "btnRefresh", "btnInit"};
const char *const AboutTexts[] = {"lblAbout1", "linkLabel1", "lblAbout2"};


// A control of a view not yet opened is not built: not visible either.
bool shown(const FormFixture &fx, const char *name)
{
    // A null result short-circuits to "not shown", so a test can ask about a view before it is
    // opened. A name that matches no object therefore also reads as hidden, so the names must
    // match the object names exactly.
    const QWidget *w = fx.child<QWidget>(name);
    return w && w->isVisible();
}

// With visible false this asks that every named control be hidden, not merely that one is. A
// mixture, say one shown and two hidden, returns false for either value of visible.
bool allVisible(const FormFixture &fx, std::initializer_list<const char *> names, bool visible)
{
    for (const char *n : names)
        if (shown(fx, n) != visible)
            return false;
    return true;
}

} // namespace

// Each test builds its own FormFixture, so no window state passes from one to the next.
// start(false) leaves the port closed, and frames are then handed straight to the connection with
// receiveBytes(); start() gives a window with its port open on a test line.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void startState()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm &f = *fx.form;
        QCOMPARE(f.size(), QSize(763, 593));
        QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.btnMode(), 0);
        QVERIFY(!f.about());
        QVERIFY(!f.connection().link().isOpen());
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("HandPad Screen"));
        QVERIFY(fx.child<QTextEdit>("richTxtRx")->toPlainText().isEmpty());
        QVERIFY(fx.child<QWidget>("pnlTxtBox")->isVisible());
        // The keys are dereferenced without a null check: the handpad view is the one shown at the
        // start, so they must already exist. The setup and About names below go through shown()
        // instead.
        for (const char *k : Keys)
            QVERIFY2(fx.child<QWidget>(k)->isVisible(), k);
        QCOMPARE(fx.child<QPushButton>("btnSelect1")->text(), QString("Execute"));
        QCOMPARE(fx.child<QPushButton>("btnSelect2")->text(), QString("Cancel"));
        QCOMPARE(fx.child<QPushButton>("btnSelect3")->text(), QString("Top"));
        QVERIFY(fx.child<QLabel>("label14")->text().isEmpty());
        QVERIFY(fx.visiblePanels().isEmpty());
        for (const char *n : Setup)
            QVERIFY2(!shown(fx, n), n);
        for (const char *n : AboutTexts)
            QVERIFY2(!shown(fx, n), n);
        // Each number slot behind the entry fields starts at zero; typing in a field fills its
        // slot, as fieldsSurviveViewChanges() shows for slot 1.
        for (int slot : f.num())
            QCOMPARE(slot, 0);
        // The setup view, first opened, offers to initialize the port.
        fx.click("button4");
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initialize"));
    }

    void views_data()
    {
        QTest::addColumn<QString>("button");
        // about() is true for the setup view as well as the About view; it is false only for the
        // handpad view. The caption and the visible controls are what tell the other two apart.
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("handpad"); // display panel, keys, label14
        QTest::addColumn<bool>("setup");
        QTest::addColumn<bool>("aboutTexts");
        QTest::newRow("handpad") << "button5" << false << "HandPad Screen" << true << false << false;
        QTest::newRow("setup") << "button4" << true << "Serial Port Setup" << false << true << false;
        QTest::newRow("about") << "button3" << true << "About" << false << false << true;
    }

    // Each view from each other view, with an entry screen up so the panel rule shows.
    void views()
    {
        QFETCH(QString, button);
        QFETCH(bool, about);
        QFETCH(QString, caption);
        QFETCH(bool, handpad);
        QFETCH(bool, setup);
        QFETCH(bool, aboutTexts);
        // Three rows times three starting views gives nine trips, among them pressing the button
        // of the view already up, which must change nothing that is checked here.
        for (const char *from : {"button5", "button4", "button3"}) {
            // A new window for each trip: views are built when first opened, so a reused one would
            // hide mistakes that only show on a first opening.
            FormFixture fx;
            QVERIFY(fx.start(false));
            // The entry screen arrives while the handpad view is up and the port is closed.
            // Without it no panel would be due in any view, and the check of visiblePanels() below
            // would prove nothing.
            fx.form->connection().receiveBytes(entry('3'));
            fx.click(from);
            fx.click(button.toLatin1().constData());
            QCOMPARE(fx.form->about(), about);
            QCOMPARE(fx.child<QLabel>("label1")->text(), caption);
            QCOMPARE(fx.child<QWidget>("pnlTxtBox")->isVisible(), handpad);
            QVERIFY(allVisible(fx, {"btnDown", "btnUp", "btnLeft", "btnRight", "btnSelect1",
                                    "btnSelect2", "btnSelect3", "label14"}, handpad));
            QVERIFY(allVisible(fx, {"portBox", "btnRefresh", "btnInit"}, setup));
            QVERIFY(allVisible(fx, {"lblAbout1", "linkLabel1", "lblAbout2"}, aboutTexts));
            // The panel follows the view: pnlR3 belongs to the entry screen '3' and shows with the
            // handpad view, while the other two views must show no panel.
            QCOMPARE(fx.visiblePanels(), handpad ? QStringList{"pnlR3"} : QStringList{});
            QVERIFY(fx.child<QWidget>("panel1")->isVisible());
            QVERIFY(fx.child<QWidget>("panel2")->isVisible());
        }
    }

    // Only screens 3, 4, 7, 8 and 9 have a panel of their own; the rest expect an empty name,
    // meaning none. The row "none" feeds no bytes, so the view returns with no screen received.
    void handpadViewPlacesPanelOfMode_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("panel");
        QTest::newRow("none") << QByteArray() << "";
        QTest::newRow("1") << noText() << "";
        QTest::newRow("2") << menu({"a", "b", "c", "d"}, 1) << "";
        QTest::newRow("5") << yesNo("q", "") << "";
        QTest::newRow("10") << status("", "", "", 249, 0, 0, 0, 0) << "";
        QTest::newRow("3") << entry('3') << "pnlR3";
        QTest::newRow("4") << entry('4') << "panel45";
        QTest::newRow("7") << entry('7') << "panel24";
        QTest::newRow("8") << entry('8') << "panel23";
        QTest::newRow("9") << entry('9') << "panel44";
    }

    // A screen that comes while the setup view is up shows when the handpad view returns.
    void handpadViewPlacesPanelOfMode()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, panel);
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        // The frame must be taken in while its view is hidden: the mode is remembered, but neither
        // panel nor key may appear over the setup view until button5 is pressed.
        fx.form->connection().receiveBytes(frame);
        QVERIFY(fx.visiblePanels().isEmpty());
        QVERIFY(!fx.child<QWidget>("btnSelect2")->isVisible());
        fx.click("button5");
        // An empty name has to become an empty list, since QStringList{""} would hold one empty
        // string and never equal a list without panels.
        QCOMPARE(fx.visiblePanels(), panel.isEmpty() ? QStringList{} : QStringList{panel});
        for (const char *k : Keys)
            QVERIFY2(fx.child<QWidget>(k)->isVisible(), k);
    }

    // What the user typed survives the trip through the other views.
    void fieldsSurviveViewChanges()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.form->connection().receiveBytes(entry('3'));
        // The same pointer is used again after the view changes, so the test also relies on the
        // views being hidden and shown rather than their fields being rebuilt.
        QLineEdit *minutes = fx.form->field(Field::RaMinutes);
        minutes->setFocus(Qt::MouseFocusReason);
        // Typed as key events rather than set with setText(), so the text passes through the
        // field's own input handling: "42" must end up both in the field and as 42 in slot 1.
        QTest::keyClicks(minutes, "42");
        fx.click("button3");
        fx.click("button5");
        QCOMPARE(minutes->text(), QString("42"));
        QCOMPARE(fx.form->num()[1], 42);
    }

    void openAndClose()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        // With no port chosen, the button gives one message and the setup view stays up for
        // another try.
        fx.click("btnInit");
        QCOMPARE(fx.messages, QStringList{"Please Select the port first."});
        QVERIFY(fx.child<QWidget>("btnInit")->isVisible());

        // The list is emptied so that the later check sees only messages from the opening itself.
        fx.messages.clear();
        // An entry screen is put up first so that the missing panel after the opening means
        // something: the opening dropped it, rather than there being none to show.
        fx.form->connection().receiveBytes(entry('8'));
        QVERIFY(fx.openPort());
        QVERIFY(fx.messages.isEmpty());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Close"));
        // A successful opening leaves the setup view by itself; no view button is pressed here.
        QVERIFY(!fx.form->about());
        QVERIFY(fx.child<QWidget>("pnlTxtBox")->isVisible());
        QVERIFY(fx.child<QLabel>("label14")->isVisible());
        QVERIFY(fx.child<QLabel>("label14")->text().isEmpty());
        QVERIFY(fx.visiblePanels().isEmpty()); // unlike the view button, opening places no panel
        QVERIFY(!fx.child<QWidget>("portBox")->isVisible());
        QVERIFY(fx.nothingWritten().isEmpty()); // opening sends nothing

        // Refresh keeps the open port open and selects nothing.
        fx.click("button4");
        fx.click("btnRefresh");
        QCOMPARE(fx.child<QComboBox>("portBox")->currentIndex(), -1);
        QVERIFY(fx.form->connection().link().isOpen());

        // The same button closes the port when one is open. Unlike opening, closing does not
        // change the view.
        fx.click("btnInit");
        QVERIFY(!fx.form->connection().link().isOpen());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initalize"));
        QVERIFY(fx.form->about()); // still the setup view
        QVERIFY(fx.child<QWidget>("btnInit")->isVisible());

        // Opened a second time, to show that closing leaves nothing behind that stops the next
        // opening.
        QVERIFY(fx.openPort());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Close"));
    }

    // An opening that completes while the About view is up switches to the handpad view with
    // nothing of the About view left over it: a bridge that answers after About was pressed,
    // and a port opened from elsewhere (a page's Initialize) while the window shows About.
    void openingFromTheAboutView_data()
    {
        QTest::addColumn<bool>("bridge");
        QTest::newRow("a bridge answering later") << true;
        QTest::newRow("a port opened at once") << false;
    }
    void openingFromTheAboutView()
    {
        QFETCH(bool, bridge);
        FormFixture fx;
        QVERIFY(fx.start(false));
        QTcpServer listener;
        QString name;
        if (bridge) {
            // Port 0 lets the system pick a free one, so the name can only be put together after
            // listen() has succeeded.
            QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
            name = QStringLiteral("tcp://127.0.0.1:%1").arg(listener.serverPort());
            fx.form->openAtStart(name);
            // Connecting over TCP finishes later, through the event loop. This check makes sure
            // the opening is still pending when About is pressed; otherwise the row would not test
            // a late answer.
            QVERIFY(fx.form->connection().isOpening());
            fx.click("button3");
        } else {
            QVERIFY(fx.line.open());
            fx.click("button3");
            // Opens the line without the setup view's button, so the window is still on About when
            // the opening completes.
            fx.form->handpad().initialize(fx.line.slavePath());
        }
        // One wait serves both rows: it returns at once if the port is already open and otherwise
        // runs the event loop until the bridge is connected.
        QVERIFY(QTest::qWaitFor([&] { return fx.form->connection().isOpen(); }, 5000));
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.messages.join('\n')));
        QVERIFY(!fx.form->about());
        QVERIFY(fx.child<QWidget>("pnlTxtBox")->isVisible());
        for (const char *n : AboutTexts)
            QVERIFY2(!shown(fx, n), n);
        for (const char *n : Setup)
            QVERIFY2(!shown(fx, n), n);
    }

    // Closed during an entry, then another port opened: from the setup view, from elsewhere
    // (a page's Initialize) or as at the start (--port). The new line starts from the display's
    // start: nothing of the old mount's screen, mode or indicators, so no key acts on a screen
    // the new one never sent (Execute sends no coordinates that no field shows), and the view
    // caption says it waits for the mount until it sends.
    void anOpeningStartsAfresh_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Initialize") << "Initialize";
        QTest::newRow("a page's Initialize") << "page";
        QTest::newRow("--port") << "--port";
    }
    void anOpeningStartsAfresh()
    {
        QFETCH(QString, how);
        FormFixture fx;
        QVERIFY(fx.start());
        // The status screen comes first to set the indicators, then the entry screen to set the
        // mode and panel, then the fields are filled. Each gives the old line something that could
        // be left over.
        QVERIFY(fx.screen(status("RA 05h35m17s", "DEC -05 23 28", "", 83, 1, 2, 2, 1)));
        QVERIFY(fx.screen(entry('3')));
        // The first element is spelled as std::pair so that the list's type can be deduced; the
        // bare braces after it convert to that type.
        for (const auto &[name, text] : {std::pair{"textBox28", "5"}, {"textBox1", "35"},
                                         {"textBox2", "17"}, {"textBox3", "S"}, {"textBox4", "5"},
                                         {"textBox5", "23"}, {"textBox6", "28"}})
            fx.child<QLineEdit>(name)->setText(QString::fromLatin1(text));
        fx.click("button4");
        fx.click("btnInit");
        QVERIFY(!fx.form->connection().isOpen());

        // A second line, separate from the fixture's own, so that whatever is read from it can
        // only have been sent after the new opening.
        TestLine other;
        QVERIFY(other.open());
        if (how == "Initialize") {
            fx.child<QComboBox>("portBox")->setEditText(other.slavePath());
            fx.click("btnInit");
        } else if (how == "page") {
            fx.form->handpad().initialize(other.slavePath());
        } else {
            fx.form->openAtStart(other.slavePath());
        }
        QVERIFY(QTest::qWaitFor([&] { return fx.form->connection().isOpen(); }, 5000));
        QVERIFY(!fx.form->displayHeld());
        QCOMPARE(fx.form->btnMode(), 0);
        QVERIFY(fx.child<QTextEdit>("richTxtRx")->toPlainText().isEmpty());
        QVERIFY(fx.visiblePanels().isEmpty());
        QVERIFY(fx.child<QLabel>("label14")->text().isEmpty());
        QStringList keys;
        // Caption and visibility are joined in one string per key, so a single comparison checks
        // both and a failure prints which key differs, for example "Top hidden".
        for (const char *k : {"btnSelect1", "btnSelect2", "btnSelect3"})
            keys << fx.child<QPushButton>(k)->text() + (fx.child<QWidget>(k)->isVisible() ? "" : " hidden");
        QCOMPARE(keys, (QStringList{"Execute", "Cancel", "Top"}));
        QStringList indicators;
        for (const char *l : {"lblTracking", "lblSlewMode", "lblTrackingSpeed", "lblDidplayedCoordinates"})
            indicators << fx.child<QLabel>(l)->text();
        QCOMPARE(indicators, (QStringList{"OFF", "Speed", "Sidereal (Auto)", "Telescope"}));
        QCOMPARE(fx.child<QLabel>("pictureBox1")->property("slewDirection").toInt(), 0);
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("Waiting for the mount..."));
        QVERIFY(fx.messages.isEmpty());

        // Cancel is pressed in mode 0, with no screen received from the new mount: it must send
        // nothing and raise no message.
        fx.click("btnSelect2");
        QCOMPARE(other.readMaster(100), QByteArray());
        QVERIFY(fx.messages.isEmpty());
        // The waiting caption belongs to the handpad view. The setup view shows its own caption
        // meanwhile, and the waiting one must come back with button5 while the mount is still
        // silent.
        fx.click("button4");
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("Serial Port Setup"));
        fx.click("button5");
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("Waiting for the mount..."));

        // The mount speaks: the caption is the view's own again.
        const auto before = fx.form->connection().framesReceived();
        QVERIFY(other.writeMaster(menu({"Main Menu", "Go to"}, 1)));
        QVERIFY(QTest::qWaitFor([&] { return fx.form->connection().framesReceived() > before; }, 3000));
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("HandPad Screen"));
        QCOMPARE(fx.form->btnMode(), 2);
    }

    // A name longer than the port box keeps the box's size: its start shows with an ellipsis
    // while the box is not edited, the whole name is the tooltip; edited, the whole name.
    void portBoxShowsTheStartOfALongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("simulated mount") << "Simulated mount" << true;
        QTest::newRow("stable path") << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" << true;
        QTest::newRow("short") << "ttyS0" << false;
    }
    void portBoxShowsTheStartOfALongName()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        auto *box = fx.child<QComboBox>("portBox");
        const QSize size = box->size();
        auto *edit = qobject_cast<ElidingLineEdit *>(box->lineEdit());
        QVERIFY(edit);
        // The shortened form shows only while the box is not being edited, so the focus is first
        // moved to another control.
        fx.child<QWidget>("btnRefresh")->setFocus();
        box->setEditText(name);
        QCOMPARE(box->size(), size);
        QCOMPARE(box->toolTip(), name);
        const QString shown = edit->shownText();
        if (cut) {
            // chopped(1) takes off the ellipsis, U+2026; what is left must be the beginning of the
            // name. "Simul…", for example, gives "Simul", which begins "Simulated mount".
            QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
            // More than three characters with the ellipsis counted, so at least three of the name
            // itself: a bare ellipsis would pass the check above but not this one.
            QVERIFY2(shown.size() > 3, qPrintable(shown));
            QVERIFY(edit->fontMetrics().horizontalAdvance(shown) < edit->width());
        } else {
            QCOMPARE(shown, name);
        }
        // What the box holds and opens is the whole name.
        QCOMPARE(box->currentText(), name);
        edit->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        QCOMPARE(edit->shownText(), name);
    }

    void portHeldElsewhere()
    {
        if (!PtyPair::supported())
            QSKIP("a serial port's own rule: the test line here is a network port, which takes many");
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        // This link takes the port first and stays open to the end of the test, so the window's
        // own attempt must fail with one message and leave the setup view up.
        const auto other = makeLink(LinkKind::Serial);
        QString error;
        QVERIFY(other->open(fx.line.slavePath(), &error));
        QVERIFY(!fx.openPort());
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY(!fx.messages.first().isEmpty());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initialize"));
        QVERIFY(fx.form->about());
        QVERIFY(fx.child<QWidget>("btnInit")->isVisible());
    }

    // Cable pulled: closed once, told once, ready to initialise again.
    void deviceLost()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        fx.line.closeMaster();
        QTRY_VERIFY_WITH_TIMEOUT(!fx.form->connection().link().isOpen(), 3000);
        // The extra wait gives a repeated report of the same loss time to arrive; without it the
        // count of one message could pass too early.
        QTest::qWait(300);
        QCOMPARE(fx.messages.size(), 1);
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initalize"));
        QVERIFY(fx.form->connection().link().isOpen() == false);
        QVERIFY(fx.openPort());
    }

    // The port is closed when the window goes: another opener can have it at once.
    void disposalClosesPort()
    {
        if (!PtyPair::supported())
            QSKIP("a serial port's own rule: the test line here is a network port, which takes many");
        FormFixture fx;
        QVERIFY(fx.start());
        // Destroying the window must close the port before reset() returns: the next open()
        // follows with no wait and no retry.
        fx.form.reset();
        const auto next = makeLink(LinkKind::Serial);
        QString error;
        QVERIFY2(next->open(fx.line.slavePath(), &error), qPrintable(error));
    }

    void dragByTheStripWithAnyButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }

    void dragByTheStripWithAnyButton()
    {
        QFETCH(int, button);
        FormFixture fx;
        QVERIFY(fx.start(false));
        QWidget *strip = fx.child<QWidget>("panel1");
        const QPoint before = fx.form->pos();
        // The press has to land on the strip itself, because a view button under it would take the
        // click in real use.
        const QPoint grab(650, 30); // bare strip, right of the view buttons
        // The global position is worked out anew for each event, from where the strip is at that
        // moment, as the strip moves with the window. The buttons argument carries what is held
        // down, which is what separates a drag from a plain move.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent e(type, at, strip->mapToGlobal(at), Qt::MouseButton(button), buttons, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
        };
        send(QEvent::MouseButtonPress, grab, Qt::MouseButton(button));
        // From (650, 30) to (690, 55) in the strip: the window must move by the same (40, 25).
        send(QEvent::MouseMove, grab + QPoint(40, 25), Qt::MouseButton(button));
        send(QEvent::MouseButtonRelease, grab + QPoint(40, 25), Qt::NoButton);
        QCOMPARE(fx.form->pos(), before + QPoint(40, 25));
        // After the release the pointer moves on with no button held; the window must stay where
        // it was dropped.
        send(QEvent::MouseMove, grab + QPoint(90, 90), Qt::NoButton);
        QCOMPARE(fx.form->pos(), before + QPoint(40, 25));
    }

    void exitClosesWindow()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        // Exit is a label rather than a button, so it is clicked with a mouse event. The port is
        // open at this point, and that must not keep the window from closing.
        QTest::mouseClick(fx.child<QWidget>("lblExitApp"), Qt::LeftButton);
        QVERIFY(!fx.form->isVisible());
    }
};

// QTEST_MAIN sets up the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
