// The command line, read on its own and by the real program, and what Settings remembers.
#include "options/commandline.h"
#include "options/settings.h"
#include "link/pty.h"
#include "support/freeport.h"
#include "support/frames.h"
#include "support/program.h"
#include "web/accesscode.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;

// Tests the command line at two levels: parseCommandLine called in the test's own process, and the
// built program started as a child whose exit status, output and files are examined. Between the
// two come tests of Settings, which write an ini file, read it through a Settings object and
// compare. Table-driven tests take their rows from the function of the same name ending in _data.
// The child runs share one settings directory, m_home, so what one run leaves there is seen by the
// next; tests that need a clean or particular state there have to arrange it themselves.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a code the program stores at one start is still there
    // at the next, which realProgramKeepsItsCode depends on. The directory is deleted with the
    // object.
    QTemporaryDir m_home;

    // The real program, with a settings place of its own.
    // language: the system's languages (LANGUAGE), else the test's.
    void startHandpad(QProcess &p, const QStringList &arguments, const QString &language = {})
    {
        // Built on the inherited environment so the child still finds its libraries and paths. The
        // offscreen platform lets it run without a display, and XDG_CONFIG_HOME keeps it from
        // reading or changing the settings of whoever runs the tests.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        // An empty language leaves LANGUAGE as inherited; it does not clear it. Rows that pass
        // none must therefore get their language from the command line or the settings file.
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        p.setProcessEnvironment(env);
        program::start(p, QStringLiteral(HANDPAD_BINARY), arguments);
    }

    // Writes a code file and gives it the wanted access. Of mode, just the group-read and
    // other-read bits are looked at, and the owner gets read and write whatever it says: 0600 adds
    // nothing, 0640 adds the group, 0644 adds both. An existing file is truncated first, so the
    // same path can be written again with another mode. A short write counts as failure.
    static bool writeCodeFile(const QString &path, const QByteArray &content, int mode)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return false;
        // Closing flushes the content, and the permissions are then set outright, so the umask of
        // the test run has no say in what the program finds.
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner | QFile::WriteUser;
        if (mode & 0040)
            p |= QFile::ReadGroup;
        if (mode & 0004)
            p |= QFile::ReadOther;
        return QFile::setPermissions(path, p);
    }

    // Tells whether something accepts connections on the local port, trying for up to 20 seconds.
    // Each try uses a new socket, because a program still starting refuses the first ones; a
    // successful connection is dropped at once, without a byte sent.
    static bool listening(quint16 port)
    {
        return QTest::qWaitFor([port] {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            return s.waitForConnected(200);
        }, 20000);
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
        // Held as int because the outcome column is one; parse() converts the parsed outcome the
        // same way before comparing.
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
        // A name of nothing but a blank counts as no name. The two empty-value rows differ from
        // "missing value": here an argument was given, so the refusal has to name what the option
        // needs.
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
        // 99999 does not fit a 16-bit port number, whose highest value is 65535.
        QTest::newRow("bad serve") << QStringList{"--serve", "host:99999"} << exit << 2 << ""
                                   << "" << "--serve";
        QTest::newRow("short code") << QStringList{"--serve-code", "12345"} << exit << 2 << ""
                                    << "" << "--serve-code needs 6 to 64 digits";
        QTest::newRow("code with letters") << QStringList{"--serve-code", "12345six"} << exit << 2
                                           << "" << "" << "--serve-code needs 6 to 64 digits";
        QTest::newRow("code file missing")
            << QStringList{"--serve-code-file", "/nonexistent/code"} << exit << 2 << "" << ""
            << "--serve-code-file: the code file \"/nonexistent/code\" does not exist";
        // The file named here does not exist, yet the words looked for are about giving both
        // options, so the row fails if just the missing file is reported.
        QTest::newRow("code and code file")
            << QStringList{"--serve-code", "4829137306", "--serve-code-file", "/nonexistent/code"}
            << exit << 2 << "" << "" << "not both";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, outcome);
        QFETCH(int, exitCode);
        QFETCH(QString, port);
        QFETCH(QString, trace);
        QFETCH(QString, says);
        // The first element stands for the program's name, as argv[0] does, and is not read as an
        // argument; without it the first real option would be taken for the name.
        const CommandLine c = parseCommandLine(QStringList{"handpad"} + arguments);
        QCOMPARE(int(c.outcome), outcome);
        QCOMPARE(c.exitCode, exitCode);
        QCOMPARE(c.options.port, port);
        QCOMPARE(c.options.trace, trace);
        // Both texts are joined, so the table need not say which one holds the words. An empty
        // says is contained in anything: for those rows this check passes whatever was shown, and
        // the outcome and options carry the test.
        const QString shown = c.output + c.errorOutput;
        QVERIFY2(shown.contains(says), qPrintable(shown));
        if (exitCode == 2) // what was wrong, then the usage
            QVERIFY(c.errorOutput.contains(QStringLiteral("Usage: handpad")));
    }

    void languageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        QTest::newRow("none") << QStringList{} << 0 << "" << "";
        // The country part is dropped: de_DE is accepted and kept as de.
        QTest::newRow("a locale's name") << QStringList{"--language", "de_DE"} << 0 << "de" << "";
        QTest::newRow("=") << QStringList{"--language=fr"} << 0 << "fr" << "";
        QTest::newRow("English") << QStringList{"--language", "en"} << 0 << "en" << "";
        // A refused language is not kept either: the option stays empty beside exit code 2.
        QTest::newRow("not spoken") << QStringList{"--language", "pt"} << 2 << ""
                                    << "--language \"pt\" is not one Handpad speaks: en, de, fr, es, it";
        QTest::newRow("in the help") << QStringList{"--help"} << 0 << "" << "--language <LANGUAGE>";
    }
    // Checks the row, then asks for the headless program's help, which must not offer the option.
    // That last check uses no column and is simply repeated with each row.
    void languageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, language);
        QFETCH(QString, says);
        const CommandLine c = parseCommandLine(QStringList{"handpad"} + arguments);
        QCOMPARE(c.exitCode, exitCode);
        QCOMPARE(c.options.language, language);
        QVERIFY2((c.output + c.errorOutput).contains(says), qPrintable(c.output + c.errorOutput));
        // The service has no window to speak in.
        QVERIFY(!parseCommandLine({"handpad-headless", "--help"}, Program::Headless)
                     .output.contains(QLatin1String("--language")));
    }

    // The access code given or read from a file; a short one is run with, and what it costs
    // said; a file others may read is refused before anything starts.
    void serveCode_data()
    {
        QTest::addColumn<QString>("given");     // --serve-code, or the file's content with "file:"
        QTest::addColumn<int>("mode");          // of the file
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("says");      // in the warnings or the error output
        QTest::newRow("ten digits") << "4829137306" << 0 << 0 << "4829137306" << "";
        // The chances quoted in these rows all fit about 86,410 guesses a day: 1,000,000 codes of
        // six digits give 1 in 12, 1,000,000,000 of nine digits 1 in 11,573, and ten digits 1 in
        // 115,727. If the permitted rate of guesses changes, these texts change with it.
        QTest::newRow("six digits")
            << "482913" << 0 << 0 << "482913"
            << "an access code of 6 digits can be guessed by anyone who reaches the web handpad "
               "with about 1 chance in 12 a day (a code of 10 digits: 1 in 115,727)";
        QTest::newRow("nine digits") << "482913730" << 0 << 0 << "482913730" << "1 chance in 11,573 a day";
        // The line end in the file is not part of the code: "4829137306\n" has to come out as ten
        // digits.
        QTest::newRow("file, mine alone") << "file:4829137306\n" << 0600 << 0 << "4829137306" << "";
        QTest::newRow("file, six digits") << "file:482913\n" << 0600 << 0 << "482913" << "1 chance in 12 a day";
        QTest::newRow("file readable by all") << "file:4829137306\n" << 0644 << 2 << "" << "chmod 600";
        // Read access for the group alone is enough for a refusal. In both refused rows the
        // content is a good code, so the permissions are what decides.
        QTest::newRow("file readable by the group") << "file:4829137306\n" << 0640 << 2 << "" << "other users";
        QTest::newRow("file without a code") << "file:secret\n" << 0600 << 2 << "" << "6 to 64 digits";
    }
    void serveCode()
    {
        QFETCH(QString, given);
        QFETCH(int, mode);
        QFETCH(int, exitCode);
        QFETCH(QString, code);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QStringList arguments{"handpad"};
        // The prefix is five characters, so mid(5) turns "file:482913\n" into "482913\n". The file
        // lies in a directory of this row's own and is gone when the row ends.
        if (given.startsWith("file:")) {
            const QString path = dir.filePath("code");
            QVERIFY(writeCodeFile(path, given.mid(5).toUtf8(), mode));
            arguments << "--serve-code-file" << path;
        } else {
            arguments << "--serve-code" << given;
        }
        const CommandLine c = parseCommandLine(arguments);
        QCOMPARE(c.exitCode, exitCode);
        QCOMPARE(c.options.serveCode, code);
        const QString shown = exitCode ? c.errorOutput : c.warnings;
        // Stricter than in parse(): an empty says means that nothing may be said at all, so a
        // ten-digit code that drew a warning would fail here.
        QVERIFY2(says.isEmpty() ? shown.isEmpty() : shown.contains(says), qPrintable(shown));
        // What is said never holds the code.
        QVERIFY(!shown.contains(QStringLiteral("4829137306")));
        QVERIFY(says.isEmpty() || !c.warnings.contains(QStringLiteral("482913 ")));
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
        // Words where a number or a truth value belongs, and numbers outside what is allowed, give
        // the same result as an empty file; on=7 is not taken for true.
        QTest::newRow("nonsense") << QByteArray("[link]\nreconnect=perhaps\n[trace]\non=7\n"
                                                "[look]\nbrightness=bright\nscale=9\n")
                                  << true << false << 100 << 0.0;
        // The two values are treated differently: a brightness of 1 is raised to the minimum
        // instead of going back to 100, while a scale of 0.1 is dropped as if none were stored.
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
        // Closed before Settings opens the same file, so that it finds the bytes on disk and not
        // in this object's buffer.
        f.close();
        const Settings s(file);
        QCOMPARE(s.reconnect(), reconnect);
        QCOMPARE(s.traceOn(), traceOn);
        QCOMPARE(s.brightness(), brightness);
        // An absent scale is mapped to 0.0, the table's sign for none.
        QCOMPARE(s.scale().value_or(0.0), scale);
    }

    void settingsRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("handpad.ini"));
        {
            // This object is gone before the file is read again, so the values below come from the
            // disk and not from its memory. Reconnect and trace are set to the opposite of their
            // defaults (true and false); a value that was lost would otherwise look like one that
            // was kept.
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

    // A page toggling a setting many times a second writes the file at most once a second:
    // the first change at once, the rest once that second is over, the last value kept.
    void settingsWrittenAtMostOnceASecond()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("handpad.ini"));
        Settings s(file);
        // i runs from 0 to 98, so the first value is false, which differs from the default true
        // and is a real change, and the last is false again. sync() has to report success for the
        // put-off changes too, although they are not yet in the file.
        for (int i = 0; i < 99; ++i) {
            s.setReconnect(i % 2 == 1);
            QVERIFY(s.sync());
        }
        QCOMPARE(s.writes(), 1);
        // qWaitFor runs the event loop while it waits, so work put off to a later time can happen.
        // The 20 seconds are a ceiling for slow machines, not the expected delay.
        QVERIFY(QTest::qWaitFor([&] { return s.writes() == 2; }, 20000));
        // A second Settings object reads the file itself; asking s would just give back what it
        // holds in memory.
        QCOMPARE(Settings(file).reconnect(), false);
        // One change soon after the second write must lead to a third one, which shows that
        // putting off works again after the first burst.
        s.setReconnect(true);
        QVERIFY(s.sync());
        QVERIFY(QTest::qWaitFor([&] { return s.writes() == 3; }, 20000));
        QCOMPARE(Settings(file).reconnect(), true);
    }

    // A link at the settings file's path is not followed: what it points to is neither read
    // (the defaults) nor written (the web handpad's code among it).
    void settingsLinkNotFollowed()
    {
#ifndef Q_OS_UNIX
        QSKIP("links are a Unix matter here");
#endif
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere.ini"));
        const QString file = dir.filePath(QStringLiteral("handpad.ini"));
        {
            // The block closes the file, so its content is complete on disk before the link to it
            // is made and Settings looks at it.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\nlastPort=ttyUSB7\n");
        }
        QVERIFY(QFile::link(target, file));
        {
            Settings s(file);
            // Had the link been followed, this would be ttyUSB7.
            QCOMPARE(s.lastPort(), QString());
            s.setLastPort(QStringLiteral("ttyUSB0"));
            s.setWebCode(QStringLiteral("5830146927"));
            // The refusal to write has to be reported, not passed over: two changed values are
            // waiting and cannot be stored.
            QVERIFY(!s.sync());
        }
        // Read after the Settings object has been destroyed, so a write made during its
        // destruction would show as well.
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[General]\nlastPort=ttyUSB7\n"));
        // The link must still be a link: replacing it with a regular file would leave the target
        // untouched and pass the comparison above.
        QVERIFY(QFileInfo(file).isSymLink());
    }

    // Exit status and words of the real program, before any window.
    void realProgramRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--trace <FILE>";
        // The line breaks and the two blanks are part of what is looked for, so the format has to
        // stand on a line of its own, neither wrapped nor run into other text.
        QTest::newRow("help: the user-object file") << QStringList{"--help"} << 0
                                                    << "\n  name,description,hhmmss,Nddmmss\n";
        // The example follows the format line field by field: 053517 is hhmmss, 05 h 35 min 17 s,
        // and S052328 is Nddmmss with S for south, 5 degrees 23 minutes 28 seconds.
        QTest::newRow("help: an example object") << QStringList{"--help"} << 0
                                                 << "\n  M42,Orion Nebula,053517,S052328\n";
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
        // The program has to end by itself. One that went on to open its window would still be
        // running after 20 seconds and fail here.
        QVERIFY(p.waitForFinished(20000));
        // Checked before the exit code, which means nothing for a process that crashed.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        const QString shown = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(shown.contains(says), qPrintable(shown));
    }

    // The real program's help and refusals in the language asked for on its command line, else
    // the one chosen in the setup view, else the system's.
    void realProgramSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("remembered");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // The system's language is French here and the remembered one Italian, so Italian output
        // shows which goes first. The next rows set the command line against the remembered
        // language in the same way.
        QTest::newRow("remembered") << QStringList{"--help"} << QByteArray("it") << "fr" << 0
                                    << "Utilizzo: handpad [opzioni]";
        QTest::newRow("asked for") << QStringList{"--language", "de", "--help"} << QByteArray("it")
                                   << "" << 0 << "Aufruf: handpad [Optionen]";
        // The words looked for are the same in any language and just prove the refusal. That it is
        // not in English is shown by the check for "Usage:" at the end of the test.
        QTest::newRow("refused, in French")
            << QStringList{"--language=fr", "--scale", "huge"} << QByteArray("it") << "" << 2
            << "--scale \"huge\"";
        QTest::newRow("English asked for") << QStringList{"--language", "en", "--help"}
                                           << QByteArray("it") << "de" << 0 << "Usage: handpad [options]";
        QTest::newRow("the system's") << QStringList{"--help"} << QByteArray() << "de_DE:de" << 0
                                      << "Aufruf: handpad [Optionen]";
    }
    void realProgramSpeaksTheChosenLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, remembered);
        QFETCH(QString, system);
        QFETCH(int, status);
        QFETCH(QString, says);
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Handpad")));
        QFile conf(m_home.filePath(QStringLiteral("Handpad/handpad.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // With nothing remembered the file is left empty, which has to count as no choice, so that
        // the system's language decides.
        if (!remembered.isEmpty())
            conf.write("[look]\nlanguage=" + remembered + "\n");
        conf.close();
        QProcess p;
        startHandpad(p, arguments, system);
        QVERIFY(p.waitForFinished(20000));
        // Removed before the comparisons, because a failed one leaves the function at once and a
        // remembered language would then carry over into later tests, which use the same
        // directory.
        QVERIFY(conf.remove());
        QCOMPARE(p.exitCode(), status);
        const QString shown = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(shown.contains(says), qPrintable(shown));
        // Never the English usage line in another language.
        if (!arguments.contains(QLatin1String("en")))
            QVERIFY2(!shown.contains(QLatin1String("Usage:")), qPrintable(shown));
    }

    // LANGUAGE counts as gettext has it: not in the plain C or POSIX locale, whose programs
    // speak their own words; C.UTF-8 and a real locale keep it.
    void languageListOnlyOutsideThePlainLocale_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("says");
        QTest::newRow("LC_ALL=C") << "C" << "C" << "Usage: handpad [options]";
        QTest::newRow("LC_ALL=POSIX") << "POSIX" << "" << "Usage: handpad [options]";
        QTest::newRow("LANG=C alone") << "" << "C" << "Usage: handpad [options]";
        QTest::newRow("no locale at all") << "" << "" << "Usage: handpad [options]";
        // LC_ALL goes before LANG. LANG=C alone gives English two rows up, so German here shows
        // that C.UTF-8 was the locale that counted.
        QTest::newRow("LC_ALL=C.UTF-8") << "C.UTF-8" << "C" << "Aufruf: handpad [Optionen]";
        QTest::newRow("LANG=en_GB.UTF-8") << "" << "en_GB.UTF-8" << "Aufruf: handpad [Optionen]";
    }
    void languageListOnlyOutsideThePlainLocale()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, says);
        // Put together here and not by startHandpad, which can add variables but not take them
        // away; these rows need some to be unset.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de_DE:de"));
        // LC_MESSAGES ranks between LC_ALL and LANG, so one inherited from the surrounding shell
        // would decide the rows that set LANG alone.
        env.remove(QStringLiteral("LC_MESSAGES"));
        const std::pair<const char *, QString> locale[] = {{"LC_ALL", lcAll}, {"LANG", lang}};
        // An empty cell removes the variable, so that "no locale at all" does not depend on the
        // locale the tests are run in.
        for (const auto &[name, value] : locale) {
            if (value.isEmpty())
                env.remove(QLatin1String(name));
            else
                env.insert(QLatin1String(name), value);
        }
        QProcess p;
        p.setProcessEnvironment(env);
        program::start(p, QStringLiteral(HANDPAD_BINARY), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QString shown = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(shown.contains(says), qPrintable(shown));
    }

    // The real program with its code in a file: refused while others may read the file; the
    // address and code printed only when standard output is a terminal (a log or journal that
    // keeps standard output never sees the code).
    void realProgramCodeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code"));
        const QString code = QStringLiteral("4829137306");
        QVERIFY(writeCodeFile(path, code.toLatin1() + '\n', 0644));
        {
            QProcess p;
            startHandpad(p, {"--serve", QString::number(freePort()), "--serve-code-file", path});
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(p.exitCode(), 2);
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            QVERIFY2(err.contains(QStringLiteral("open to other users")), qPrintable(err));
            QVERIFY(!err.contains(code));
        }
        // The same file with the same content; the permissions alone now make the difference
        // between refusal and start.
        QVERIFY(writeCodeFile(path, code.toLatin1() + '\n', 0600));
        for (const bool terminal : {false, true}) {
            PtyPair pty;
            QVERIFY(pty.open());
            const quint16 port = freePort();
            QProcess p;
            // Has to be set before the start, since the child gets its standard output then.
            // Without it the output goes to a pipe, which is the case of a log.
            if (terminal)
                p.setStandardOutputFile(pty.slavePath());
            startHandpad(p, {"--serve", QString::number(port), "--serve-code-file", path});
            QVERIFY(p.waitForStarted(10000));
            // Once the port answers the program is known to be serving, so an empty output
            // afterwards means silence and not a program still on its way up.
            QVERIFY(listening(port));
            const QString line = QStringLiteral("handpad: web handpad at http://127.0.0.1:%1/ - access code %2")
                                     .arg(port).arg(code);
            if (terminal) {
                // The line may arrive in pieces, so they are gathered and the whole is searched
                // after each read.
                QByteArray out;
                QVERIFY2(QTest::qWaitFor([&] { out += pty.readMaster(50); return out.contains(line.toLatin1()); }, 10000),
                         out.constData());
            } else {
                // There is no event to wait for when nothing should come; the half second gives a
                // late line the time to show up.
                QTest::qWait(500);
                QCOMPARE(p.readAllStandardOutput(), QByteArray());
            }
            // Ten digits: nothing to warn of; and the code never goes to standard error.
            const QByteArray err = p.readAllStandardError();
            QVERIFY2(!err.contains("handpad:") && !err.contains(code.toLatin1()), err.constData());
            p.terminate();
            QVERIFY(p.waitForFinished(10000));
        }
    }

    // The generated code is the same from one start to the next, kept where only its owner can
    // read it; a code given on the command line is used as given and not kept.
    void realProgramKeepsItsCode()
    {
        // Starts the program, reads the code it prints, stops it and returns the code, or an empty
        // string if none was seen. Standard output is a pseudo-terminal because the code is not
        // printed anywhere else.
        const auto codeShown = [this](const QStringList &more) {
            PtyPair pty;
            if (!pty.open())
                return QString();
            const quint16 port = freePort();
            QProcess p;
            p.setStandardOutputFile(pty.slavePath());
            startHandpad(p, QStringList{"--serve", QString::number(port)} + more);
            QByteArray out;
            // What was shown by then decides, below.
            static_cast<void>(QTest::qWaitFor([&] { out += pty.readMaster(50); return out.contains("access code "); }, 10000));
            // The words before the code can arrive ahead of its digits, so the end of a line is
            // awaited too; otherwise a code cut short might be returned.
            static_cast<void>(QTest::qWaitFor([&] { out += pty.readMaster(50); return out.contains('\n'); }, 2000));
            p.terminate();
            // Waits for the end so that the next start does not run beside this one while both use
            // the same settings file.
            p.waitForFinished(10000);
            const qsizetype at = out.indexOf("access code ");
            // "access code " is 12 characters long. From "access code 5555566666\r\n" the text
            // after it is cut at the line break, and trimmed() takes off the carriage return a
            // terminal puts before it.
            return at < 0 ? QString() : QString::fromLatin1(out.mid(at + 12)).section(QLatin1Char('\n'), 0, 0).trimmed();
        };
        const QString first = codeShown({});
        QVERIFY2(AccessCode::isCode(first), qPrintable(first));
        QCOMPARE(codeShown({}), first);
        QCOMPARE(codeShown({"--serve-code", "5555566666"}), QString("5555566666"));
        // The plain start after the one with a given code shows that 5555566666 did not replace
        // the stored code.
        QCOMPARE(codeShown({}), first);
        const QString store = m_home.filePath(QStringLiteral("Handpad/handpad.conf"));
        QVERIFY2(QFile::exists(store), qPrintable(store));
        // Masking leaves just the two read bits in question; an empty result means neither the
        // group nor others may read the file.
        QCOMPARE(QFileInfo(store).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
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
        // Reads the whole file anew at each call. A file that does not exist yet gives an empty
        // string, so the waits below simply try again.
        const auto traced = [&trace] {
            QFile f(trace);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // The frame is sent after the trace reports the port open, so that the program is there to
        // receive it. The test holds the master end and plays the mount.
        QTRY_VERIFY_WITH_TIMEOUT(traced().contains(QStringLiteral("--- port opened ") + pty.slavePath()),
                                 20000);
        QVERIFY(pty.writeMaster(testframes::menu({"Main Menu"}, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(traced().contains(QStringLiteral("screen 2 menu: \"Main Menu\"")),
                                 10000);
        // Having traced the frame, the program must still be running; one that fell over right
        // after writing the line would be caught here.
        QCOMPARE(p.state(), QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
    }
};

// Gives the test an event loop, which the waits need, but no GUI: windows belong to the child
// process, which brings its own platform setting.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
