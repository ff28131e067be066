// Status screens back to back at the full line rate, from handpad-sim --flood in its own process,
// into a real MyForm (offscreen) on the pseudo-terminal it prints, and then again over loopback
// TCP (handpad-sim --flood --listen). Reports the frames the simulator wrote against the frames
// Handpad decoded, and the CPU that Handpad's process used. Targets: no frame lost, under 5 % of
// one core, on either line.
#include "benchsupport.h"

#include "app/myform.h"
#include "link/seriallink.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int StatusFrameBytes = 100;
const QByteArray PathPrefix = "Handpad can connect to: ";

// Bytes a process handed to write() and its kin, from the kernel's own count. Besides the line
// this holds the simulator's printed path and its event loop's wake-up writes (eventfd, 8 bytes
// each), hence the baseline below.
qint64 bytesWrittenBy(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/io").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return hp::bench::statusField(f.readAll(), "wchar");
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Over TCP the simulator's event loop writes to its wake-up descriptor far more often than on a
// pseudo-terminal, so its write count says little. The kernel's count of the bytes that came in
// on Handpad's end of the connection (TCP_INFO) is what the simulator put on the line.
qint64 bytesReceivedOnConnectionTo(quint16 port)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0
            || peer.sin_family != AF_INET || ntohs(peer.sin_port) != port)
            continue;
        tcp_info info{};
        socklen_t infoSize = sizeof info;
        if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0)
            return qint64(info.tcpi_bytes_received);
    }
    return -1;
}

struct Outcome {
    bool ran = false;
    bool noLoss = false;
    double percent = 0;
};

void stopSim(QProcess &sim)
{
    sim.terminate();
    if (!sim.waitForFinished(5000)) {
        sim.kill();
        sim.waitForFinished();
    }
}

