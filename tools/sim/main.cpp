// handpad-sim: a simulated mount controller for trying Handpad without a telescope.

#include "sim/simulatedmount.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop reads the pipe and quits.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("handpad-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated mount controller. It opens a pseudo-terminal and prints its path; open that "
        "path in Handpad's setup view to walk the controller's screens without a telescope."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Use the serial device PATH (230400 8N1) in place "
                                                 "of a pseudo-terminal."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption paced(QStringLiteral("paced"),
                                   QStringLiteral("Send at the real line rate, so that frames "
                                                  "arrive in pieces as from a cable."));
    const QCommandLineOption flood(QStringLiteral("flood"),
                                   QStringLiteral("Send status screens back to back at the line "
                                                  "rate (for benchmarks)."));
    parser.addOptions({port, paced, flood});
    parser.process(app);

    hp::SimulatedMount mount;
    if (parser.isSet(port))
        mount.setPortName(parser.value(port));
    mount.setPaced(parser.isSet(paced));
    mount.setFlood(parser.isSet(flood));

#ifdef Q_OS_UNIX
    if (::pipe(signalPipe) != 0) {
        std::perror("handpad-sim: pipe");
        return 1;
    }
    ::fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    QSocketNotifier quitNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#endif

    QObject::connect(&mount, &hp::SimulatedMount::failed, &app, [](const QString &reason) {
        std::fprintf(stderr, "handpad-sim: the line failed: %s\n", qPrintable(reason));
        QCoreApplication::exit(1);
    });

    QString error;
    if (!mount.start(&error)) {
        std::fprintf(stderr, "handpad-sim: cannot open %s: %s\n",
                     qPrintable(mount.portName().isEmpty() ? QStringLiteral("a pseudo-terminal")
                                                           : mount.portName()),
                     qPrintable(error));
        return 1;
    }
    std::printf("Handpad can connect to: %s\n", qPrintable(mount.devicePath()));
    std::fflush(stdout);

    const int result = app.exec();
    mount.stop();
    return result;
}
