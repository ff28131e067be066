// The window on a network bridge: connecting without a freeze, giving up, every failure in
// words, a loss told once and the bridge found again, the name remembered, and the simulated
// mount over loopback TCP. Loopback addresses only.
#include "options/settings.h"
#include "link/reconnectwatcher.h"
#include "link/tcpaddress.h"
#include "support/bridge.h"
#include "support/formfixture.h"
#include "support/frames.h"
#include "support/silentlistener.h"
#include "support/wait.h"

#include <QCheckBox>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace hp;
using namespace testframes;

namespace {

constexpr int FastWatchMs = 50;

QString loopbackName(quint16 port)
{
    return tcpName(QStringLiteral("127.0.0.1"), port);
}

// Types the name into the setup view's port box and presses "Initialize".
void openByName(FormFixture &fx, const QString &name)
{
    fx.click("button4");
    fx.child<QComboBox>("portBox")->setEditText(name);
    fx.click("btnInit");
}

QString buttonText(FormFixture &fx)
{
    return fx.child<QPushButton>("btnInit")->text();
}

bool frameShown(FormFixture &fx, Bridge &bridge, const QByteArray &frame)
{
    const auto before = fx.form->connection().framesReceived();
    return bridge.send(frame) && waitUntil([&] { return fx.form->connection().framesReceived() > before; }, 3000);
}

} // namespace

class TestConnectTcp : public QObject
{
    Q_OBJECT

private slots:
    // The simulated mount over TCP, as the program has it.

