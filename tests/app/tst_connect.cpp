// The connection as users live with it: a lost device that comes back, faults told once, the
// remembered port, the trace.
#include "app/linkoptionsrow.h"
#include "app/portitemdelegate.h"
#include "options/settings.h"
#include "link/reconnectwatcher.h"
#include "support/formfixture.h"
#include "support/frames.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace hp;
using namespace testframes;

namespace {

constexpr int FastWatchMs = 50;

// A menu frame through a given pty, decoded before returning.
bool menuOn(FormFixture &fx, PtyPair &pty)
{
    const auto before = fx.form->connection().framesReceived();
    return pty.writeMaster(menu({"Main Menu", "Go to", "Setup", "Status"}, 1))
        && QTest::qWaitFor([&] { return fx.form->connection().framesReceived() > before; }, 3000);
}

// A link under dir standing in for the adapter's stable name.
bool pointLink(const QString &link, const QString &device)
{
    QFile::remove(link);
    return QFile::link(device, link);
}

// A window that watches for a lost device quickly, its pty reached through link.
bool startWithLink(FormFixture &fx, const QString &link)
{
    if (!fx.start(false) || !fx.line.open() || !pointLink(link, fx.line.slavePath()))
        return false;
    fx.form->connection().reconnectWatcher().setInterval(FastWatchMs);
    return true;
}

} // namespace

