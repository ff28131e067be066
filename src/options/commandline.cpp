/*
 * Turns the program's arguments into a CommandLine: either options to run with, or a text and exit
 * status to leave with. parseCommandLine registers the options the chosen program takes, then
 * checks them in a fixed order and stops at the first problem. It writes into one result as it
 * goes, so an early return still carries what was read before it. parseCommandLineInWords runs it
 * once to learn whether there is anything to say, and only then installs a translation and runs it
 * again on the same arguments.
 */
#include "options/commandline.h"

#include "core/phrasebook.h"
#include "options/language.h"
#include "options/settings.h"
#include "userobjects/userobjects.h"
#ifdef HANDPAD_WEB_FACE
#include "web/accesscode.h"
#include "web/accesscodefile.h"
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace hp {

namespace {

constexpr int UsageError = 2;

// The command line's words, under one name for the translations.
struct Words
{
    // The string is the translation context: translations are looked up under it, so changing it
    // leaves these texts in English until the translation files follow.
    Q_DECLARE_TR_FUNCTIONS(hp::CommandLine)
};

#ifdef HANDPAD_WEB_FACE
// Checks the form only; no host is looked up. "8080", "localhost:8080" and "[::1]:8080" pass.
// "::1:8080" fails, because a host with colons must stand in brackets.
bool validServeAddress(const QString &text)
{
    // PORT, HOST:PORT or [IPv6]:PORT.
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.\-]+):)?(\d{1,5})$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return false;
    // Five digits at most were matched, so toInt cannot overflow, but 0 and 65536 to 99999 still
    // get this far and need the range check.
    const int port = match.captured(2).toInt();
    return port >= 1 && port <= 65535;
}

// What a short code costs, in odds a person can weigh.
QString shortCodeWarning(int digits)
{
    // Turns a chance into the "1 in N" form: a chance of 0.0001 becomes 1 / 0.0001 = "10,000". The
    // grouping is English whatever language the sentence is in.
    const auto odds = [](int d) {
        return QLocale(QLocale::English).toString(qRound64(1.0 / AccessCode::guessChancePerDay(d)));
    };
    // The first arg fills %1, so the three-string arg after it fills %2, %3 and %4. A translation
    // must keep the leading "handpad: ", which parseCommandLine looks for to put in the service's
    // name.
    return Words::tr("handpad: warning: an access code of %1 digits can be guessed by anyone "
                          "who reaches the web handpad with about 1 chance in %2 a day (a code "
                          "of %3 digits: 1 in %4)\n")
        .arg(digits)
        .arg(odds(digits), QString::number(AccessCode::CodeDigits), odds(AccessCode::CodeDigits));
}
#endif

} // namespace

std::optional<double> parseScale(const QString &text)
{
    QString t = text.trimmed();
    const bool percent = t.endsWith(QLatin1Char('%'));
    if (percent)
        t.chop(1);
    bool ok = false;
    double factor = t.toDouble(&ok);
    // "nan" reads as a number and passes every comparison; "inf" as well once divided.
    if (!ok || !std::isfinite(factor))
        return std::nullopt;
    // Divided before the range check, so one pair of limits serves both forms: "75%" becomes 0.75
    // and passes, while a bare "75" is refused.
    if (percent)
        factor /= 100.0;
    // Rounding in the text (0.749999) must not refuse the ends of the range.
    constexpr double slack = 1e-9;
    if (factor < Settings::MinScale - slack || factor > Settings::MaxScale + slack)
        return std::nullopt;
    // Takes the slack out again: 0.7499999999 is let through above and returned as exactly 0.75.
    // Settings::scale() has no slack and would treat a stored value just below the minimum as none
    // chosen.
    return qBound(Settings::MinScale, factor, Settings::MaxScale);
}