    // While connecting the window stays in the setup view and the button says so; pressing it
    // again gives up without a word.
    void connectingAndGivingUp()
    {
        if (!SilentListener::supported())
            QSKIP("needs a listener with a full queue");
        SilentListener silent;
        QVERIFY(silent.start());
        FormFixture fx;
        QVERIFY(fx.start(false));
        openByName(fx, loopbackName(silent.port()));
        QCOMPARE(buttonText(fx), QStringLiteral("Connecting..."));
        QVERIFY(fx.form->connection().link().isConnecting());
        QVERIFY(fx.child<QComboBox>("portBox")->isVisible());
        QTest::qWait(300);
        QVERIFY(fx.form->connection().link().isConnecting());

        fx.click("btnInit");
        // A first attempt given up: the caption it had before.
        QCOMPARE(buttonText(fx), QStringLiteral("Initialize"));
        QVERIFY(!fx.form->connection().link().isConnecting());
        QVERIFY(!fx.form->connection().link().isOpen());
        QTest::qWait(300);
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.messages.join('\n')));
        QVERIFY(fx.child<QComboBox>("portBox")->isVisible());
    }

    void failuresInWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("refused") << "refused"
                                 << QStringList{"refused the connection", "Is the bridge running",
                                                "is the port right"};
        QTest::newRow("no answer in 5 s")
            << "silent" << QStringList{"did not answer within 5 seconds", "firewall"};
        QTest::newRow("not a bridge name") << "bad name"
                                           << QStringList{"is not a port number", "tcp://HOST:PORT"};
    }

    void failuresInWords()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, phrases);
        SilentListener silent;
        QString name;
        if (kind == QLatin1String("refused")) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            name = loopbackName(probe.serverPort()); // free again once probe goes
        } else if (kind == QLatin1String("silent")) {
            if (!SilentListener::supported())
                QSKIP("needs a listener with a full queue");
            QVERIFY(silent.start());
            name = loopbackName(silent.port());
        } else {
            name = QStringLiteral("tcp://127.0.0.1:70000");
        }
        FormFixture fx;
        QVERIFY(fx.start(false));
        openByName(fx, name);
        QVERIFY(waitUntil([&] { return !fx.messages.isEmpty(); }, 8000));
        QTest::qWait(100);
        QCOMPARE(fx.messages.size(), 1);
        for (const QString &p : phrases)
            QVERIFY2(fx.messages.first().contains(p), qPrintable(fx.messages.first()));
        // Back as before the press: a first attempt still reads "Initialize".
        QCOMPARE(buttonText(fx), QStringLiteral("Initialize"));
        QVERIFY(!fx.form->connection().link().isOpen());
        QVERIFY(!fx.form->connection().link().isConnecting());
        QVERIFY(fx.child<QComboBox>("portBox")->isVisible());
    }

    // The far side closing in the middle of a frame: told once; then, unless reconnecting is
    // off, the window connects again by itself when the bridge listens again.
    void lostThenBack_data()
    {
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("reconnecting on") << true;
        QTest::newRow("reconnecting off") << false;
    }

    void lostThenBack()
    {
        QFETCH(bool, reconnect);
        Bridge bridge;
        QVERIFY(bridge.listen());
        const quint16 port = bridge.server.serverPort();
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.form->connection().reconnectWatcher().setInterval(FastWatchMs);
        if (!reconnect) {
            fx.form->setupOptions();
            fx.child<QCheckBox>("reconnectBox")->click();
        }
        QCOMPARE(fx.form->connection().reconnectWatcher().isEnabled(), reconnect);
        openByName(fx, loopbackName(port));
        QVERIFY(waitUntil([&] { return fx.form->connection().link().isOpen(); }, 3000));
        QCOMPARE(buttonText(fx), QStringLiteral("Close"));
        QVERIFY(bridge.accept());
        const QByteArray screen = menu({"Main Menu", "Go to", "Setup", "Status"}, 1);
        QVERIFY(frameShown(fx, bridge, screen));

        // Half a frame, then the bridge goes away altogether.
        QVERIFY(bridge.send(screen.left(30)));
        bridge.client->disconnectFromHost();
        bridge.server.close();
        QVERIFY(waitUntil([&] { return !fx.messages.isEmpty(); }, 3000));
        QTest::qWait(10 * FastWatchMs); // attempts meet a closed port, without a word
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages.first().contains(QStringLiteral("closed the connection")),
                 qPrintable(fx.messages.first()));
        QVERIFY2(fx.messages.first().contains(reconnect ? QStringLiteral("every few seconds")
                                                        : QStringLiteral("Check the bridge")),
                 qPrintable(fx.messages.first()));
        QCOMPARE(buttonText(fx), QStringLiteral("Initalize"));
        QVERIFY(!fx.form->connection().link().isOpen());

        QVERIFY(bridge.listen(port));
        if (!reconnect) {
            QTest::qWait(10 * FastWatchMs);
            QVERIFY(!bridge.server.hasPendingConnections());
            QVERIFY(!fx.form->connection().link().isOpen());
            return;
        }
        QVERIFY(waitUntil([&] { return fx.form->connection().link().isOpen(); }, 3000));
        QVERIFY(bridge.accept());
        QCOMPARE(buttonText(fx), QStringLiteral("Close"));
        auto *caption = fx.child<QLabel>("label1");
        // The bridge by its whole name, not what follows its last slash.
        QCOMPARE(caption->text(), QStringLiteral("Reconnected to ") + loopbackName(port));
        // The note goes by itself and the caption fits its own text again.
        QVERIFY(waitUntil([&] { return !caption->text().startsWith(QStringLiteral("Reconnected")); },
                          MyForm::ReturnNoteMs + 2000));
        QCOMPARE(caption->width(), caption->sizeHint().width());
        // The new stream starts clean: its first frame is shown whole.
        fx.click("button5");
        const QByteArray other = menu({"Main Menu", "Go to", "Setup", "Status"}, 3);
        QVERIFY(frameShown(fx, bridge, other));
        QCOMPARE(fx.form->btnMode(), 2);
        QCOMPARE(fx.messages.size(), 1);

        // Closed by the user: no more attempts.
        fx.click("button4");
        fx.click("btnInit");
        QVERIFY(!fx.form->connection().link().isOpen());
        QVERIFY(!fx.form->connection().reconnectWatcher().isWatching());
    }

    // A bridge that opened is remembered: listed in the drop-down, shown at the next start,
    // and opened by --port.
    void rememberedAndListed()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("handpad.ini"));
        Bridge bridge;
        QVERIFY(bridge.listen());
        const QString name = loopbackName(bridge.server.serverPort());
        {
            Settings settings(ini);
            MyForm form(&settings);
            form.showMessage = [](const QString &m) { QFAIL(qPrintable(m)); };
            form.button4_Click();
            auto *box = form.findChild<QComboBox *>(QStringLiteral("portBox"));
            QCOMPARE(box->findText(name), -1);
            box->setEditText(name);
            form.btnInit_Click();
            QVERIFY(waitUntil([&] { return form.connection().link().isOpen(); }, 3000));
            QVERIFY(box->findText(name) >= 0);
            QVERIFY(box->findText(name) < box->findText(Connection::simulatedPortName()));
            QCOMPARE(settings.recentPorts(), QStringList{name});
            QCOMPARE(settings.lastPort(), name);
            QVERIFY(bridge.accept());
        }
        Settings settings(ini);
        MyForm form(&settings);
        QStringList messages;
        form.showMessage = [&](const QString &m) { messages << m; };
        form.button4_Click(); // where the box shows
        auto *box = form.findChild<QComboBox *>(QStringLiteral("portBox"));
        QVERIFY(box->findText(name) >= 0);
        QCOMPARE(box->currentText(), name);
        form.openAtStart(name);
        QVERIFY2(waitUntil([&] { return form.connection().link().isOpen(); }, 3000), qPrintable(messages.join('\n')));
        QCOMPARE(form.connection().link().portName(), name);
    }

    // Where there are no pseudo-terminals the simulated mount runs behind a loopback port; the
    // switch makes that path run here.
    void simulatedMountOverTcp()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.form->connection().setSimulatedMountOverTcp(true);
        fx.click("button4");
        auto *box = fx.child<QComboBox>("portBox");
        box->setCurrentIndex(box->findText(Connection::simulatedPortName()));
        fx.click("btnInit");
        QVERIFY2(waitUntil([&] { return fx.form->connection().link().isOpen() || !fx.messages.isEmpty(); }, 3000)
                         && fx.form->connection().link().isOpen(),
                 qPrintable(fx.messages.join('\n')));
        const QString name = fx.form->connection().link().portName();
        QVERIFY2(name.startsWith(QLatin1String("tcp://127.0.0.1:")), qPrintable(name));
        auto display = [&] { return fx.child<QTextEdit>("richTxtRx")->toPlainText(); };
        QVERIFY(waitUntil([&] { return fx.form->btnMode() == 10 && display().contains("Home site"); }));
        QTest::keyClick(fx.form->windowHandle(), Qt::Key_Q);
        QVERIFY(waitUntil([&] { return fx.form->btnMode() == 2 && display().contains("Go to coordinates"); }));

        // Closed: the simulator's port goes with it.
        fx.click("button4");
        fx.click("btnInit");
        QVERIFY(!fx.form->connection().link().isOpen());
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(name.section(':', -1).toUInt()));
        QVERIFY(!probe.waitForConnected(2000));
        QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.messages.join('\n')));
    }
};

QTEST_MAIN(TestConnectTcp)
#include "tst_connecttcp.moc"
