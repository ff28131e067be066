// handpad-headless as a service runs: no display variables at all, its port a pseudo-terminal
// that appears only after the start, a page admitted by the code from a file, and SIGTERM or
// SIGINT ending it cleanly.
#include "link/pty.h"
#include "options/commandline.h"
#include "web/accesscodefile.h"
#include "support/freeport.h"
#include "support/frames.h"
#include "support/program.h"
#include "support/wait.h"
#include "../web/webclient.h"

#include <QElapsedTimer>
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
        QFile codeFile(dir.filePath("code"));
        QVERIFY(codeFile.open(QIODevice::WriteOnly));
        codeFile.write(Code.toLatin1() + "\n");
        codeFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        codeFile.close();
        // The adapter's stable name: not there at the start.
        const QString portLink = dir.filePath("serial-adapter");
        const QString trace = dir.filePath("trace.txt");
        const quint16 port = freePort();

        QProcess service;
        QProcessEnvironment none; // no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM
        none.insert("HOME", dir.path());
        service.setProcessEnvironment(none);
        program::start(service, QStringLiteral(HEADLESS_BINARY),
                       {"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file",
                        codeFile.fileName(), "--port", portLink, "--trace", trace});
        QVERIFY(service.waitForStarted());
        QString log;
        const auto logSays = [&](const QString &text) {
            return waitUntil([&] {
                log += QString::fromUtf8(service.readAllStandardError());
                return log.contains(text);
            }, 10000);
        };
        QVERIFY2(logSays("waiting for " + portLink), qPrintable(log));

        WebClient page;
        QVERIFY(!page.admit(port, Code).isEmpty());

        // The adapter is plugged in.
        PtyPair pty;
        QVERIFY(pty.open());
        QVERIFY(QFile::link(pty.slavePath(), portLink));
        QVERIFY2(logSays("port " + portLink + " open"), qPrintable(log));

        QVERIFY(pty.writeMaster(menu({"Main Menu", "Align", "Goto"}, 1)));
        QVERIFY(waitUntil([&] {
            for (const QJsonObject &m : std::as_const(page.received))
                if (m.value("type") == "state"
                    && m.value("richTxtRx").toObject().value("text").toString().contains("Align"))
                    return true;
            return false;
        }, 5000));
        page.key("btnDown");
        QByteArray written;
        waitUntil([&] { written += pty.readMaster(0); return written.size() >= 4; }, 5000);
        QCOMPARE(written, raw({250, 'A', 'z', 251})); // down on a menu

        QElapsedTimer stopping;
        stopping.start();
        ::kill(pid_t(service.processId()), signalNumber);
        QVERIFY(service.waitForFinished(5000));
        QVERIFY2(stopping.elapsed() < 3000, qPrintable(QString::number(stopping.elapsed())));
        QCOMPARE(service.exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.exitCode(), 0);
        log += QString::fromUtf8(service.readAllStandardError());
        QVERIFY2(log.contains("port closed"), qPrintable(log));
        // The page was told before the socket closed.
        QVERIFY(waitUntil([&] { return page.socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
        QVERIFY(std::any_of(page.received.cbegin(), page.received.cend(),
                            [](const QJsonObject &m) { return m.value("type") == "notice"; }));
        // One plain line per event: no colour codes.
        QVERIFY(!log.contains(QChar(0x1b)));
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
            QFile f(dir.filePath("code"));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            f.write(code.toLatin1() + "\n");
            f.close();
            return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        };
        const quint16 port = freePort();
        const auto run = [&](QProcess &service) {
            QProcessEnvironment env;
            env.insert("HOME", dir.path());
            service.setProcessEnvironment(env);
            program::start(service, QStringLiteral(HEADLESS_BINARY),
                           {"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file",
                            dir.filePath("code")});
            // Serving once it says where.
            QString log;
            return service.waitForStarted() && waitUntil([&] {
                       log += QString::fromUtf8(service.readAllStandardError());
                       return log.contains("web handpad at");
                   }, 10000);
        };
        const auto stop = [](QProcess &service) {
            ::kill(pid_t(service.processId()), SIGTERM);
            return service.waitForFinished(5000) && service.exitCode() == 0;
        };
        const auto comesBack = [&](const QString &token) {
            WebClient page;
            if (!page.open(port))
                return QString();
            page.sendJson({{"type", "hello"}, {"token", token}});
            return waitUntil([&] { return !page.received.isEmpty(); }, 5000)
                       ? page.received.first().value("type").toString()
                       : QString();
        };
        QVERIFY(writeCode(Code));
        QString token;
        {
            QProcess first;
            QVERIFY(run(first));
            WebClient page;
            QVERIFY(page.open(port));
            page.sendJson({{"type", "hello"}, {"code", Code}});
            token = page.next("welcome").value("token").toString();
            QVERIFY(!token.isEmpty());
            QVERIFY(stop(first));
        }
        {
            QProcess next;
            QVERIFY(run(next));
            QCOMPARE(comesBack(token), QString("welcome"));
            QVERIFY(stop(next));
        }
        QVERIFY(writeCode(QStringLiteral("1111122222")));
        QProcess changed;
        QVERIFY(run(changed));
        QCOMPARE(comesBack(token), QString("refused"));
        QVERIFY(stop(changed));
    }

    // systemctl reload: the code file read again. A new code sends the pages back to the code
    // prompt and retires their tokens; a file that will not do keeps the code as it was.
    void reloadReadsTheCodeAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("code");
        const auto writeCode = [&](const QByteArray &content) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            f.write(content);
            f.close();
            return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        };
        QVERIFY(writeCode(Code.toLatin1() + "\n"));
        const quint16 port = freePort();
        QProcess service;
        QProcessEnvironment env;
        env.insert("HOME", dir.path());
        service.setProcessEnvironment(env);
        program::start(service, QStringLiteral(HEADLESS_BINARY),
                       {"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file", path});
        QString log;
        const auto logSays = [&](const QString &text) {
            return waitUntil([&] {
                log += QString::fromUtf8(service.readAllStandardError());
                return log.contains(text);
            }, 10000);
        };
        QVERIFY2(logSays("web handpad at"), qPrintable(log));
        WebClient page;
        QVERIFY(page.open(port));
        page.sendJson({{"type", "hello"}, {"code", Code}});
        const QString token = page.next("welcome").value("token").toString();
        QVERIFY(!token.isEmpty());

        // Not a code: nothing changes.
        QVERIFY(writeCode("not a code\n"));
        ::kill(pid_t(service.processId()), SIGHUP);
        QVERIFY2(logSays("the code stays as it was"), qPrintable(log));
        QCOMPARE(page.socket.state(), QAbstractSocket::ConnectedState);

        const QString fresh = QStringLiteral("6620194857");
        QVERIFY(writeCode(fresh.toLatin1() + "\n"));
        ::kill(pid_t(service.processId()), SIGHUP);
        QVERIFY2(logSays("a new access code"), qPrintable(log));
        const QJsonObject refused = page.next("refused");
        QCOMPARE(refused.value("reason").toString(), QString("newCode"));
        // No window here: the page is told where the code is.
        QVERIFY2(refused.value("where").toString().contains("sudo cat " + path),
                 qPrintable(refused.value("where").toString()));
        WebClient back;
        QVERIFY(back.open(port));
        back.sendJson({{"type", "hello"}, {"token", token}});
        QCOMPARE(back.next("refused").value("reason").toString(), QString("token"));
        WebClient again;
        QVERIFY(!again.admit(port, fresh).isEmpty());
        ::kill(pid_t(service.processId()), SIGTERM);
        QVERIFY(service.waitForFinished(5000));
        QCOMPARE(service.exitCode(), 0);
    }

    // The admin's new code: random, over the old one, its owner kept and its mode 0600, and
    // the service (where systemd runs it) told to read it.
    void newCodeCommand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("access-code");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Code.toLatin1() + "\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const uint owner = QFileInfo(path).ownerId();
        // A systemctl of the test's own: what it was asked is noted, no real service is touched.
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        QFile systemctl(dir.filePath("bin/systemctl"));
        QVERIFY(systemctl.open(QIODevice::WriteOnly));
        systemctl.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/asked\"\n");
        systemctl.close();
        QVERIFY(systemctl.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess admin;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.filePath("bin") + ":/usr/bin:/bin");
        admin.setProcessEnvironment(env);
        program::start(admin, QStringLiteral(HEADLESS_BINARY), {"--new-code", "--serve-code-file", path});
        QVERIFY(admin.waitForFinished(40000));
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
};

QTEST_GUILESS_MAIN(TestHeadless)
#include "tst_headless.moc"
