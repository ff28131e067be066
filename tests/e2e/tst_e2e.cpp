// Handpad's window against the simulated mount over a pseudo-terminal: the port opened from the
// setup view, the menus walked with the keys and the shortcuts, values typed and submitted, and
// what the mount decoded read back off the window's display.
#include "support/formfixture.h"
#include "support/wait.h"

#include "sim/simulatedmount.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace hp;

namespace {

using Screen = SimController::Screen;

constexpr int CancelFrameLength = 4;

// One user action and the state it leads to.
struct Step {
    Qt::Key key = Qt::Key_unknown; // pressed on the window
    const char *button = nullptr;  // or this control clicked
    int mode = 0;
    QString text;                  // mode 2: the selected line; otherwise a text on the display
    Screen screen = Screen::Status; // where the mount is by then
};
using Steps = QList<Step>;

struct Fill {
    Field field;
    QString text;
};
using Fills = QList<Fill>;

Step key(Qt::Key k, int mode, const QString &text, Screen screen)
{
    return Step{k, nullptr, mode, text, screen};
}

Step click(const char *button, int mode, const QString &text, Screen screen)
{
    return Step{Qt::Key_unknown, button, mode, text, screen};
}

Step menuKey(Qt::Key k, const QString &selected)
{
    return key(k, 2, selected, Screen::Menu);
}

Step menuClick(const char *button, const QString &selected)
{
    return click(button, 2, selected, Screen::Menu);
}

// The mount's first status screen names its default site.
const QString HomeSite = QStringLiteral("Home site");

// Bails out of the calling test function when a helper has failed.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Descriptors of this process that lead to the given device (the master side: "ptmx").
int descriptorsOn(const QString &device)
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target == device || target.endsWith(QLatin1Char('/') + device))
            ++count;
    }
    return count;
}


// The device behind an open port: Qt keeps the name of a device in /dev without the folder.
QString deviceOf(const Link &link)
{
    const QString name = link.portName();
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
}

class Rig
{
public:
    SimulatedMount mount;
    FormFixture fx; // destroyed first: the window closes its port before the mount hangs up

    MyForm &form() { return *fx.form; }
    QString display() const { return fx.child<QTextEdit>("richTxtRx")->toPlainText(); }