// Everything the caller needs comes back in the result: nothing is printed here and the process is
// not ended. The outcome stays Run unless a branch below sets Exit.
CommandLine parseCommandLine(const QStringList &arguments, Program program)
{
    const bool headless = program == Program::Headless;
    const QString name = headless ? QStringLiteral("handpad-headless") : QStringLiteral("handpad");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        headless ? Words::tr("A virtual hand controller for computerised telescope mounts, "
                                  "as a service without a screen: it holds the port and serves "
                                  "the web handpad to phones.")
                 : Words::tr("A virtual hand controller for computerised telescope mounts."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Show the version and exit."));
    const QCommandLineOption port(QStringLiteral("port"),
#ifdef Q_OS_WIN
                                  Words::tr("Open the port NAME at start (a COM port such as "
                                                 "COM3, tcp://HOST:PORT, or \"Simulated "
                                                 "mount\")."),
#else
                                  Words::tr("Open the port NAME at start (a device such as "
                                                 "/dev/ttyUSB0, a /dev/serial/by-id/ path, "
                                                 "tcp://HOST:PORT, or \"Simulated mount\")."),
#endif
                                  QStringLiteral("NAME"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   Words::tr("Append every frame in and out to FILE."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption night(QStringLiteral("night"),
                                   Words::tr("Start in night vision (red on black)."));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   Words::tr("Scale the whole window by FACTOR, from 0.75 "
                                                  "to 2 (or 75% to 200%)."),
                                   QStringLiteral("FACTOR"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        Words::tr("Speak LANGUAGE for this run: %1 (otherwise the setup view's choice, else the "
                  "system's language).")
            .arg(Phrasebook::languages().join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE"));
    const QCommandLineOption serve(QStringLiteral("serve"),
                                   Words::tr("Serve the web handpad on [HOST:]PORT "
                                                  "(loopback unless HOST is given)."),
                                   QStringLiteral("[HOST:]PORT"));
    const QCommandLineOption serveCode(
        QStringLiteral("serve-code"),
        headless ? Words::tr("The web handpad's access code, 6 to 64 digits (a new 10-digit "
                                  "one each start otherwise). Other local users can see it: "
                                  "prefer --serve-code-file.")
                 : Words::tr("The web handpad's access code, 6 to 64 digits (otherwise a "
                                  "10-digit one, kept until New code). Other local users can see "
                                  "it: prefer --serve-code-file."),
        QStringLiteral("CODE"));
    const QCommandLineOption serveCodeFile(QStringLiteral("serve-code-file"),
                                           Words::tr("Read the web handpad's access code "
                                                          "from the first line of FILE, which "
                                                          "only you may read."),
                                           QStringLiteral("FILE"));
    const QCommandLineOption showCode(QStringLiteral("show-code"),
                                      Words::tr("Print the access code and a QR code of the "
                                                     "page's address with it, for the admin at "
                                                     "this terminal."));
    const QCommandLineOption newCode(
        QStringLiteral("new-code"),
        Words::tr("Write a new random access code into the code file (--serve-code-file, "
                       "by default %1), keeping its owner, mode 0600, and make the running "
                       "service read it (systemctl reload handpad); then exit.")
            .arg(QLatin1String(ServiceCodeFile)));
    // Only options added here are known to the parser; any other is refused by parse() as unknown,
    // such as --night given to the service. Qt also prints a warning when asked about an option it
    // was not given, which is why the checks below test headless before they call isSet on an
    // option that belongs to one program.
    parser.addOptions({help, version, port, trace});
#ifdef HANDPAD_WEB_FACE
    parser.addOptions({serve, serveCode, serveCodeFile});
#endif
    if (headless)
        parser.addOptions({showCode, newCode});
    else
        parser.addOptions({night, scale, language});

    // The parser names the program from the application object, which may not exist yet (or
    // may be another program's, as in a test): the usage always names the program.
    const auto helpText = [&parser, &name] {
        // The word before " [options]" on the first line, in whatever language Qt words it.
        static const QRegularExpression program(QStringLiteral("^([^\\n]*?)\\S+(?= \\[)"));
        // Turns "Usage: /tmp/test [options]" into "Usage: handpad [options]". Without the
        // multiline option ^ matches only at the start of the text, so later lines that hold a
        // bracket are left alone.
        return parser.helpText().replace(program, QStringLiteral("\\1") + name);
    };
    // The user-object file is written by hand: its format goes with the help.
    const auto fullHelpText = [&helpText] {
        return helpText() + QLatin1Char('\n') + userObjectFileHelp();
    };
    CommandLine result;
    // Fills the shared result and returns a copy, so a check can refuse with a single return. It
    // uses the short help, without the user-object format, to keep the problem in sight.
    const auto usage = [&](const QString &problem) {
        result.outcome = CommandLine::Exit;
        result.exitCode = UsageError;
        // One arg call with three strings substitutes in a single pass. Chained calls would also
        // replace a "%3" that the user typed and that the problem quotes.
        result.errorOutput = QStringLiteral("%1: %2\n\n%3").arg(name, problem, helpText());
        return result;
    };

    // parse() only reports failure, where process() would print the error and end the program
    // itself. It must come before any isSet or value call.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usage(Words::tr("unexpected argument \"%1\"")
                         .arg(parser.positionalArguments().constFirst()));
    // A reference into the result, so the language read next is still there when a later check
    // refuses; parseCommandLineInWords takes it from there to choose its translation.
    Options &o = result.options;
    // Read first: the help and the other messages are given in it.
    if (!headless && parser.isSet(language)) {
        // An empty answer means the name was not recognised. It is refused rather than passed over
        // in favour of the remembered language.
        o.language = Phrasebook::languageOf(parser.value(language));
        if (o.language.isEmpty())
            return usage(Words::tr("--language \"%1\" is not one Handpad speaks: %2")
                             .arg(parser.value(language),
                                  Phrasebook::languages().join(QStringLiteral(", "))));
    }
    // Help wins over --version and over the checks below, so "--help --port ''" shows the help.
    // The exit code stays 0, as this is no error.
    if (parser.isSet(help)) {
        result.outcome = CommandLine::Exit;
        result.output = fullHelpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = CommandLine::Exit;
        result.output = QStringLiteral("%1 %2\n").arg(name, QStringLiteral(HANDPAD_VERSION));
        return result;
    }

    o.port = parser.value(port).trimmed();
    // value() is empty both when --port is absent and when it is given empty, so isSet is needed
    // to tell the two apart.
    if (parser.isSet(port) && o.port.isEmpty() && !headless)
        return usage(Words::tr("--port needs a port name"));
    // Not trimmed, unlike the port: spaces at either end can be part of a file name.
    o.trace = parser.value(trace);
    if (parser.isSet(trace) && o.trace.isEmpty() && !headless)
        return usage(Words::tr("--trace needs a file name"));
    o.night = !headless && parser.isSet(night);
    o.showCode = headless && parser.isSet(showCode);
    if (!headless && parser.isSet(scale)) {
        o.scale = parseScale(parser.value(scale));
        // An unset scale means the option was not given, so text that cannot be read has to stop
        // here or it would pass for that.
        if (!o.scale)
            return usage(Words::tr("--scale \"%1\" is not a factor from 0.75 to 2 "
                                        "(or 75% to 200%)")
                             .arg(parser.value(scale)));
    }
#ifdef HANDPAD_WEB_FACE
    // Comes before the demand for --serve, which this command refuses, and before the code file is
    // read, so an unreadable or absent file does not stop a new code from being asked for.
    if (headless && parser.isSet(newCode)) {
        // The admin's command: the file is written, not read (it is the service's, not ours).
        if (parser.isSet(serveCode) || parser.isSet(serve))
            return usage(Words::tr("--new-code takes only --serve-code-file"));
        o.newCode = true;
        o.serveCodeFile = parser.isSet(serveCodeFile) ? parser.value(serveCodeFile)
                                                      : QLatin1String(ServiceCodeFile);
        return result;
    }
    if (headless && !parser.isSet(serve))
        return usage(Words::tr("--serve is needed: the web handpad is how this program is "
                                    "used"));
    if (parser.isSet(serve)) {
        o.serve = parser.value(serve).trimmed();
        // Checks the trimmed text, but the message quotes the value as it was typed.
        if (!validServeAddress(o.serve))
            return usage(Words::tr("--serve \"%1\" is not [HOST:]PORT with a port from 1 "
                                        "to 65535")
                             .arg(parser.value(serve)));
    }
    // Tested before either is used, so the file is not opened when the two are given together.
    if (parser.isSet(serveCode) && parser.isSet(serveCodeFile))
        return usage(Words::tr("give --serve-code or --serve-code-file, not both"));
    if (parser.isSet(serveCode)) {
        // Spaces around the code are dropped before the test; anything else that is not a digit is
        // refused.
        o.serveCode = parser.value(serveCode).trimmed();
        if (!AccessCode::isCode(o.serveCode))
            return usage(Words::tr("--serve-code needs %1 to %2 digits, and nothing else")
                             .arg(AccessCode::MinCodeDigits)
                             .arg(AccessCode::MaxCodeDigits));
    }
    if (parser.isSet(serveCodeFile)) {
        QString problem;
        // The file is read during parsing, so a problem with it ends as a usage error before the
        // program starts. When parseCommandLineInWords parses twice it is read twice, and the
        // second reading is the one returned.
        const auto code = readAccessCodeFile(parser.value(serveCodeFile), &problem);
        if (!code)
            return usage(Words::tr("--serve-code-file: %1").arg(problem));
        o.serveCode = *code;
        o.serveCodeFile = parser.value(serveCodeFile);
    }
    // Placed after both sources, so a short code from a file is warned about like one from the
    // command line. An empty code means none was given and needs no warning.
    if (!o.serveCode.isEmpty() && o.serveCode.size() < AccessCode::CodeDigits)
        result.warnings = shortCodeWarning(int(o.serveCode.size()));
#endif
    // For the service, "handpad: warning: ..." becomes "handpad-headless: warning: ...".
    if (headless)
        result.warnings.replace(QStringLiteral("handpad: "), name + QStringLiteral(": "));
    return result;
}

CommandLine parseCommandLineInWords(int argc, char *argv[], Program program)
{
    // Copied before the application object exists: QCoreApplication may take arguments it knows
    // out of argv, and both passes must see the same list.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine command = parseCommandLine(arguments, program);
    // The usual start ends here with no application object made, which leaves the caller free to
    // make its own; Qt allows one at a time.
    if (command.outcome == CommandLine::Run && command.warnings.isEmpty())
        return command;
    QCoreApplication words(argc, argv);
    const bool window = program == Program::Window;
    // Declared after the application object so that it is destroyed first, while its translators
    // can still be taken out of a living application.
    Language language;
    // Only the window looks up a remembered language; the service passes an empty one, and the
    // choice falls to the system's languages. If install fails, the texts stay untranslated and
    // the message is still given.
    language.install(Language::choose(command.options.language,
                                      window ? Settings().language() : QString()));
    // The same checks on the same words, with tr() now finding the translation. This second result
    // is complete and replaces the first.
    return parseCommandLine(arguments, program);
}

} // namespace hp
