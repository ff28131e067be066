// Status screens back to back at the full line rate, from handpad-sim --flood in its own process,
// into a real MyForm (offscreen) on the pseudo-terminal it prints. Reports the frames the
// simulator wrote against the frames Handpad decoded, and the CPU that Handpad's process used.
// Targets: no frame lost, under 5 % of one core.
#include "benchsupport.h"

#include "app/myform.h"
#include "link/seriallink.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/ioctl.h>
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

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Handpad under a flood of status screens."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of the flood (default 60)."),
                                           QStringLiteral("N"), QStringLiteral("60"));
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("The handpad-sim program."),
                                       QStringLiteral("PATH"), QStringLiteral(HANDPAD_SIM_PATH));
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("Trace the line to FILE meanwhile."),
                                         QStringLiteral("FILE"));
    parser.addOptions({secondsOption, simOption, traceOption});
    parser.process(app);
    const int seconds = std::max(1, parser.value(secondsOption).toInt());

    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(parser.value(simOption), {QStringLiteral("--flood")});
    if (!sim.waitForStarted(5000)) {
        std::fprintf(stderr, "cannot start %s: %s\n", qPrintable(parser.value(simOption)),
                     qPrintable(sim.errorString()));
        return 2;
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
        sim.kill();
        sim.waitForFinished();
        return 2;
    }

    // Baseline, with the simulator frozen: until Handpad opens the line nobody reads it, so all it
    // wrote to the line so far lies unread on the slave; the rest of its writes were not the line.
    const qint64 pid = sim.processId();
    QThread::msleep(300); // the simulator fills the line up to its backlog limit and waits
    ::kill(pid_t(pid), SIGSTOP);
    const int probe = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    int unread = -1;
    if (probe < 0 || ::ioctl(probe, FIONREAD, &unread) != 0)
        unread = -1;
    if (probe >= 0)
        ::close(probe);
    const qint64 notLine = bytesWrittenBy(pid) - unread;
    ::kill(pid_t(pid), SIGCONT);
    if (unread < 0) {
        std::fprintf(stderr, "cannot see the unread bytes on %s\n", qPrintable(device));
        sim.kill();
        sim.waitForFinished();
        return 2;
    }

    hp::MyForm form;
    QStringList messages;
    form.showMessage = [&messages](const QString &m) { messages << m; };
    form.show();
    if (parser.isSet(traceOption) && !form.startTrace(parser.value(traceOption))) {
        std::fprintf(stderr, "%s\n", qPrintable(messages.join(QLatin1Char(' '))));
        sim.kill();
        sim.waitForFinished();
        return 2;
    }
    qint64 bytesIn = 0, reads = 0;
    QObject::connect(&form.link(), &hp::Link::bytesReceived, &form,
                     [&](const QByteArray &b) {
                         bytesIn += b.size();
                         ++reads;
                     });
    form.button4_Click();
    form.findChild<QComboBox *>(QStringLiteral("portBox"))->setEditText(device);
    form.btnInit_Click();
    if (!form.link().isOpen()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(device),
                     qPrintable(messages.join(QLatin1Char(' '))));
        sim.kill();
        sim.waitForFinished();
        return 2;
    }
    form.button5_Click();

    // Settle for a moment, then measure whole seconds of flood.
    runFor(500);
    const qint64 frames0 = form.framesReceived(), reads0 = reads, bytes0 = bytesIn;
    const double cpu0 = hp::bench::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = hp::bench::cpuSeconds() - cpu0;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const qint64 frames = form.framesReceived() - frames0;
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
    const qint64 simWrote = bytesWrittenBy(pid) - notLine;
    ::kill(pid_t(pid), SIGCONT);
    form.btnInit_Click(); // close the port before the simulator goes
    sim.terminate();
    if (!sim.waitForFinished(5000)) {
        sim.kill();
        sim.waitForFinished();
    }
    const double simCpu = hp::bench::cpuSeconds(RUSAGE_CHILDREN);

    const qint64 framesSent = simWrote / StatusFrameBytes;
    const qint64 delivered = form.framesReceived();
    hp::bench::printMachine();
    if (form.trace().isOpen())
        std::printf("trace on: %s\n", qPrintable(form.trace().path()));
    std::printf("flood for %.1f s (after 0.5 s to settle), simulator in its own process\n",
                elapsed);
    std::printf("simulator wrote %lld bytes to the line (%d of them before Handpad opened it): "
                "%lld whole status frames (+%lld bytes of the next)\n",
                static_cast<long long>(simWrote), unread, static_cast<long long>(framesSent),
                static_cast<long long>(simWrote % StatusFrameBytes));
    std::printf("Handpad read %lld bytes in %lld reads; frames received %lld\n",
                static_cast<long long>(bytesIn), static_cast<long long>(reads),
                static_cast<long long>(delivered));
    std::printf("in the measured window: %lld frames (%.1f frames/s, line rate allows %.1f), "
                "%lld bytes (%.0f bytes/s = %.1f %% of the line rate), %.0f reads/s\n",
                static_cast<long long>(frames), double(frames) / elapsed,
                hp::bench::LineBytesPerSecond / StatusFrameBytes, static_cast<long long>(windowBytes),
                double(windowBytes) / elapsed,
                100.0 * double(windowBytes) / elapsed / hp::bench::LineBytesPerSecond,
                double(windowReads) / elapsed);
    const bool noLoss = simWrote == bytesIn && delivered == framesSent;
    std::printf("target: no frame lost: %lld sent, %lld received, bytes written %s bytes read: %s\n",
                static_cast<long long>(framesSent), static_cast<long long>(delivered),
                simWrote == bytesIn ? "==" : "!=", hp::bench::verdict(noLoss));
    const double percent = 100.0 * cpu / elapsed;
    std::printf("target: Handpad's process under 5 %% of one core: %.2f %% (%.3f s CPU), %s\n",
                percent, cpu, hp::bench::verdict(percent < 5.0));
    std::printf("(the simulator itself: %.3f s CPU over its whole run)\n", simCpu);
    if (!messages.isEmpty())
        std::printf("messages shown: %s\n", qPrintable(messages.join(QStringLiteral(" | "))));
    return noLoss ? 0 : 1;
}
