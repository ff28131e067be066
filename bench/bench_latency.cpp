// From the last byte of a frame written to the pseudo-terminal's master (and then to the far end
// of a loopback TCP connection) to MyForm's display holding the new text (richTxtRx's
// textChanged), and on to its next paint. Two ways of running
// the event loop: busy (processEvents in a loop, nothing waits for a wake-up) and waiting
// (the loop asleep in poll until the port wakes it, as the program really runs).
// Target: median under 1 ms, for screens 20 ms or more apart.
#include "benchsupport.h"

#include "app/displaypacer.h"
#include "app/myform.h"
#include "link/pty.h"
#include "link/tcpaddress.h"
#include "sim/screenframes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Records when the display's viewport is painted.
class PaintWatch : public QObject
{
public:
    Clock::time_point paintedAt{};
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            paintedAt = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Samples {
    std::vector<double> changed; // ms
    std::vector<double> painted; // ms
    int timeouts = 0;
};

QByteArray frameFor(const QString &kind, int n)
{
    using namespace hp::sim;
    if (kind == QLatin1String("menu"))
        return menuScreen({QStringLiteral("Align"), QStringLiteral("Goto %1").arg(n),
                           QStringLiteral("Setup"), QStringLiteral("Utilities")},
                          1 + n % 4);
    StatusContent s;
    s.line1 = QStringLiteral("RA  05h34m%1s").arg(n % 60, 2, 10, QLatin1Char('0'));
    s.line2 = QStringLiteral("DEC +22°00' sample %1").arg(n);
    s.line3 = QStringLiteral("Tracking");
    s.slewDirection = std::uint8_t(n % 5);
    return statusScreen(s);
}

void spin(bool busy, const std::function<bool()> &done, int timeoutMs)
{
    bool expired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&expired] { expired = true; });
    guard.start(timeoutMs);
    while (!done() && !expired)
        QCoreApplication::processEvents(busy ? QEventLoop::AllEvents
                                             : QEventLoop::WaitForMoreEvents);
}

using Writer = std::function<bool(const QByteArray &)>;

Samples measure(const Writer &write, QTextEdit *display, PaintWatch &watch, const QString &kind,
                bool busy, int count, int *sequence)
{
    Samples s;
    bool changed = false;
    Clock::time_point changedAt;
    const auto connection = QObject::connect(display, &QTextEdit::textChanged, [&] {
        if (!changed) {
            changed = true;
            changedAt = Clock::now();
        }
    });
    for (int n = 0; n < count; ++n) {
        const QByteArray frame = frameFor(kind, ++*sequence);
        changed = false;
        watch.painted = false;
        if (!write(frame)) {
            std::fprintf(stderr, "write to the line failed\n");
            break;
        }
        const auto in = Clock::now(); // the last byte is in
        spin(busy, [&] { return changed; }, 1000);
        if (!changed) {
            ++s.timeouts;
            continue;
        }
        spin(busy, [&] { return watch.painted; }, 200);
        s.changed.push_back(std::chrono::duration<double, std::milli>(changedAt - in).count());
        if (watch.painted)
            s.painted.push_back(
                    std::chrono::duration<double, std::milli>(watch.paintedAt - in).count());
        // Screens 20 ms or more apart, as a reader sees them (closer ones are merged, at most
        // 30 a second); a millisecond more so that a late wake-up cannot bring them closer.
        const auto next = in + std::chrono::milliseconds(hp::DisplayPacer::QuietMs + 1);
        spin(true, [&] { return Clock::now() >= next; }, 1000);
    }
    QObject::disconnect(connection);
    return s;
}

void report(const char *line, const QString &kind, bool busy, const Samples &s)
{
    using hp::bench::percentile;
    std::printf("%-4s %-6s %-7s n=%zu  text changed: median %.3f ms, p95 %.3f ms, max %.3f ms;"
                "  painted: median %.3f ms, p95 %.3f ms%s\n",
                line, qPrintable(kind), busy ? "busy" : "waiting", s.changed.size(),
                percentile(s.changed, 0.5), percentile(s.changed, 0.95),
                percentile(s.changed, 1.0), percentile(s.painted, 0.5),
                percentile(s.painted, 0.95),
                s.timeouts ? qPrintable(QStringLiteral("  (%1 timed out)").arg(s.timeouts)) : "");
}