    // The menu line the window shows in bold, or "" when no line is.
    QString selectedLine() const
    {
        const QTextDocument *doc = fx.child<QTextEdit>("richTxtRx")->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty() && b.begin().fragment().charFormat().fontWeight() == QFont::Bold)
                return b.text().trimmed();
        return QString();
    }

    bool entryPanelShown() const
    {
        for (EntryPanel p : {EntryPanel::Coordinates, EntryPanel::Catalogue4, EntryPanel::Catalogue3,
                             EntryPanel::Location, EntryPanel::DateTime})
            if (fx.form->entryPanel(p)->isVisible())
                return true;
        return false;
    }

    bool shows(int mode, const QString &text) const
    {
        if (fx.form->btnMode() != mode)
            return false;
        return mode == 2 ? selectedLine() == text : display().contains(text);
    }

    QString describe(int mode, const QString &text) const
    {
        return QStringLiteral("expected mode %1 showing \"%2\"; the window is in mode %3 "
                              "with \"%4\" selected and shows:\n%5")
            .arg(mode).arg(text).arg(fx.form->btnMode()).arg(selectedLine(), display());
    }

    void start(bool paced, int maxPiece, bool tcp = false)
    {
        if (tcp)
            mount.setListenAddress(QStringLiteral("127.0.0.1"), 0);
        mount.setPaced(paced);
        if (maxPiece > 0)
            mount.setRandomChunks(20240315u, maxPiece);
        QString error;
        QVERIFY2(mount.start(&error), qPrintable(error));
        QVERIFY(fx.start(false));
    }

    // As a user would: the setup view, the device path pasted into the port box, "Initialize".
    void openFromSetupView()
    {
        fx.click("button4");
        auto *box = fx.child<QComboBox>("portBox");
        QVERIFY(box->isVisible());
        QGuiApplication::clipboard()->setText(mount.devicePath());
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->currentText(), mount.devicePath());
        fx.click("btnInit");
        // A network bridge answers a moment later.
        QVERIFY2(waitUntil([&] { return form().connection().link().isOpen() || !fx.messages.isEmpty(); })
                         && form().connection().link().isOpen(),
                 qPrintable(fx.messages.join('\n')));
        if (mount.isListening())
            QCOMPARE(form().connection().link().portName(), mount.devicePath());
        else
            QCOMPARE(deviceOf(form().connection().link()), mount.devicePath());
    }

    void seeStatus(const QString &text = HomeSite)
    {
        QVERIFY2(waitUntil([&] { return shows(10, text); }), qPrintable(describe(10, text)));
        QCOMPARE(mount.controller().screen(), Screen::Status);
    }

    // As from the keyboard: the window hands the key to whatever has the focus.
    void press(Qt::Key k) { QTest::keyClick(fx.form->windowHandle(), k); }

    void act(const Step &s)
    {
        if (s.button) {
            auto *b = fx.child<QWidget>(s.button);
            QVERIFY2(b->isVisible(), s.button);
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            press(s.key);
        }
    }

    void reach(const Step &s)
    {
        QVERIFY2(waitUntil([&] { return shows(s.mode, s.text); }),
                 qPrintable(describe(s.mode, s.text)));
        QCOMPARE(mount.controller().screen(), s.screen);
    }

    void walk(const Steps &steps)
    {
        for (const Step &s : steps) {
            CHECKED(act(s));
            CHECKED(reach(s));
        }
    }

    // Into the field as a user goes: a click (which empties it), then the keys. Letters of the
    // sign fields come with Shift, as capitals are typed; the name takes them as they are.
    void type(const Fill &f)
    {
        QLineEdit *box = form().field(f.field);
        QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        if (!box->text().isEmpty()) // it had the focus already
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : f.text) {
            const bool shifted = c.isLetter() && f.field != Field::LocationName;
            QTest::keyClick(box, c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(box->text(), f.text);
    }

    void fill(const Fills &fills)
    {
        for (const Fill &f : fills)
            CHECKED(type(f));
    }

    void submit(bool byKey)
    {
        if (byKey)
            press(Qt::Key_W);
        else
            fx.click("btnSelect2");
    }
};

struct Delivery {
    const char *name;
    bool paced;
    int maxPiece; // 0: the pieces the pacing makes
    bool tcp = false; // the mount behind a loopback TCP port, as behind a serial bridge
};

const Delivery Deliveries[] = {
    {"paced", true, 0},
    {"random pieces", true, 7},
    {"tcp, random pieces", true, 7, true},
};

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Fills)
Q_DECLARE_METATYPE(hp::SimController::Screen)

class TestE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statusScreen_data();
    void statusScreen();
    void entryScreens_data();
    void entryScreens();
    void screensWithoutEntry_data();
    void screensWithoutEntry();
    void typedDevicePath();
    void simulatedPortEntry();
};

void TestE2e::initTestCase()
{
    if (!PtyPair::supported())
        QSKIP("no pseudo-terminals here");
}

void TestE2e::statusScreen_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("maxPiece");
    QTest::addColumn<bool>("tcp");
    for (const Delivery &d : Deliveries)
        QTest::newRow(d.name) << d.paced << d.maxPiece << d.tcp;
}

