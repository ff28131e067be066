#include "headless/headlesshandpad.h"
#include "headless/terminationsignals.h"
#include "options/commandline.h"
#include "options/settings.h"
#include "web/tokenstore.h"
#include "web/webhandpad.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const hp::CommandLine command = hp::parseCommandLine(arguments, hp::Program::Headless);
    if (command.outcome == hp::CommandLine::Exit) {
        std::fputs(qPrintable(command.output), stdout);
        std::fputs(qPrintable(command.errorOutput), stderr);
        return command.exitCode;
    }
    std::fputs(qPrintable(command.warnings), stderr);

    QCoreApplication app(argc, argv);
    // The same settings as the window's: a port chosen there is the one remembered here.
    QCoreApplication::setApplicationName(QStringLiteral("Handpad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HANDPAD_VERSION));
    hp::Settings settings;
    hp::HeadlessHandpad service(command.options, &settings);
    // Phones stay admitted across restarts and reboots, for as long as the code stays.
    QString notKept;
    if (!service.web().keepTokensIn(hp::TokenStore(hp::TokenStore::defaultPath()), &notKept))
        service.log(QStringLiteral("admitted pages are not kept across restarts: %1").arg(notKept));
    hp::TerminationSignals termination;
    QObject::connect(&termination, &hp::TerminationSignals::received, &app, [&](int number) {
        service.log(QStringLiteral("stopping (signal %1)").arg(number));
        service.stop();
        QCoreApplication::exit(0);
    });
    QString error;
    if (!service.start(&error)) {
        service.log(error);
        return 1;
    }
    if (command.options.showCode) {
        std::fputs(qPrintable(service.codeText()), stdout);
        std::fflush(stdout);
    }
    const int status = QCoreApplication::exec();
    service.stop();
    service.log(QStringLiteral("stopped"));
    return status;
}