class TestConnect : public QObject
{
    Q_OBJECT

private slots:
    // Open by the stable name; the device goes and comes back under another node.
    void reconnectsByItself()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("usb-Maker_Adapter_A1"));
        FormFixture fx;
        QVERIFY(startWithLink(fx, link));
        QVERIFY(fx.openPort(link));

        fx.line.closeMaster();
        // The stable link goes with the device, as the system removes it on unplugging; left
        // dangling, it could meet the number of another program's new pseudo-terminal.
        QFile::remove(link);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), 1, 3000);
        QVERIFY2(fx.messages.first().contains(QStringLiteral("reconnects by itself")),
                 qPrintable(fx.messages.first()));
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initalize"));
        QTest::qWait(3 * FastWatchMs); // the old node is gone: nothing to open yet
        QVERIFY(!fx.form->connection().link().isOpen());

        PtyPair back;
        QVERIFY(back.open());
        QVERIFY(pointLink(link, back.slavePath()));
        QTRY_VERIFY_WITH_TIMEOUT(fx.form->connection().link().isOpen(), 3000);
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Close"));
        // The port by its whole name, not its last part (which two ports may share).
        QCOMPARE(fx.child<QLabel>("label1")->text(), QStringLiteral("Reconnected to ") + link);
        QVERIFY(back.readMaster(50).isEmpty()); // nothing sent on reopening
        QCOMPARE(fx.messages.size(), 1);        // and no second box

        fx.click("button5");
        QVERIFY(menuOn(fx, back));
        fx.click("btnDown");
        QCOMPARE(back.readMasterAtLeast(4, 2000), QByteArray("\xFA" "Az\xFB"));
    }

    // The same device back by itself keeps the last screen, dimmed and with the view caption
    // saying the mount has not sent again; the page's line says so too. The mount's next screen
    // confirms it.
    void aReturnKeepsTheLastScreenUnconfirmed()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("usb-Maker_Adapter_A1"));
        FormFixture fx;
        QVERIFY(startWithLink(fx, link));
        QVERIFY(fx.openPort(link));
        QVERIFY(fx.screen(menu({"Main Menu", "Go to", "Setup", "Status"}, 2)));
        auto *display = fx.child<QTextEdit>("richTxtRx");
        const QString shown = display->toPlainText();
        const auto brightest = [&] {
            const QImage shot = display->viewport()->grab().toImage();
            int most = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    most = qMax(most, qGray(shot.pixel(x, y)));
            return most;
        };
        QCOMPARE(brightest(), 255);

        fx.line.closeMaster();
        QFile::remove(link);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), 1, 3000);
        PtyPair back;
        QVERIFY(back.open());
        QVERIFY(pointLink(link, back.slavePath()));
        QTRY_VERIFY_WITH_TIMEOUT(fx.form->connection().link().isOpen(), 3000);
        QVERIFY(fx.form->handpad().awaitingMount());
        QCOMPARE(display->toPlainText(), shown);
        QCOMPARE(fx.form->btnMode(), 2);
        QVERIFY2(brightest() < 160, qPrintable(QString::number(brightest())));
        fx.click("button4");
        fx.click("button5");
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("Waiting for the mount..."));

        QVERIFY(menuOn(fx, back));
        QVERIFY(!fx.form->handpad().awaitingMount());
        QCOMPARE(fx.child<QLabel>("label1")->text(), QString("HandPad Screen"));
        QCOMPARE(brightest(), 255);
    }

    void noReconnect_data()
    {
        QTest::addColumn<bool>("userClosed");
        QTest::newRow("after the user's own Close") << true;
        QTest::newRow("with reconnecting off") << false;
    }
    void noReconnect()
    {
        QFETCH(bool, userClosed);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("usb-Maker_Adapter_A1"));
        FormFixture fx;
        QVERIFY(startWithLink(fx, link));
        if (!userClosed) {
            fx.click("button4");
            fx.child<QCheckBox>("reconnectBox")->click();
        }
        QVERIFY(fx.openPort(link));

        if (userClosed) {
            fx.click("button4");
            fx.click("btnInit");
            QVERIFY(!fx.form->connection().link().isOpen());
        }
        fx.line.closeMaster();
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), userClosed ? 0 : 1, 3000);
        PtyPair back;
        QVERIFY(back.open());
        QVERIFY(pointLink(link, back.slavePath()));
        QTest::qWait(6 * FastWatchMs);
        QVERIFY(!fx.form->connection().link().isOpen());
        QVERIFY(!fx.form->connection().reconnectWatcher().isWatching());
    }

    // The device goes in the middle of a write: one message, not the loss and then a
    // "The port is closed." for the same press.
    void lossDuringWriteToldOnce_data()
    {
        QTest::addColumn<bool>("submission");
        QTest::newRow("key press") << false;
        QTest::newRow("submission") << true;
    }
    void lossDuringWriteToldOnce()
    {
        QFETCH(bool, submission);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(submission ? entry('4') : menu({"Main Menu"}, 1)));
        if (submission)
            fx.form->field(Field::Catalogue4)->setText(QStringLiteral("0042"));
        fx.line.closeMaster(); // the hang-up is not seen before the write
        if (submission)
            fx.form->btnSelect2_Click();
        else
            fx.form->btnDown_Click();
        QTRY_VERIFY_WITH_TIMEOUT(!fx.messages.isEmpty(), 3000);
        QTest::qWait(300);
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages.first().contains(QStringLiteral("lost")), qPrintable(fx.messages.first()));
        QVERIFY(!fx.form->connection().link().isOpen());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initalize"));
    }

    // The last port that opened is the next window's port box text; nothing opens by itself.
    void rememberedAcrossWindows()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("handpad.ini"));
        PtyPair pty;
        QVERIFY(pty.open());
        {
            Settings settings(ini);
            MyForm form(&settings);
            form.showMessage = [](const QString &m) { QFAIL(qPrintable(m)); };
            form.button4_Click();
            form.findChild<QComboBox *>(QStringLiteral("portBox"))->setEditText(pty.slavePath());
            form.btnInit_Click();
            QVERIFY(form.connection().link().isOpen());
            form.findChild<QCheckBox *>(QStringLiteral("reconnectBox"))->click();
        }
        Settings settings(ini);
        QCOMPARE(settings.lastPort(), pty.slavePath());
        MyForm form(&settings);
        form.button4_Click(); // where the box shows
        QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("portBox"))->currentText(),
                 pty.slavePath());
        QVERIFY(!form.connection().link().isOpen());
        form.setupOptions();
        QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("reconnectBox"))->isChecked());
        QVERIFY(!form.connection().reconnectWatcher().isEnabled());
        form.button4_Click();
        form.btnInit_Click(); // one press opens it
        QVERIFY(form.connection().link().isOpen());
    }

    // A settings file that cannot be written costs nothing but the remembering.
    void unwritableSettings()
    {
        QTemporaryDir dir;
        const QString notADir = dir.filePath(QStringLiteral("file"));
        QFile f(notADir);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Settings settings(notADir + QStringLiteral("/handpad.ini"));
        MyForm form(&settings);
        QStringList messages;
        form.showMessage = [&messages](const QString &m) { messages << m; };
        PtyPair pty;
        QVERIFY(pty.open());
        form.button4_Click();
        form.findChild<QComboBox *>(QStringLiteral("portBox"))->setEditText(pty.slavePath());
        form.btnInit_Click();
        QVERIFY(form.connection().link().isOpen());
        QVERIFY(messages.isEmpty());
        QVERIFY(!settings.sync());
        QString error;
        QVERIFY(form.connection().link().write(QByteArray("\xFA" "Am\xFB"), &error));
        QCOMPARE(pty.readMasterAtLeast(4, 2000), QByteArray("\xFA" "Am\xFB"));
    }

    // A menu in, a key out, an entry screen in, a submission out, read back line by line.
    void traceOfAShortExchange()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("trace.txt"));
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.form->connection().startTrace(file));
        fx.form->setupOptions();
        QVERIFY(fx.child<QCheckBox>("traceBox")->isChecked());
        QVERIFY(fx.openPort());
        QVERIFY(fx.screen(menu({"Main Menu", "Go to"}, 1)));
        fx.click("btnDown");
        QCOMPARE(fx.written(4), QByteArray("\xFA" "Az\xFB"));
        QVERIFY(fx.screen(entry('4')));
        fx.form->field(Field::Catalogue4)->setText(QStringLiteral("0042"));
        fx.click("btnSelect2");
        QCOMPARE(fx.written(8), QByteArray("\xFA" "B2\x00\x00\x04\x02\xFB", 8));
        fx.click("button4");
        fx.click("btnInit");

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        const QRegularExpression stamp(
            QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (in |out|---) (.*)$)"));
        QStringList rest;
        for (const QString &line : lines) {
            const auto m = stamp.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            rest << m.captured(1) + QLatin1Char('|') + m.captured(2);
        }
        const QString menuHex = QString::fromLatin1(menu({"Main Menu", "Go to"}, 1).toHex(' ').toUpper());
        const QString entryHex = QString::fromLatin1(entry('4').toHex(' ').toUpper());
        const QStringList expected{
            QStringLiteral("---|trace started, Handpad %1").arg(QStringLiteral(HANDPAD_VERSION)),
            QStringLiteral("---|port opened ") + fx.line.slavePath(),
            QStringLiteral("in |%1  screen 2 menu: \"Main Menu\"").arg(menuHex),
            QStringLiteral("out|FA 41 7A FB  key Down"),
            QStringLiteral("in |%1  screen 4 catalogue entry (4 digits): \"Catalogue number\"")
                .arg(entryHex),
            QStringLiteral("out|FA 42 32 00 00 04 02 FB  data catalogue number (4 digits)"),
            QStringLiteral("---|port closed"),
        };
        QCOMPARE(rest, expected);
    }

    // Told once, in words; the program runs on without a trace.
    void traceFileThatCannotBeOpened()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(!fx.form->connection().startTrace(QStringLiteral("/nonexistent-dir/trace.txt")));
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY(fx.messages.first().contains(QStringLiteral("/nonexistent-dir/trace.txt")));
        QVERIFY(!fx.form->connection().trace().isOpen());
        fx.form->setupOptions();
        QVERIFY(!fx.child<QCheckBox>("traceBox")->isChecked());
        fx.click("button5");
        fx.form->btnSelect1_Click(); // mode 0: the left soft key still speaks
        QCOMPARE(fx.written(4), QByteArray("\xFA" "Am\xFB"));
        QCOMPARE(fx.messages.size(), 1);
    }

    // The drop-down tells adapters apart; the box holds just the name.
    void portListTellsAdaptersApart()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.form->listPorts = [] {
            return QList<PortEntry>{
                {"ttyUSB0", "FT232R USB UART", "FTDI", "A10K1", "/dev/serial/by-id/usb-FTDI_A10K1"},
                {"ttyS0", "", "", "", ""}};
        };
        fx.click("button4");
        fx.click("btnRefresh");
        auto *box = fx.child<QComboBox>("portBox");
        QCOMPARE(box->count(), PtyPair::supported() ? 3 : 2);
        QCOMPARE(box->itemText(0), QString("ttyUSB0"));
        QStyleOptionViewItem option;
        option.initFrom(box->view());
        auto *delegate = qobject_cast<PortItemDelegate *>(box->itemDelegate());
        QVERIFY(delegate);
        struct Probe : PortItemDelegate {
            using PortItemDelegate::initStyleOption;
        };
        const Probe probe;
        probe.initStyleOption(&option, box->model()->index(0, 0));
        QCOMPARE(option.text, QString("ttyUSB0   FT232R USB UART, FTDI, serial A10K1"));
        QVERIFY(box->itemData(0, Qt::ToolTipRole).toString().contains("/dev/serial/by-id/"));
        probe.initStyleOption(&option, box->model()->index(1, 0));
        QCOMPARE(option.text, QString("ttyS0"));
        box->setCurrentIndex(0);
        QCOMPARE(box->currentText(), QString("ttyUSB0"));
    }

    // --port: opened as "Initialize" would, and the handpad view shown.
    void openAtStart_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("device path") << false;
        QTest::newRow("simulated mount") << true;
    }
    void openAtStart()
    {
        QFETCH(bool, simulated);
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        fx.click("button4");
        fx.form->openAtStart(simulated ? Connection::simulatedPortName() : fx.line.slavePath());
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(fx.form->connection().link().isOpen());
        QVERIFY(!fx.form->about());
        QVERIFY(fx.child<QWidget>("pnlTxtBox")->isVisible());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Close"));
    }
};

QTEST_MAIN(TestConnect)
#include "tst_connect.moc"