void TestE2e::statusScreen()
{
    QFETCH(bool, paced);
    QFETCH(int, maxPiece);
    QFETCH(bool, tcp);

    Rig r;
    CHECKED(r.start(paced, maxPiece, tcp));
    CHECKED(r.openFromSetupView());
    CHECKED(r.seeStatus());
    // The status column follows the mount's status bytes.
    QCOMPARE(r.fx.child<QLabel>("lblTracking")->text(), QStringLiteral("ON"));
    QCOMPARE(r.fx.child<QLabel>("lblTrackingSpeed")->text(), QStringLiteral("Sidereal"));
    QCOMPARE(r.fx.child<QLabel>("lblDidplayedCoordinates")->text(), QStringLiteral("EQ"));
    QCOMPARE(r.fx.child<QLabel>("lblSlewMode")->text(), QStringLiteral("SPEED"));
    QCOMPARE(r.fx.child<QPushButton>("btnSelect1")->text(), QStringLiteral("Menu"));
    QCOMPARE(r.fx.child<QPushButton>("btnSelect3")->text(), QStringLiteral("Stop"));
    QVERIFY(r.display().contains(QStringLiteral("RA ")));
    QVERIFY(r.display().contains(QStringLiteral("Tracking")));

    // The middle key toggles the mount's slew mode, and the column shows what the mount says.
    r.press(Qt::Key_W);
    QVERIFY(waitUntil([&] { return r.fx.child<QLabel>("lblSlewMode")->text() == "STEP"; }));
    QCOMPARE(r.fx.child<QPushButton>("btnSelect2")->text(), QStringLiteral("Speed"));
    r.fx.click("btnSelect2");
    QVERIFY(waitUntil([&] { return r.fx.child<QLabel>("lblSlewMode")->text() == "SPEED"; }));
    QVERIFY(r.fx.messages.isEmpty());
    QCOMPARE(r.mount.controller().framesIgnored(), 0);
}

