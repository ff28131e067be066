// handpad-headless as a service runs: no display variables at all, its port a pseudo-terminal
// that appears only after the start, a page admitted by the code from a file, and SIGTERM or
// SIGINT ending it cleanly.
#include "link/pty.h"
#include "options/commandline.h"
#include "web/accesscodefile.h"
#include "support/freeport.h"
#include "support/frames.h"
#include "support/program.h"
#include "support/service.h"
#include "support/wait.h"
#include "../web/webclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace hp;
using namespace testframes;

namespace {

const QString Code = QStringLiteral("7305518264");

} // namespace

class TestHeadless : public QObject
{
    Q_OBJECT

private slots:
    void servesThePortThatAppearsLater_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void servesThePortThatAppearsLater()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString codeFile = dir.filePath("code");
        QVERIFY(writeOwnerOnly(codeFile, Code.toLatin1() + "\n"));
        // The adapter's stable name: not there at the start.
        const QString portLink = dir.filePath("serial-adapter");
        const QString trace = dir.filePath("trace.txt");
        const quint16 port = freePort();

        ServiceProcess service;
        QProcessEnvironment none; // no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM
        none.insert("HOME", dir.path());
        service.process.setProcessEnvironment(none);
        QVERIFY2(service.start({"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file",
                                codeFile, "--port", portLink, "--trace", trace}),
                 qPrintable(service.log));
        QVERIFY2(service.logSays("waiting for " + portLink), qPrintable(service.log));

        WebClient page;
        QVERIFY(!page.admit(port, Code).isEmpty());

        // The adapter is plugged in.
        PtyPair pty;
        QVERIFY(pty.open());
        QVERIFY(QFile::link(pty.slavePath(), portLink));
        QVERIFY2(service.logSays("port " + portLink + " open"), qPrintable(service.log));

        QVERIFY(pty.writeMaster(menu({"Main Menu", "Align", "Goto"}, 1)));
        QVERIFY(waitUntil([&] {
            for (const QJsonObject &m : std::as_const(page.received))
                if (m.value("type") == "state"
                    && m.value("richTxtRx").toObject().value("text").toString().contains("Align"))
                    return true;
            return false;
        }));
        page.key("btnDown");
        QByteArray written;
        waitUntil([&] { written += pty.readMaster(0); return written.size() >= 4; });
        QCOMPARE(written, raw({250, 'A', 'z', 251})); // down on a menu

