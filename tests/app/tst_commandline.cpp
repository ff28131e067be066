// The command line, read on its own and by the real program, and what Settings remembers.
#include "app/commandline.h"
#include "app/settings.h"
#include "link/pty.h"
#include "support/frames.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    // The real program, with a settings place of its own.
    void startHandpad(QProcess &p, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(HANDPAD_BINARY), arguments);
    }

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QString>("says"); // in the output (Exit) or error output
        const int run = CommandLine::Run, exit = CommandLine::Exit;
        QTest::newRow("nothing") << QStringList{} << run << 0 << "" << "" << "";
        QTest::newRow("port and trace")
            << QStringList{"--port", "/dev/serial/by-id/usb-X", "--trace", "t.txt"} << run << 0
            << "/dev/serial/by-id/usb-X" << "t.txt" << "";
        QTest::newRow("port=, simulated")
            << QStringList{"--port=Simulated mount"} << run << 0 << "Simulated mount" << "" << "";
        QTest::newRow("help") << QStringList{"--help"} << exit << 0 << "" << "" << "--port <NAME>";
        QTest::newRow("version") << QStringList{"--version"} << exit << 0 << "" << ""
                                 << "handpad " HANDPAD_VERSION;
        QTest::newRow("unknown option") << QStringList{"--colour"} << exit << 2 << "" << ""
                                        << "Unknown option 'colour'";
        QTest::newRow("missing value") << QStringList{"--port"} << exit << 2 << "" << ""
                                       << "Missing value after '--port'";
        QTest::newRow("empty port") << QStringList{"--port", " "} << exit << 2 << "" << ""
                                    << "--port needs a port name";
        QTest::newRow("empty trace") << QStringList{"--trace="} << exit << 2 << "" << ""
                                     << "--trace needs a file name";
        QTest::newRow("stray argument") << QStringList{"ttyUSB0"} << exit << 2 << "" << ""
                                        << "unexpected argument \"ttyUSB0\"";
        QTest::newRow("bad scale") << QStringList{"--scale", "3"} << exit << 2 << "" << ""
                                   << "--scale \"3\"";
        QTest::newRow("scale nan") << QStringList{"--scale", "nan"} << exit << 2 << "" << ""
                                   << "--scale \"nan\"";
        QTest::newRow("scale nan %") << QStringList{"--scale=nan%"} << exit << 2 << "" << ""
                                     << "--scale \"nan%\"";
        QTest::newRow("scale inf") << QStringList{"--scale", "inf"} << exit << 2 << "" << ""
                                   << "--scale \"inf\"";
        QTest::newRow("bad serve") << QStringList{"--serve", "host:99999"} << exit << 2 << ""
                                   << "" << "--serve";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, outcome);
        QFETCH(int, exitCode);
        QFETCH(QString, port);
        QFETCH(QString, trace);
        QFETCH(QString, says);
        const CommandLine c = parseCommandLine(QStringList{"handpad"} + arguments);
        QCOMPARE(int(c.outcome), outcome);
        QCOMPARE(c.exitCode, exitCode);
        QCOMPARE(c.options.port, port);
        QCOMPARE(c.options.trace, trace);
        const QString shown = c.output + c.errorOutput;
        QVERIFY2(shown.contains(says), qPrintable(shown));
        if (exitCode == 2) // what was wrong, then the usage
            QVERIFY(c.errorOutput.contains(QStringLiteral("Usage: handpad")));
    }

    // Values as stored, and stored values that make no sense falling back to the defaults.
    void settingsValues_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<bool>("traceOn");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<double>("scale"); // 0: none
        QTest::newRow("empty: defaults") << QByteArray() << true << false << 100 << 0.0;
        QTest::newRow("as written") << QByteArray("[link]\nreconnect=false\n[trace]\non=true\n"
                                                  "[look]\nbrightness=40\nscale=1.5\n")
                                    << false << true << 40 << 1.5;
        QTest::newRow("nonsense") << QByteArray("[link]\nreconnect=perhaps\n[trace]\non=7\n"
                                                "[look]\nbrightness=bright\nscale=9\n")
                                  << true << false << 100 << 0.0;
        QTest::newRow("out of range") << QByteArray("[look]\nbrightness=1\nscale=0.1\n") << true
                                      << false << Settings::MinBrightness << 0.0;
        QTest::newRow("scale nan") << QByteArray("[look]\nscale=nan\n") << true << false << 100
                                   << 0.0;
        QTest::newRow("scale inf") << QByteArray("[look]\nscale=-inf\n") << true << false << 100
                                   << 0.0;
    }
    void settingsValues()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, reconnect);
        QFETCH(bool, traceOn);
        QFETCH(int, brightness);
        QFETCH(double, scale);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("handpad.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        const Settings s(file);
        QCOMPARE(s.reconnect(), reconnect);
        QCOMPARE(s.traceOn(), traceOn);
        QCOMPARE(s.brightness(), brightness);
        QCOMPARE(s.scale().value_or(0.0), scale);
    }

    void settingsRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("handpad.ini"));
        {
            Settings s(file);
            s.setLastPort(QStringLiteral("ttyUSB0"));
            s.setLastStablePort(QStringLiteral("/dev/serial/by-id/usb-X"));
            s.setReconnect(false);
            s.setTraceOn(true);
            s.setTraceFile(QStringLiteral("/tmp/trace.txt"));
            QVERIFY(s.sync());
        }
        const Settings s(file);
        QCOMPARE(s.lastPort(), QStringLiteral("ttyUSB0"));
        QCOMPARE(s.lastStablePort(), QStringLiteral("/dev/serial/by-id/usb-X"));
        QCOMPARE(s.reconnect(), false);
        QCOMPARE(s.traceOn(), true);
        QCOMPARE(s.traceFile(), QStringLiteral("/tmp/trace.txt"));
    }

    // Exit status and words of the real program, before any window.
    void realProgramRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--trace <FILE>";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option";
        QTest::newRow("missing value") << QStringList{"--trace"} << 2 << "Missing value";
        QTest::newRow("bad value") << QStringList{"--scale", "huge"} << 2 << "--scale \"huge\"";
    }
    void realProgramRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        QProcess p;
        startHandpad(p, arguments);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        const QString shown = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(shown.contains(says), qPrintable(shown));
    }

    // handpad --port DEVICE --trace FILE comes up connected and traces what arrives.
    void realProgramOpensAndTraces()
    {
        PtyPair pty;
        QVERIFY(pty.open());
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        QProcess p;
        startHandpad(p, {QStringLiteral("--port"), pty.slavePath(), QStringLiteral("--trace"), trace});
        QVERIFY(p.waitForStarted(10000));
        const auto traced = [&trace] {
            QFile f(trace);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(traced().contains(QStringLiteral("--- port opened ") + pty.slavePath()),
                                 20000);
        QVERIFY(pty.writeMaster(testframes::menu({"Main Menu"}, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(traced().contains(QStringLiteral("screen 2 menu: \"Main Menu\"")),
                                 10000);
        QCOMPARE(p.state(), QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