void TestE2e::entryScreens_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("maxPiece");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<Steps>("path");          // from the status screen to the entry screen
    QTest::addColumn<Fills>("invalid");
    QTest::addColumn<QString>("message");     // what the refused submission says
    QTest::addColumn<Fills>("valid");
    QTest::addColumn<bool>("submitByKey");    // W for the valid values (the click for the invalid)
    QTest::addColumn<int>("frameLength");
    QTest::addColumn<int>("confirmMode");
    QTest::addColumn<Screen>("confirmScreen");
    QTest::addColumn<QStringList>("confirmation");
    QTest::addColumn<Steps>("back");          // from the mount's answer to the status screen

    const QString deg(QChar(0x00B0));
    const QString report = QStringLiteral("Please remove following Data Error(s)\r\n");

    for (const Delivery &d : Deliveries) {
        auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", d.name, name) << d.paced << d.maxPiece << d.tcp;
        };

        row("coordinates")
            << Steps{menuKey(Qt::Key_Q, "Go to coordinates"),
                     click("btnSelect2", 3, "Go to target", Screen::Coordinates)}
            << Fills{{Field::RaHours, "24"}, {Field::RaMinutes, "35"}, {Field::RaSeconds, "17"},
                     {Field::DecSign, "n"}, {Field::DecDegrees, "95"}, {Field::DecMinutes, "23"},
                     {Field::DecSeconds, "28"}}
            << report + "RA_h(0 - 23)\r\nDEC sign should be N or SDEC_d(0 - 89)\r\n"
            << Fills{{Field::RaHours, "5"}, {Field::RaMinutes, "35"}, {Field::RaSeconds, "17"},
                     {Field::DecSign, "S"}, {Field::DecDegrees, "5"}, {Field::DecMinutes, "23"},
                     {Field::DecSeconds, "28"}}
            << true << 11 << 5 << Screen::YesNo
            << QStringList{"Target RA 05:35:17 DEC S05:23:28", "Slew there now?"}
            // "Yes": the mount slews there and the status screen arrives at the target.
            << Steps{key(Qt::Key_W, 10, "RA 05h35m17s  DEC -05" + deg + "23'28\"", Screen::Status)};

        row("4-digit catalogue")
            << Steps{menuClick("btnSelect1", "Go to coordinates"), menuKey(Qt::Key_Down, "Catalogues"),
                     menuKey(Qt::Key_W, "Deep sky by number"),
                     click("btnSelect2", 4, "Deep sky object", Screen::Catalogue4)}
            << Fills{{Field::Catalogue4, "123"}}
            << "Please enter catalog number\r\nCatalog number must be 4 digits:  0001-9999\nyou show 123"
            << Fills{{Field::Catalogue4, "0042"}}
            << false << 8 << 5 << Screen::YesNo
            << QStringList{"Object 0042 at ", "Slew there now?"}
            << Steps{menuKey(Qt::Key_E, "Deep sky by number"),
                     click("btnSelect3", 10, HomeSite, Screen::Status)};

        row("3-digit catalogue")
            << Steps{menuKey(Qt::Key_Q, "Go to coordinates"), menuClick("btnDown", "Catalogues"),
                     menuClick("btnSelect2", "Deep sky by number"), menuKey(Qt::Key_Down, "Bright stars"),
                     key(Qt::Key_W, 9, "Bright star", Screen::Catalogue3)}
            << Fills{{Field::Catalogue3, "111"}}
            << "Catalog number must be 3 digits:  001-110"
            << Fills{{Field::Catalogue3, "110"}}
            << true << 7 << 5 << Screen::YesNo
            << QStringList{"Star 110 at ", "Slew there now?"}
            // "No", then "Operation" up one level and "Top".
            << Steps{menuClick("btnSelect3", "Bright stars"), menuKey(Qt::Key_Q, "Catalogues"),
                     key(Qt::Key_E, 10, HomeSite, Screen::Status)};

        // Past the fourth line the menu scrolls. The name is typed with the soft-key letters.
        row("location")
            << Steps{menuKey(Qt::Key_Q, "Go to coordinates"), menuKey(Qt::Key_Down, "Catalogues"),
                     menuClick("btnDown", "Tracking"), menuKey(Qt::Key_Down, "Display coordinates"),
                     menuClick("btnDown", "Observing site"),
                     key(Qt::Key_W, 7, "Observing site", Screen::Location)}
            << Fills{{Field::LocationName, "Queen's Wood"}, {Field::TzSign, "E"},
                     {Field::TzHours, "13"}, {Field::TzMinutes, "0"}}
            << "Time Zone Time Invalid"
            << Fills{{Field::LocationName, "Greenwich"}, {Field::TzSign, "W"}, {Field::TzHours, "5"},
                     {Field::TzMinutes, "0"}, {Field::LonSign, "W"}, {Field::LonDegrees, "71"},
                     {Field::LonMinutes, "3"}, {Field::LonSeconds, "42"}, {Field::LatSign, "N"},
                     {Field::LatDegrees, "42"}, {Field::LatMinutes, "21"}, {Field::LatSeconds, "30"},
                     {Field::Horizon, "15"}}
            << true << 30 << 2 << Screen::Notice
            << QStringList{"Site Greenwich", "UTC-05:00 Horiz. 15" + deg, "Lon W071" + deg + "03'42\"",
                           "Lat N42" + deg + "21'30\""}
            // The notice goes to the status screen, which names the new site.
            << Steps{key(Qt::Key_E, 10, "Greenwich", Screen::Status)};

        row("date and time")
            << Steps{menuClick("btnSelect1", "Go to coordinates"), menuKey(Qt::Key_Down, "Catalogues"),
                     menuKey(Qt::Key_Down, "Tracking"), menuKey(Qt::Key_Down, "Display coordinates"),
                     menuKey(Qt::Key_Down, "Observing site"), menuKey(Qt::Key_Down, "Date and time"),
                     menuKey(Qt::Key_Down, "Park the mount"), menuClick("btnUp", "Date and time"),
                     click("btnSelect2", 8, "Date and time", Screen::DateTime)}
            << Fills{{Field::Year, "2023"}, {Field::Month, "2"}, {Field::Day, "29"},
                     {Field::Hours, "0"}, {Field::Minutes, "0"}, {Field::Seconds, "0"}}
            << report + "Febrary leap year error\r\n"
            << Fills{{Field::Year, "2024"}, {Field::Month, "3"}, {Field::Day, "15"},
                     {Field::Hours, "21"}, {Field::Minutes, "30"}, {Field::Seconds, "5"}}
            << false << 11 << 2 << Screen::Notice
            << QStringList{"Clock set", "2024-03-15 21:30:05"}
            // Any other key goes to the menu; the status screen then runs on the new clock.
            << Steps{menuKey(Qt::Key_Q, "Date and time"),
                     click("btnSelect3", 10, "21:3", Screen::Status)};
    }
}

