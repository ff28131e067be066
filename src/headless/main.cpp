#include "headless/headlesshandpad.h"
#include "headless/terminationsignals.h"
#include "core/phrasebook.h"
#include "link/networkparts.h"
#include "link/tcplink.h"
#include "options/commandline.h"
#include "options/settings.h"
#include "sim/tcpsimlistener.h"
#include "web/tokenstore.h"
#include "web/webhandpad.h"

#include "web/accesscodefile.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// The admin's new code: written over the service's code file, then the running service told
// to read it (a service that does not run reads it when it starts).
int writeNewCode(const QString &path)
{
    QString error;
    const auto code = hp::writeNewAccessCode(path, &error);
    if (!code) {
        std::fprintf(stderr, "handpad-headless: --new-code: %s\n", qPrintable(error));
        return 1;
    }
    // Shown only to a person at a terminal, never into a log.
    if (isatty(fileno(stdout)))
        std::printf("handpad-headless: the new access code is %s\n", qPrintable(*code));
    std::printf("handpad-headless: written to %s\n", qPrintable(path));
    QProcess reload;
    reload.start(QStringLiteral("systemctl"),
                 {QStringLiteral("try-reload-or-restart"), QStringLiteral("handpad.service")});
    if (reload.waitForFinished(30000) && reload.exitStatus() == QProcess::NormalExit
        && reload.exitCode() == 0) {
        std::printf("handpad-headless: the service, if it runs, uses it now; pages admitted with "
                    "the old code are back at the code prompt\n");
    } else {
        std::printf("handpad-headless: the service was not told (no systemd here?): a running "
                    "service uses the new code after \"systemctl reload handpad\"\n");
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The service links its network parts in: a tcp:// port, and the simulated mount served
    // over TCP (where there are no pseudo-terminals, or when asked), work through them.
    hp::NetworkParts::linkedIn([] {
        hp::registerTcpLink();
        hp::registerTcpSimListener();
    });
    const hp::CommandLine command = hp::parseCommandLineInWords(argc, argv, hp::Program::Headless);
    if (command.outcome == hp::CommandLine::Exit) {
        std::fputs(qPrintable(command.output), stdout);
        std::fputs(qPrintable(command.errorOutput), stderr);
        return command.exitCode;
    }
    std::fputs(qPrintable(command.warnings), stderr);

    QCoreApplication app(argc, argv);
    // The service speaks English (its log is searched in English); each page is told what
    // concerns it in its own language.
    hp::Phrasebook pageWords;
    pageWords.install(QString::fromLatin1(hp::Phrasebook::English));
    // The same settings as the window's: a port chosen there is the one remembered here.
    QCoreApplication::setApplicationName(QStringLiteral("Handpad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HANDPAD_VERSION));
    if (command.options.newCode)
        return writeNewCode(command.options.serveCodeFile);
    hp::Settings settings;
    hp::HeadlessHandpad service(command.options, &settings);
    // Phones stay admitted across restarts and reboots, for as long as the code stays.
    QString notKept, replaced;
    if (!service.web().keepTokensIn(hp::TokenStore(hp::TokenStore::defaultPath()), &notKept, &replaced))
        service.log(QStringLiteral("admitted pages are not kept across restarts: %1").arg(notKept));
    if (!replaced.isEmpty())
        service.log(QStringLiteral("the store of admitted pages was not taken (%1): a new one replaces it").arg(replaced));
    hp::TerminationSignals termination;
    QObject::connect(&termination, &hp::TerminationSignals::received, &app, [&](int number) {
        if (number == SIGHUP) {
            // systemctl reload: the code file read again; a new code sends the pages admitted
            // with the old one back to the code prompt, and their tokens stop working.
            const QString path = command.options.serveCodeFile;
            QString problem;
            const auto code = path.isEmpty() ? std::nullopt : hp::readAccessCodeFile(path, &problem);
            if (path.isEmpty())
                service.log(QStringLiteral("reload: no code file to read again"));
            else if (!code)
                service.log(QStringLiteral("reload: %1; the code stays as it was").arg(problem));
            else if (service.web().setCode(*code))
                service.log(QStringLiteral("reload: a new access code; pages sent to the code prompt"));
            else
                service.log(QStringLiteral("reload: the access code is unchanged"));
            return;
        }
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
