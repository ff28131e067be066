// The connection without a window: what it tells, what it remembers, and its mount inside.
#include "core/connection.h"
#include "options/settings.h"
#include "keys/keycommands.h"
#include "link/pty.h"
#include "link/reconnectwatcher.h"
#include "support/frames.h"
#include "support/scopedhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;
using namespace testframes;

namespace {

// The "Top" key's frame, as the window writes it.
QByteArray topKey()
{
    return keyCommand(HandKey::Select3, 0).frame;
}

struct Fixture {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("handpad.ini"))};
    int frames = 0;
    Connection connection{&settings, [this](const ReceivedFrame &) { ++frames; }};
};

} // namespace

class TestAppConnection : public QObject
{
    Q_OBJECT

private slots:
    // The mount inside serves over TCP when asked, as the program's would.

    // A loss is told once: the write that finds it gives no second reason, a later one does.
    void lossToldOnce()
    {
        if (!PtyPair::supported())
            QSKIP("no pseudo-terminals here");
        Fixture fx;
        PtyPair pty;
        QVERIFY(pty.open());
        QSignalSpy opened(&fx.connection, &Connection::opened);
        QSignalSpy lost(&fx.connection, &Connection::lost);
        fx.connection.reconnectWatcher().setEnabled(false);

        fx.connection.open(pty.slavePath());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), pty.slavePath());
        QCOMPARE(opened.first().at(1).toBool(), false);
        QCOMPARE(fx.settings.lastPort(), pty.slavePath());
        QVERIFY(pty.writeMaster(menu({"Main Menu", "Go to"}, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(fx.frames, 1, 3000);

        pty.closeMaster();
        // The write may find the hang-up itself or leave it to the read side; told once either way.
        QString reason;
        if (!fx.connection.write(topKey(), &reason))
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
        QVERIFY(lost.first().at(0).toString().contains(QStringLiteral("Check the cable")));
        QVERIFY(!fx.connection.isOpen());

        QVERIFY(!fx.connection.write(topKey(), &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(lost.size(), 1);
    }

    // Bridges that opened are remembered newest first, each once; serial ports are not.
    void bridgesRemembered()
    {
        Fixture fx;
        QTcpServer a, b;
        QVERIFY(a.listen(QHostAddress::LocalHost));
        QVERIFY(b.listen(QHostAddress::LocalHost));
        const QString nameA = QStringLiteral("tcp://127.0.0.1:%1").arg(a.serverPort());
        const QString nameB = QStringLiteral("tcp://localhost:%1").arg(b.serverPort());
        QSignalSpy opened(&fx.connection, &Connection::opened);
        for (const QString &name : {nameA, nameB, nameA}) {
            QString error;
            fx.connection.open(name);
            QTRY_VERIFY_WITH_TIMEOUT(fx.connection.isOpen(), 5000);
            QVERIFY(opened.last().at(1).toBool());
            QVERIFY2(fx.connection.close(&error), qPrintable(error));
        }
        QCOMPARE(fx.settings.recentPorts(), QStringList({nameA, nameB}));
        QCOMPARE(fx.settings.lastPort(), nameA);
    }

    // A port that cannot open is told with its reason and traced; nothing is remembered.
    void openFailureTold()
    {
        Fixture fx;
        const QString trace = fx.dir.filePath(QStringLiteral("trace.txt"));
        QVERIFY(fx.connection.startTrace(trace));
        QSignalSpy failed(&fx.connection, &Connection::openFailed);
        const QString missing = fx.dir.filePath(QStringLiteral("ttyGone0"));
        fx.connection.open(missing);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.first().at(0).toString().isEmpty());
        QVERIFY(!fx.connection.isOpening());
        QVERIFY(fx.settings.lastPort().isEmpty());
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QStringLiteral("port %1 did not open").arg(missing).toUtf8()));
    }

    // The trace switch: the file it used and whether it runs are kept for the next run; a file
    // that cannot be written is told and leaves the switch off. No file named: the default one,
    // its folder made if this home has none yet.
    void traceSwitchRemembered_data()
    {
        QTest::addColumn<QString>("file"); // under the test's folder; empty: none named
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable file") << QStringLiteral("t.txt") << true;
        QTest::newRow("a folder") << QStringLiteral(".") << false;
        QTest::newRow("none named, fresh home") << QString() << true;
    }
    void traceSwitchRemembered()
    {
        QFETCH(QString, file);
        QFETCH(bool, writable);
#ifndef Q_OS_UNIX
        if (file.isEmpty())
            QSKIP("Windows takes Documents from the user's profile, not from HOME");
#endif
        Fixture fx;
        const ScopedHome home(fx.dir.filePath(QStringLiteral("home")));
        const QString path = file.isEmpty() ? Connection::defaultTraceFile()
                                            : QDir(fx.dir.path()).filePath(file);
        QVERIFY(path.startsWith(fx.dir.path()));
        QSignalSpy switched(&fx.connection, &Connection::traceSwitched);
        QSignalSpy told(&fx.connection, &Connection::message);

        fx.connection.setTraceSwitch(true, file.isEmpty() ? QString() : path);
        QCOMPARE(fx.connection.trace().isOpen(), writable);
        QCOMPARE(QFileInfo(path).isFile(), writable);
        QCOMPARE(fx.settings.traceOn(), writable);
        QCOMPARE(fx.settings.traceFile(), path);
        QCOMPARE(switched.last().at(0).toBool(), writable);
        QCOMPARE(told.size(), writable ? 0 : 1);

        fx.connection.setTraceSwitch(false, path);
        QVERIFY(!fx.connection.trace().isOpen());
        QVERIFY(!fx.settings.traceOn());
    }

    // The mount inside the program opens by its list entry and answers a key with a screen.
    // Over loopback TCP too, and either way it is no network bridge to remember and list.
    void simulatedMount_data()
    {
        QTest::addColumn<bool>("overTcp");
        QTest::newRow("pseudo-terminal") << false;
        QTest::newRow("loopback TCP") << true;
    }
    void simulatedMount()
    {
        QFETCH(bool, overTcp);
        if (!overTcp && !PtyPair::supported())
            QSKIP("no pseudo-terminals here");
        Fixture fx;
        fx.connection.setSimulatedMountOverTcp(overTcp);
        QSignalSpy opened(&fx.connection, &Connection::opened);
        fx.connection.open(Connection::simulatedPortName());
        QTRY_VERIFY_WITH_TIMEOUT(fx.connection.isOpen(), 5000);
        QCOMPARE(fx.connection.link().portName().startsWith(QLatin1String("tcp://")), overTcp);
        QCOMPARE(opened.first().at(0).toString(), Connection::simulatedPortName());
        QCOMPARE(opened.first().at(1).toBool(), false);
        QCOMPARE(fx.settings.recentPorts(), QStringList());
        QVERIFY(fx.settings.lastStablePort().isEmpty());
        QString error;
        QVERIFY2(fx.connection.write(topKey(), &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(fx.frames > 0, 5000);
        QVERIFY(fx.connection.close(&error));
        QVERIFY(!fx.connection.reconnectWatcher().isWatching());
    }
};

QTEST_GUILESS_MAIN(TestAppConnection)
#include "tst_appconnection.moc"