// The cases on one line; false when a frame timed out. The busy status median goes to *median.
// dataDir: where each case's samples go (empty: nowhere); prefix names the line in the files.
bool run(const char *line, const QString &name, const Writer &write, int count, double *median,
         const QString &dataDir, const QString &prefix)
{
    hp::MyForm form;
    QStringList messages;
    form.showMessage = [&messages](const QString &m) { messages << m; };
    form.show();
    if (!hp::bench::openPort(form, name, messages))
        return false;
    auto *display = form.findChild<QTextEdit *>(QStringLiteral("richTxtRx"));
    PaintWatch watch;
    display->viewport()->installEventFilter(&watch);

    int sequence = 0;
    // Warm up: fonts, artwork and layouts on first use.
    measure(write, display, watch, QStringLiteral("status"), true, 50, &sequence);
    measure(write, display, watch, QStringLiteral("menu"), true, 50, &sequence);

    bool anyTimeout = false;
    for (const bool busy : {true, false}) {
        for (const QString &kind : {QStringLiteral("status"), QStringLiteral("menu")}) {
            const Samples s = measure(write, display, watch, kind, busy, count, &sequence);
            report(line, kind, busy, s);
            if (!dataDir.isEmpty()) {
                QFile data(QStringLiteral("%1/latency-%2%3-%4.dat")
                                   .arg(dataDir, prefix, kind,
                                        busy ? QStringLiteral("busy") : QStringLiteral("waiting")));
                if (data.open(QIODevice::WriteOnly))
                    for (std::size_t k = 0; k < s.changed.size(); ++k)
                        data.write(QByteArray::number(s.changed[k], 'f', 4) + ' '
                                   + QByteArray::number(k < s.painted.size() ? s.painted[k] : -1.0,
                                                        'f', 4) + '\n');
            }
            anyTimeout = anyTimeout || s.timeouts > 0;
            if (busy && kind == QLatin1String("status"))
                *median = hp::bench::percentile(s.changed, 0.5);
        }
    }
    display->viewport()->removeEventFilter(&watch);
    form.btnInit_Click();
    return !anyTimeout;
}

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Frame in to display updated."));
    parser.addHelpOption();
    const QCommandLineOption samplesOption(QStringLiteral("samples"),
                                           QStringLiteral("Samples per case (default 1000)."),
                                           QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption dataOption(
            QStringLiteral("data-dir"),
            QStringLiteral("Write every sample (ms) of each case to DIR/latency-CASE.dat "
                           "(over TCP: DIR/latency-tcp-CASE.dat)."),
            QStringLiteral("DIR"));
    parser.addOptions({samplesOption, dataOption});
    parser.process(app);
    const int count = std::max(1, parser.value(samplesOption).toInt());

    hp::PtyPair pty;
    if (!pty.open()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", qPrintable(pty.errorString()));
        return 2;
    }
    // The bridge's end of a loopback TCP connection: frames go out unbatched, as a bridge
    // forwards what its serial side delivers.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 2;
    }
    QTcpSocket *bridge = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        bridge = server.nextPendingConnection();
        bridge->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    });

    hp::bench::printMachine();
    std::printf("last byte written to the line -> richTxtRx text changed / viewport painted\n");
    double ptyMedian = 0, tcpMedian = 0;
    const bool ptyOk = run("pty", pty.slavePath(),
                           [&](const QByteArray &f) { return pty.writeMaster(f); }, count, &ptyMedian,
                           parser.value(dataOption), QString());
    const bool tcpOk = run("tcp", hp::tcpName(QStringLiteral("127.0.0.1"), server.serverPort()),
                           [&](const QByteArray &f) {
                               // write() only queues; flush() hands the bytes to the system.
                               return bridge && bridge->write(f) == f.size() && bridge->flush()
                                   && bridge->bytesToWrite() == 0;
                           },
                           count, &tcpMedian, parser.value(dataOption), QStringLiteral("tcp-"));
    std::printf("target: median under 1 ms (status screens, busy loop): pty %.3f ms, %s; "
                "tcp %.3f ms, %s\n",
                ptyMedian, hp::bench::verdict(ptyMedian < 1.0 && ptyOk), tcpMedian,
                hp::bench::verdict(tcpMedian < 1.0 && tcpOk));
    return ptyOk && tcpOk ? 0 : 1;
}