        // It stops without the page's answer to its goodbye: this wait runs no event loop, so
        // the page cannot answer until the service has ended. (How long it takes: bench_headless.)
        service.signal(signalNumber);
        QVERIFY(service.process.waitForFinished(60000));
        QCOMPARE(service.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process.exitCode(), 0);
        QVERIFY2(service.logSays("port closed"), qPrintable(service.log));
        // The page was told before the socket closed.
        QVERIFY(waitUntil([&] { return page.socket.state() == QAbstractSocket::UnconnectedState; }));
        QVERIFY(std::any_of(page.received.cbegin(), page.received.cend(),
                            [](const QJsonObject &m) { return m.value("type") == "notice"; }));
        // One plain line per event: no colour codes.
        QVERIFY(!service.log.contains(QChar(0x1b)));
        // The trace has the frames in and out, and its end.
        QFile traced(trace);
        QVERIFY(traced.open(QIODevice::ReadOnly));
        const QByteArray lines = traced.readAll();
        QVERIFY2(lines.contains("screen 2 menu") && lines.contains("key Down") && lines.contains("trace stopped"), lines.constData());
    }

    // A phone admitted before a restart (the computer switched off for the day) is admitted
    // again by its token; once the code has changed, it is sent back to the code prompt.
    void admittedAcrossRestarts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto writeCode = [&](const QString &code) {
            return writeOwnerOnly(dir.filePath("code"), code.toLatin1() + "\n");
        };
        const quint16 port = freePort();
        const auto run = [&](ServiceProcess &service) {
            QProcessEnvironment env;
            env.insert("HOME", dir.path());
            service.process.setProcessEnvironment(env);
            return service.start({"--serve", QStringLiteral("127.0.0.1:%1").arg(port),
                                  "--serve-code-file", dir.filePath("code")});
        };
        const auto comesBack = [&](const QString &token) {
            WebClient page;
            if (!page.open(port))
                return QString();
            page.sendJson({{"type", "hello"}, {"token", token}});
            return waitUntil([&] { return !page.received.isEmpty(); })
                       ? page.received.first().value("type").toString()
                       : QString();
        };
        QVERIFY(writeCode(Code));
        QString token;
        {
            ServiceProcess first;
            QVERIFY(run(first));
            WebClient page;
            QVERIFY(page.open(port));
            page.sendJson({{"type", "hello"}, {"code", Code}});
            token = page.next("welcome").value("token").toString();
            QVERIFY(!token.isEmpty());
            QVERIFY(first.stop());
        }
        {
            ServiceProcess next;
            QVERIFY(run(next));
            QCOMPARE(comesBack(token), QString("welcome"));
            QVERIFY(next.stop());
        }
        QVERIFY(writeCode(QStringLiteral("1111122222")));
        ServiceProcess changed;
        QVERIFY(run(changed));
        QCOMPARE(comesBack(token), QString("refused"));
        QVERIFY(changed.stop());
    }

    // systemctl reload: the code file read again. A new code sends the pages back to the code
    // prompt and retires their tokens; a file that will not do keeps the code as it was.
    void reloadReadsTheCodeAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("code");
        QVERIFY(writeOwnerOnly(path, Code.toLatin1() + "\n"));
        const quint16 port = freePort();
        ServiceProcess service;
        QProcessEnvironment env;
        env.insert("HOME", dir.path());
        service.process.setProcessEnvironment(env);
        QVERIFY2(service.start({"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file", path}),
                 qPrintable(service.log));
        WebClient page;
        QVERIFY(page.open(port));
        page.sendJson({{"type", "hello"}, {"code", Code}});
        const QString token = page.next("welcome").value("token").toString();
        QVERIFY(!token.isEmpty());

        // Not a code: nothing changes.
        QVERIFY(writeOwnerOnly(path, "not a code\n"));
        service.signal(SIGHUP);
        QVERIFY2(service.logSays("the code stays as it was"), qPrintable(service.log));
        // Anything the service told the page by then comes before a ping's answer.
        QVERIFY(page.pingAnswered());
        QCOMPARE(page.socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(std::none_of(page.received.cbegin(), page.received.cend(),
                             [](const QJsonObject &m) { return m.value("type") == "refused"; }));

        const QString fresh = QStringLiteral("6620194857");
        QVERIFY(writeOwnerOnly(path, fresh.toLatin1() + "\n"));
        service.signal(SIGHUP);
        QVERIFY2(service.logSays("a new access code"), qPrintable(service.log));
        const QJsonObject refused = page.next("refused");
        QCOMPARE(refused.value("reason").toString(), QString("newCode"));
        // No window here: the page is told where the code is.
        QVERIFY2(refused.value("where").toString().contains("sudo cat " + path),
                 qPrintable(refused.value("where").toString()));
        WebClient back;
        QVERIFY(back.open(port));
        back.sendJson({{"type", "hello"}, {"token", token}});
        const QJsonObject stranger = back.next("refused");
        QCOMPARE(stranger.value("reason").toString(), QString("token"));
        // Not admitted, so not told where the code file is.
        QCOMPARE(stranger.value("where").toString(), QString("on the computer that serves this page"));
        WebClient again;
        QVERIFY(!again.admit(port, fresh).isEmpty());
        QVERIFY(service.stop());
    }

    // The admin's new code: random, over the old one, its owner kept and its mode 0600, and
    // the service (where systemd runs it) told to read it.
    void newCodeCommand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("access-code");
        QVERIFY(writeOwnerOnly(path, Code.toLatin1() + "\n", QFile::ReadGroup));
        const uint owner = QFileInfo(path).ownerId();
        // A systemctl of the test's own: what it was asked is noted, no real service is touched.
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        QVERIFY(writeOwnerOnly(dir.filePath("bin/systemctl"),
                               "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/asked\"\n", QFile::ExeOwner));
        QProcess admin;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.filePath("bin") + ":/usr/bin:/bin");
        admin.setProcessEnvironment(env);
        program::start(admin, QStringLiteral(HEADLESS_BINARY), {"--new-code", "--serve-code-file", path});
        QVERIFY(admin.waitForFinished(60000));
        const QString out = QString::fromUtf8(admin.readAllStandardOutput());
        QVERIFY2(admin.exitCode() == 0, qPrintable(out + admin.readAllStandardError()));
        QVERIFY2(out.contains(path), qPrintable(out));
        // Not a terminal: the code itself is not printed.
        QString problem;
        const auto code = readAccessCodeFile(path, &problem);
        QVERIFY2(code, qPrintable(problem));
        QVERIFY(*code != Code);
        QCOMPARE(code->size(), 10);
        QVERIFY(!out.contains(*code));
        QCOMPARE(QFileInfo(path).ownerId(), owner);
        QFile asked(dir.filePath("bin/asked"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(asked.readAll().trimmed(), QByteArray("try-reload-or-restart handpad.service"));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                  | QFile::WriteOther),
                 QFile::Permissions());
    }

    // The service's command line: the window's options where they apply.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: runs
        QTest::newRow("serve and code") << QStringList{"--serve", "8080", "--serve-code", "1234567890"} << -1;
        QTest::newRow("an empty port is the remembered one") << QStringList{"--serve", "8080", "--port", ""} << -1;
        QTest::newRow("as the service's unit gives them") << QStringList{"--port=", "--serve=127.0.0.1:8080", "--trace="} << -1;
        QTest::newRow("show the code") << QStringList{"--serve", "0.0.0.0:8080", "--show-code"} << -1;
        QTest::newRow("nothing to serve") << QStringList{"--port", "/dev/ttyUSB0"} << 2;
        QTest::newRow("no window to scale") << QStringList{"--serve", "8080", "--scale", "1.5"} << 2;
        QTest::newRow("no night vision") << QStringList{"--serve", "8080", "--night"} << 2;
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("the admin's new code") << QStringList{"--new-code"} << -1;
        QTest::newRow("a new code into a file of one's choice") << QStringList{"--new-code", "--serve-code-file", "/nonexistent/code"} << -1;
        QTest::newRow("a new code is not served") << QStringList{"--new-code", "--serve", "8080"} << 2;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const CommandLine c = parseCommandLine(QStringList{"handpad-headless"} + arguments, Program::Headless);
        QCOMPARE(c.outcome == CommandLine::Run ? -1 : c.exitCode, exitCode);
        if (c.outcome == CommandLine::Exit)
            QVERIFY((c.output + c.errorOutput).contains("Usage: handpad-headless"));
        // The window's parser still takes its own options and refuses the service's.
        QCOMPARE(parseCommandLine({"handpad", "--show-code"}).exitCode, 2);
    }

    // The real program's help and refusals to the admin at a terminal, in the system's language.
    void commandLineInTheSystemsLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("German help") << "de_DE:de" << QStringList{"--help"} << 0
                                     << "Aufruf: handpad-headless [Optionen]";
        QTest::newRow("a refusal in Italian") << "it" << QStringList{"--port", "/dev/ttyUSB0"} << 2
                                              << "Utilizzo: handpad-headless";
        QTest::newRow("English elsewhere") << "pt_BR" << QStringList{"--help"} << 0
                                           << "Usage: handpad-headless [options]";
    }
    void commandLineInTheSystemsLanguage()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANGUAGE"), system);
        p.setProcessEnvironment(env);
        program::start(p, QStringLiteral(HEADLESS_BINARY), arguments);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), exitCode);
        const QString shown = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(shown.contains(says), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