// One flood over the pseudo-terminal (tcp false) or over loopback TCP.
Outcome flood(const QString &simPath, bool tcp, int seconds, const QString &traceFile,
              const QString &dataFile)
{
    Outcome out;
    const char *line = tcp ? "loopback TCP" : "pseudo-terminal";
    QProcess sim;
    // The simulator's own chatter on stderr is counted, so that its bytes can be told from the line's.
    QStringList args{QStringLiteral("--flood")};
    if (tcp)
        args << QStringLiteral("--listen") << QStringLiteral("0");
    sim.start(simPath, args);
    if (!sim.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(simPath),
                     qPrintable(sim.errorString()));
        return out;
    }
    QByteArray printed;
    QString device;
    QElapsedTimer waited;
    waited.start();
    while (device.isEmpty() && waited.elapsed() < 5000 && sim.waitForReadyRead(5000)) {
        printed += sim.readAllStandardOutput();
        const int at = printed.indexOf(PathPrefix);
        const int eol = printed.indexOf('\n', at);
        if (at >= 0 && eol > at)
            device = QString::fromLocal8Bit(printed.mid(at + PathPrefix.size(),
                                                        eol - at - PathPrefix.size()));
    }
    if (device.isEmpty()) {
        std::fprintf(stderr, "handpad-sim printed no device path\n");
        stopSim(sim);
        return out;
    }

    // Baseline, with the simulator frozen: until Handpad opens the line nobody reads it, so all it
    // wrote to the line so far lies unread on the slave; the rest of its writes were not the line.
    // Over TCP it writes nothing to the line before a client comes.
    const qint64 pid = sim.processId();
    QThread::msleep(300); // the simulator fills the line up to its backlog limit and waits
    ::kill(pid_t(pid), SIGSTOP);
    int unread = 0;
    if (!tcp) {
        const int probe = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (probe < 0 || ::ioctl(probe, FIONREAD, &unread) != 0)
            unread = -1;
        if (probe >= 0)
            ::close(probe);
    }
    const qint64 notLine = bytesWrittenBy(pid) - unread;
    ::kill(pid_t(pid), SIGCONT);
    if (unread < 0) {
        std::fprintf(stderr, "cannot see the unread bytes on %s\n", qPrintable(device));
        stopSim(sim);
        return out;
    }
    qint64 chatter = 0; // stderr and stdout written after the baseline
    QObject::connect(&sim, &QProcess::readyReadStandardError, [&] {
        chatter += sim.readAllStandardError().size();
    });
    QObject::connect(&sim, &QProcess::readyReadStandardOutput, [&] {
        chatter += sim.readAllStandardOutput().size();
    });

    hp::MyForm form;
    QStringList messages;
    form.showMessage = [&messages](const QString &m) { messages << m; };
    form.show();
    if (!traceFile.isEmpty() && !form.connection().startTrace(traceFile)) {
        std::fprintf(stderr, "%s\n", qPrintable(messages.join(QLatin1Char(' '))));
        stopSim(sim);
        return out;
    }
    qint64 bytesIn = 0, reads = 0;
    QObject::connect(&form.connection().link(), &hp::Link::bytesReceived, &form,
                     [&](const QByteArray &b) {
                         bytesIn += b.size();
                         ++reads;
                     });
    if (!hp::bench::openPort(form, device, messages)) {
        stopSim(sim);
        return out;
    }

    // Settle for a moment, then measure whole seconds of flood.
    runFor(500);
    const qint64 frames0 = form.connection().framesReceived(), reads0 = reads, bytes0 = bytesIn;
    const double cpu0 = hp::bench::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // Second by second, so that the CPU over time can be plotted.
    QByteArray perSecond;
    double cpuMark = cpu0;
    qint64 framesMark = frames0;
    for (int second = 1; second <= seconds; ++second) {
        runFor(int(second * 1000 - wall.elapsed()));
        const double cpuNow = hp::bench::cpuSeconds();
        perSecond += QByteArray::number(double(wall.nsecsElapsed()) / 1e9, 'f', 3) + ' '
                + QByteArray::number(100.0 * (cpuNow - cpuMark), 'f', 2) + ' '
                + QByteArray::number(form.connection().framesReceived() - framesMark) + '\n';
        cpuMark = cpuNow;
        framesMark = form.connection().framesReceived();
    }
    if (!dataFile.isEmpty()) {
        QFile data(dataFile);
        if (data.open(QIODevice::WriteOnly))
            data.write(perSecond);
    }
    const double cpu = hp::bench::cpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const qint64 frames = form.connection().framesReceived() - frames0;
    const qint64 windowReads = reads - reads0, windowBytes = bytesIn - bytes0;

    // Freeze the simulator, then take in everything it wrote: after that, what it wrote and
    // what Handpad read must agree byte for byte.
    ::kill(pid_t(pid), SIGSTOP);
    qint64 lastBytes = -1;
    QElapsedTimer draining;
    draining.start();
    for (int quiet = 0; quiet < 3 && draining.elapsed() < 10000;) {
        runFor(100);
        quiet = bytesIn == lastBytes ? quiet + 1 : 0;
        lastBytes = bytesIn;
    }
    const qint64 simWrote = tcp ? bytesReceivedOnConnectionTo(quint16(device.section(QLatin1Char(':'), -1).toUInt()))
                                : bytesWrittenBy(pid) - notLine - chatter;
    ::kill(pid_t(pid), SIGCONT);
    form.btnInit_Click(); // close the port before the simulator goes
    stopSim(sim);

    const qint64 framesSent = simWrote / StatusFrameBytes;
    const qint64 delivered = form.connection().framesReceived();
    if (form.connection().trace().isOpen())
        std::printf("[%s] trace on: %s\n", line, qPrintable(form.connection().trace().path()));
    std::printf("[%s] flood for %.1f s (after 0.5 s to settle), simulator in its own process\n",
                line, elapsed);
    std::printf(tcp ? "[%s] the connection carried %lld bytes from the simulator (%d before Handpad "
                      "connected): %lld whole status frames (+%lld bytes of the next)\n"
                    : "[%s] simulator wrote %lld bytes to the line (%d of them before Handpad opened it): "
                "%lld whole status frames (+%lld bytes of the next)\n", line,
                static_cast<long long>(simWrote), unread, static_cast<long long>(framesSent),
                static_cast<long long>(simWrote % StatusFrameBytes));
    std::printf("[%s] Handpad read %lld bytes in %lld reads; frames received %lld\n", line,
                static_cast<long long>(bytesIn), static_cast<long long>(reads),
                static_cast<long long>(delivered));
    std::printf("[%s] in the measured window: %lld frames (%.1f frames/s, line rate allows %.1f), "
                "%lld bytes (%.0f bytes/s = %.1f %% of the line rate), %.0f reads/s\n", line,
                static_cast<long long>(frames), double(frames) / elapsed,
                hp::bench::LineBytesPerSecond / StatusFrameBytes, static_cast<long long>(windowBytes),
                double(windowBytes) / elapsed,
                100.0 * double(windowBytes) / elapsed / hp::bench::LineBytesPerSecond,
                double(windowReads) / elapsed);
    out.ran = true;
    out.noLoss = simWrote == bytesIn && delivered == framesSent;
    std::printf("[%s] target: no frame lost: %lld sent, %lld received, bytes written %s bytes "
                "read: %s\n", line,
                static_cast<long long>(framesSent), static_cast<long long>(delivered),
                simWrote == bytesIn ? "==" : "!=", hp::bench::verdict(out.noLoss));
    out.percent = 100.0 * cpu / elapsed;
    std::printf("[%s] target: Handpad's process under 5 %% of one core: %.2f %% (%.3f s CPU), %s\n",
                line, out.percent, cpu, hp::bench::verdict(out.percent < 5.0));
    if (!messages.isEmpty())
        std::printf("[%s] messages shown: %s\n", line, qPrintable(messages.join(QStringLiteral(" | "))));
    std::fflush(stdout);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Handpad under a flood of status screens."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of each flood (default 60)."),
                                           QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("The handpad-sim program."),
                                       QStringLiteral("PATH"), QStringLiteral(HANDPAD_SIM_PATH));
    const QCommandLineOption lineOption(QStringLiteral("line"),
                                        QStringLiteral("pty, tcp or both (default both)."),
                                        QStringLiteral("LINE"), QStringLiteral("both"));
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("Trace the line to FILE meanwhile."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption dataOption(
            QStringLiteral("data"),
            QStringLiteral("Write one line a second (s, CPU %, frames/s) to FILE (the TCP run's "
                           "to FILE-tcp)."),
            QStringLiteral("FILE"));
    parser.addOptions({secondsOption, simOption, lineOption, traceOption, dataOption});
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const QString which = parser.value(lineOption);

    hp::bench::printMachine();
    bool allMet = true;
    for (const bool tcp : {false, true}) {
        if (which != QLatin1String("both") && which != QLatin1String(tcp ? "tcp" : "pty"))
            continue;
        QString data = parser.value(dataOption);
        if (tcp && !data.isEmpty())
            data += QStringLiteral("-tcp");
        const Outcome o = flood(parser.value(simOption), tcp, seconds, parser.value(traceOption), data);
        allMet = allMet && o.ran && o.noLoss;
    }
    std::printf("(the simulators themselves: %.3f s CPU over their whole runs)\n",
                hp::bench::cpuSeconds(RUSAGE_CHILDREN));
    return allMet ? 0 : 1;
}
