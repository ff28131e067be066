/*
 * Starts the program: the command line is parsed first and may end the run with its own exit code.
 * Otherwise the application, settings and language are set up in that order, then the window is
 * built on them, shown, and handed any trace file and port named in the options.
 */
#include "options/commandline.h"
#include "app/myform.h"
#include "app/parentconsole.h"
#include "look/fontwarmup.h"
#include "options/language.h"
#include "options/settings.h"
#ifdef HANDPAD_WEB_FACE
#include "app/webface.h"
#endif

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Before the application object: --help and a bad option need no display.
    const hp::CommandLine command = hp::parseCommandLineInWords(argc, argv);
    if (command.outcome == hp::CommandLine::Exit) {
        hp::useParentConsole();
        std::fputs(qPrintable(command.output), stdout);
        std::fputs(qPrintable(command.errorOutput), stderr);
        return command.exitCode;
    }
    if (!command.warnings.isEmpty())
        hp::useParentConsole();
    std::fputs(qPrintable(command.warnings), stderr);
    const hp::Options &options = command.options;

    hp::FontWarmup fonts; // beside the display connection
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("Handpad"));
    QApplication::setApplicationVersion(QStringLiteral(HANDPAD_VERSION));
    hp::Settings settings;
    // Before the first text: every one is put into words as it is made.
    hp::Language language;
    language.install(hp::Language::choose(options.language, settings.language()));
    // Declared after the application and settings, so it is destroyed before them: its destructor
    // still uses qApp, and it holds the settings by pointer.
    hp::MyForm window(&settings);
    QString refused;
    if (!window.applyLookOptions(options, &refused)) {
        hp::useParentConsole();
        std::fputs(qPrintable(QStringLiteral("handpad: --scale: %1\n").arg(refused)), stderr);
        return 2;
    }
#ifdef HANDPAD_WEB_FACE
    hp::WebFace::join(window, command.options);
#endif
    window.show();
    // Tracing starts before the port opens, so the opening itself comes after the trace request.
    if (!options.trace.isEmpty())
        window.connection().startTrace(options.trace);
    if (!options.port.isEmpty())
        window.openAtStart(options.port);
    return QApplication::exec();
}
