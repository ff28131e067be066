// handpad-sim: a simulated mount controller for trying Handpad without a telescope.

#include "link/tcpaddress.h"
#include "sim/simulatedmount.h"
#include "sim/tcpsimlistener.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The way from a signal to a clean exit: onSignal writes to end 1, and a notifier in main()
// watches end 0 from the event loop. It is global because a signal handler gets no argument but
// the signal number. Both ends stay -1 until main() makes the pipe, which it does before
// installing the handler.
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop reads the pipe and quits.
void onSignal(int)
{
    // The byte's value means nothing, since its arrival alone wakes the loop. The write end is
    // non-blocking, so with a full pipe the write fails instead of hanging the handler, and the
    // bytes already waiting wake the loop anyway.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
#endif

// The address to listen on: loopback unless a host is given. False with the reason.
bool listenAddress(const QString &text, QHostAddress *address, quint16 *port, QString *error)
{
    const auto parsed = hp::parseHostPort(text, true, error);
    if (!parsed)
        return false;
    *port = parsed->port;
    if (parsed->host.isEmpty()) {
        *address = QHostAddress(QHostAddress::LocalHost);
        return true;
    }
    if (address->setAddress(parsed->host))
        return true;
    // This lookup blocks, which holds nothing up because main() calls it before the event loop
    // runs. Of several addresses found, only the first is used.
    const QHostInfo info = QHostInfo::fromName(parsed->host);
    if (info.addresses().isEmpty()) {
        *error = QStringLiteral("the name %1 was not found").arg(parsed->host);
        return false;
    }
    *address = info.addresses().constFirst();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("handpad-sim"));
    hp::registerTcpSimListener();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated mount controller. It opens a pseudo-terminal (or, with --listen, a TCP port) "
        "and prints its name; open that name in Handpad's setup view, or give it to handpad "
        "--port, to walk the controller's screens without a telescope."));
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
    const QCommandLineOption listen(
        QStringLiteral("listen"),
        QStringLiteral("Serve the controller over TCP on [HOST:]PORT, as a serial-to-network "
                       "bridge does: one client at a time, on the loopback address unless HOST "
                       "is given (0.0.0.0 for every address). Port 0 takes a free port. Handpad "
                       "connects to tcp://HOST:PORT."),
        QStringLiteral("[HOST:]PORT"));
    parser.addOptions({port, listen, paced, flood});
    // Ends the process itself for --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(app);

    hp::SimulatedMount mount;
    // Mistakes in the options exit with 2, failures of the pipe or the line with 1.
    if (parser.isSet(port) && parser.isSet(listen)) {
        std::fprintf(stderr, "handpad-sim: --port and --listen exclude each other\n");
        return 2;
    }
    if (parser.isSet(port))
        mount.setPortName(parser.value(port));
    if (parser.isSet(listen)) {
        QHostAddress address;
        quint16 listenPort = 0;
        QString error;
        if (!listenAddress(parser.value(listen), &address, &listenPort, &error)) {
            std::fprintf(stderr, "handpad-sim: --listen %s: %s\n", qPrintable(parser.value(listen)),
                         qPrintable(error));
            return 2;
        }
        // The mount gets the address in numeric form, with any host name already resolved.
        mount.setListenAddress(address.toString(), listenPort);
    } else if (!parser.isSet(port) && !hp::PtyPair::supported()) {
        // No pseudo-terminals here: a loopback port on any free number does the same job.
        mount.setListenAddress(QStringLiteral("127.0.0.1"), 0);
    }
    // These notices go to stderr, which leaves stdout to the one line that says where to connect.
    QObject::connect(&mount, &hp::SimulatedMount::clientConnected, [](const QString &peer) {
        std::fprintf(stderr, "handpad-sim: %s connected\n", qPrintable(peer));
    });
    QObject::connect(&mount, &hp::SimulatedMount::clientDisconnected, [](const QString &peer) {
        std::fprintf(stderr, "handpad-sim: %s left\n", qPrintable(peer));
    });
    QObject::connect(&mount, &hp::SimulatedMount::clientRefused, [](const QString &peer) {
        std::fprintf(stderr, "handpad-sim: refused %s: another client is connected\n",
                     qPrintable(peer));
    });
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
    // A signal that comes before app.exec() is not lost: its byte waits in the pipe until the loop
    // runs. Quitting makes exec() return 0, so the mount is still stopped below.
    QSocketNotifier quitNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#endif

    // Exits through the event loop, so that app.exec() returns 1 and mount.stop() still runs.
    QObject::connect(&mount, &hp::SimulatedMount::failed, &app, [](const QString &reason) {
        std::fprintf(stderr, "handpad-sim: the line failed: %s\n", qPrintable(reason));
        QCoreApplication::exit(1);
    });

    QString error;
    if (!mount.start(&error)) {
        const QString what = mount.isListening()
                ? QStringLiteral("port %1").arg(parser.value(listen))
                : mount.portName().isEmpty() ? QStringLiteral("a pseudo-terminal")
                                             : mount.portName();
        std::fprintf(stderr, "handpad-sim: cannot open %s: %s\n", qPrintable(what),
                     qPrintable(error));
        return 1;
    }
    // Asked for only after start() has succeeded, because the name of a pseudo-terminal or the
    // number of a free port is not known before.
    std::printf("Handpad can connect to: %s\n", qPrintable(mount.devicePath()));
    // Into a pipe or a file stdout is buffered in blocks, and without the flush a script waiting
    // for this line would not see it while the simulator runs.
    std::fflush(stdout);

    const int result = app.exec();
    mount.stop();
    return result;
}