void TestE2e::entryScreens()
{
    QFETCH(bool, paced);
    QFETCH(int, maxPiece);
    QFETCH(bool, tcp);
    QFETCH(Steps, path);
    QFETCH(Fills, invalid);
    QFETCH(QString, message);
    QFETCH(Fills, valid);
    QFETCH(bool, submitByKey);
    QFETCH(int, frameLength);
    QFETCH(int, confirmMode);
    QFETCH(Screen, confirmScreen);
    QFETCH(QStringList, confirmation);
    QFETCH(Steps, back);

    Rig r;
    CHECKED(r.start(paced, maxPiece, tcp));
    CHECKED(r.openFromSetupView());
    CHECKED(r.seeStatus());
    CHECKED(r.walk(path));
    const Step entry = path.constLast();
    const QString item = path.at(path.size() - 2).text;
    QVERIFY(r.form().field(valid.constFirst().field)->hasFocus());

    // Refused values: the exact message, and the mount stays on its entry screen.
    CHECKED(r.fill(invalid));
    QVERIFY(r.fx.messages.isEmpty());
    const qint64 beforeRefused = r.mount.bytesReceived();
    r.submit(!submitByKey);
    QCOMPARE(r.fx.messages, QStringList{message});
    QCOMPARE(r.form().btnMode(), entry.mode);
    QCOMPARE(r.mount.controller().screen(), entry.screen);

    // Cancel goes back to the menu item. The mount has received the cancel frame and nothing
    // before it since the refused submission.
    r.press(Qt::Key_E);
    CHECKED(r.reach(menuKey(Qt::Key_E, item)));
    QCOMPARE(r.mount.bytesReceived(), beforeRefused + CancelFrameLength);
    QVERIFY(!r.entryPanelShown());

    // In again, and the values the mount takes.
    CHECKED(r.walk({entry}));
    r.fx.messages.clear();
    CHECKED(r.fill(valid));
    const qint64 beforeValid = r.mount.bytesReceived();
    r.submit(submitByKey);
    QVERIFY2(waitUntil([&] {
                 return r.form().btnMode() == confirmMode
                     && std::all_of(confirmation.cbegin(), confirmation.cend(),
                                    [&](const QString &t) { return r.display().contains(t); });
             }),
             qPrintable(r.describe(confirmMode, confirmation.join(" / "))));
    QCOMPARE(r.mount.controller().screen(), confirmScreen);
    QCOMPARE(r.mount.bytesReceived(), beforeValid + frameLength);
    if (confirmScreen == Screen::Notice)
        QCOMPARE(r.selectedLine(), QString()); // a notice selects no line
    QVERIFY2(r.fx.messages.isEmpty(), qPrintable(r.fx.messages.join('\n')));

    CHECKED(r.walk(back));
    QCOMPARE(r.mount.controller().framesIgnored(), 0);
    QVERIFY(r.fx.messages.isEmpty());
}

void TestE2e::screensWithoutEntry_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<int>("maxPiece");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<Steps>("steps"); // from the status screen back to it

    const Steps toPark = {menuKey(Qt::Key_Q, "Go to coordinates"), menuKey(Qt::Key_Down, "Catalogues"),
                          menuKey(Qt::Key_Down, "Tracking"), menuClick("btnDown", "Display coordinates"),
                          menuKey(Qt::Key_Down, "Observing site"), menuKey(Qt::Key_Down, "Date and time"),
                          menuClick("btnDown", "Park the mount")};
    for (const Delivery &d : Deliveries) {
        // "No" leaves the question for the menu.
        QTest::addRow("%s: yes/no", d.name)
            << d.paced << d.maxPiece << d.tcp
            << toPark + Steps{key(Qt::Key_W, 5, "Park the mount at home position?", Screen::YesNo),
                              menuKey(Qt::Key_E, "Park the mount"),
                              click("btnSelect3", 10, HomeSite, Screen::Status)};
        // The screen without text keeps the menu on the display; any key goes on.
        QTest::addRow("%s: no text", d.name)
            << d.paced << d.maxPiece << d.tcp
            << toPark + Steps{menuKey(Qt::Key_Down, "Freeze display"),
                              click("btnSelect2", 1, "Freeze display", Screen::NoText),
                              menuKey(Qt::Key_Left, "Freeze display"),
                              key(Qt::Key_Q, 10, HomeSite, Screen::Status)};
    }
}

void TestE2e::screensWithoutEntry()
{
    QFETCH(bool, paced);
    QFETCH(int, maxPiece);
    QFETCH(bool, tcp);
    QFETCH(Steps, steps);

    Rig r;
    CHECKED(r.start(paced, maxPiece, tcp));
    CHECKED(r.openFromSetupView());
    CHECKED(r.seeStatus());
    CHECKED(r.walk(steps));
    QCOMPARE(r.mount.controller().framesIgnored(), 0);
    QVERIFY(r.fx.messages.isEmpty());
}

void TestE2e::typedDevicePath()
{
    Rig r;
    CHECKED(r.start(true, 0));
    r.fx.click("button4");
    auto *box = r.fx.child<QComboBox>("portBox");
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    // A device path holds the soft-key letters ("/dev/..."): typed into the port box, they are
    // text, as in the location name.
    QTest::keyClicks(box->lineEdit(), r.mount.devicePath());
    QCOMPARE(box->currentText(), r.mount.devicePath());
    r.fx.click("btnInit");
    QVERIFY2(r.form().connection().link().isOpen(), qPrintable(r.fx.messages.join('\n')));
    CHECKED(r.seeStatus());
}

void TestE2e::simulatedPortEntry()
{
    FormFixture fx;
    QVERIFY(fx.start(false));
    MyForm &form = *fx.form;
    const int masters = descriptorsOn(QStringLiteral("ptmx"));
    auto display = [&] { return fx.child<QTextEdit>("richTxtRx")->toPlainText(); };

    for (int round = 0; round < 2; ++round) {
        fx.click("button4");
        auto *box = fx.child<QComboBox>("portBox");
        QVERIFY(box->count() > 0);
        QCOMPARE(box->itemText(box->count() - 1), Connection::simulatedPortName());
        box->setCurrentIndex(box->count() - 1);
        fx.click("btnInit");
        QVERIFY2(form.connection().link().isOpen(), qPrintable(fx.messages.join('\n')));
        const QString device = deviceOf(form.connection().link());
        QVERIFY2(QFileInfo(device).exists(), qPrintable(device));
        QCOMPARE(descriptorsOn(QStringLiteral("ptmx")), masters + 1);
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QStringLiteral("Close"));

        // The handpad view with the simulator's status screen, and its menu a key away.
        QVERIFY(waitUntil([&] { return form.btnMode() == 10 && display().contains(HomeSite); }));
        QVERIFY(fx.child<QWidget>("btnSelect1")->isVisible());
        QTest::keyClick(form.windowHandle(), Qt::Key_Q);
        QVERIFY(waitUntil([&] { return form.btnMode() == 2 && display().contains("Go to coordinates"); }));

        // Closed from the setup view: the port and the simulator's pseudo-terminal both go.
        fx.click("button4");
        fx.click("btnInit");
        QVERIFY(!form.connection().link().isOpen());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QStringLiteral("Initalize"));
        QCOMPARE(descriptorsOn(QStringLiteral("ptmx")), masters);
        QCOMPARE(descriptorsOn(device), 0);
    }
    QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.messages.join('\n')));
}

QTEST_MAIN(TestE2e)
#include "tst_e2e.moc"
