// Twenty pages on the web handpad while status screens come in at the full line rate, and a
// twenty-first that stops reading. The pages are WebSocket clients run by this program again in
// a second process (so that Handpad's process is Handpad alone); the status screens are written
// on the pseudo-terminal's master by a thread of this process, paced at 23,040 bytes a second,
// each with a sequence number in its first line. Every client notes when each new number first
// reached it; against the time the number was written (CLOCK_REALTIME on both sides) that gives
// how far behind each client ever was.
// Targets: no client more than 1 s behind; Handpad's CPU (its process, less the writer thread)
// under 6 % of one core with the window (its display drawn at most 30 times a second); the page that stopped reading holds no growing memory (resident set
// flat within 4 MB, unsent bytes bounded by the web face's MaxBehindBytes) and slows no other.
#include "websupport.h"

#include "rawclient.h"
#include "sim/screenframes.h"
#include "support/residentmemory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWebSocket>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Code = QStringLiteral("7731904526");
constexpr int Clients = 20;
constexpr double MaxBehindMs = 1000;
constexpr double MaxCpuPercent = 6;
constexpr double MaxRssGrowthMB = 4;
constexpr int RssFromSecond = 5; // growth is counted from here, after the buffers have filled
constexpr int CatchUpMs = 2000;
constexpr int BaselineSeconds = 5;  // after the flood, before the clients are asked what they got

// The status screen with sequence number seq in its first line, and a second line that moves.
QByteArray statusWithNumber(int seq)
{
    hp::sim::StatusContent c;
    c.line1 = QStringLiteral("%1  #%2")
                      .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
                      .arg(seq, 6, 10, QLatin1Char('0'));
    const int s = seq % 60, m = (seq / 60) % 60;
    c.line2 = QStringLiteral("RA  05h%1m%2s DEC +22d00m52s")
                      .arg(m, 2, 10, QLatin1Char('0'))
                      .arg(s, 2, 10, QLatin1Char('0'));
    c.line3 = QStringLiteral("Tracking: sidereal");
    c.slewDirection = std::uint8_t(seq / 50 % 5);
    return hp::sim::statusScreen(c);
}

// The sequence number in a state message, -1 when it holds none.
int numberIn(const QString &text)
{
    if (!text.contains(QLatin1String("\"type\":\"state\"")))
        return -1;
    const qsizetype at = text.indexOf(QLatin1Char('#'));
    if (at < 0)
        return -1;
    int n = 0, digits = 0;
    for (qsizetype i = at + 1; i < text.size() && text[i].isDigit() && digits < 9; ++i, ++digits)
        n = n * 10 + text[i].digitValue();
    return digits ? n : -1;
}

// ---- the pages' side: a second process ----

struct Received {
    int seq;
    double at; // ms, CLOCK_REALTIME
};

// Admits a stalled raw client and Clients QWebSocket pages one after the other (the web face
// lets few wait for admission at once from one address), says "ready", and notes every new
// number until its standard input closes; then writes "client seq ms" lines to out.
int runPages(quint16 port, const QString &code, const QString &out)
{
    const QJsonObject hello = QJsonObject{{"type", "hello"}, {"code", code}};
    RawClient stalled;
    if (!stalled.connectFrom(port, QStringLiteral("127.0.0.1"), false)) {
        std::fprintf(stderr, "pages: the stalled client cannot connect\n");
        return 2;
    }
    stalled.socket->write(RawClient::upgradeRequest(port));
    if (stalled.status() != 101) {
        std::fprintf(stderr, "pages: the stalled client was not upgraded\n");
        return 2;
    }
    stalled.sendJson(hello);
    stalled.readUntil([](const QByteArray &r) { return r.contains("\"welcome\""); });
    if (!stalled.received.contains("\"welcome\"")) {
        std::fprintf(stderr, "pages: the stalled client was not admitted\n");
        return 2;
    }
    // From here on it reads nothing: one byte of read buffer, a 4 KB receive window.

    std::vector<std::unique_ptr<QWebSocket>> sockets;
    std::vector<std::vector<Received>> got(Clients);
    std::vector<char> welcomed(Clients, 0);
    for (int i = 0; i < Clients; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QWebSocket *s = socket.get();
        auto &mine = got[std::size_t(i)];
        char &in = welcomed[std::size_t(i)];
        mine.reserve(16384);
        QObject::connect(s, &QWebSocket::textMessageReceived, [&mine, &in](const QString &text) {
            const double at = hp::bench::realtimeMs();
            if (!in && text.contains(QLatin1String("\"welcome\"")))
                in = 1;
            const int seq = numberIn(text);
            if (seq >= 0 && (mine.empty() || mine.back().seq != seq))
                mine.push_back({seq, at});
        });
        QObject::connect(s, &QWebSocket::connected, [s, &hello] {
            s->sendTextMessage(QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
        });
        s->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
        if (!waitUntil([&in] { return in != 0; }, 10000)) {
            std::fprintf(stderr, "pages: client %d was not admitted\n", i);
            return 2;
        }
        sockets.push_back(std::move(socket));
    }
    std::printf("ready %u\n", stalled.socket->localPort());
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            return;
        input.setEnabled(false);
        QFile file(out);
        if (!file.open(QIODevice::WriteOnly)) {
            QCoreApplication::exit(2);
            return;
        }
        QTextStream text(&file);
        for (std::size_t c = 0; c < got.size(); ++c)
            for (const Received &r : got[c])
                text << c << ' ' << r.seq << ' ' << QString::number(r.at, 'f', 3) << '\n';
        text.flush();
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

// ---- Handpad's side ----

// Writes numbered status screens on the master at the line rate until stopped; notes when each
// was written, and the CPU the thread used (not Handpad's).
class LineWriter
{
public:
    explicit LineWriter(int fd, int expected) : m_fd(fd)
    {
        m_writtenAt.reserve(std::size_t(expected));
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        m_stop = true;
        m_thread.join();
    }
    const std::vector<double> &writtenAt() const { return m_writtenAt; } // after stop()
    // The thread's CPU so far; while it runs.
    double cpuSeconds()
    {
        clockid_t clock{};
        timespec t{};
        if (pthread_getcpuclockid(m_thread.native_handle(), &clock) != 0
            || clock_gettime(clock, &t) != 0)
            return 0;
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    int written() const { return m_count; }

private:
    void run()
    {
        const double periodNs = 1e9 * hp::sim::StatusFrameLength / hp::bench::LineBytesPerSecond;
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        for (int seq = 1; !m_stop; ++seq) {
            const auto due = std::int64_t(start.tv_nsec) + std::int64_t(std::llround(periodNs * (seq - 1)));
            timespec at{start.tv_sec + time_t(due / 1000000000), long(due % 1000000000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
            const QByteArray frame = statusWithNumber(seq);
            qsizetype done = 0;
            while (done < frame.size() && !m_stop) {
                const ssize_t n = ::write(m_fd, frame.constData() + done, size_t(frame.size() - done));
                if (n > 0) {
                    done += n;
                } else {
                    pollfd p{m_fd, POLLOUT, 0}; // Handpad is behind: the line waits, as a cable would
                    ::poll(&p, 1, 100);
                }
            }
            if (done < frame.size())
                break; // stopped before it went out
            m_writtenAt.push_back(hp::bench::realtimeMs()); // index seq - 1
            m_count = seq;
        }
    }

    int m_fd;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::vector<double> m_writtenAt;
    std::thread m_thread;
};

// What the kernel holds unsent on Handpad's end of the connection from the client at peerPort
// (SIOCOUTQ); -1 when there is none.
qint64 kernelQueueTo(quint16 localPort, quint16 peerPort)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        const int fd = name.toInt();
        sockaddr_in peer{}, local{};
        socklen_t size = sizeof peer, localSize = sizeof local;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0
            || peer.sin_family != AF_INET || ntohs(peer.sin_port) != peerPort
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0
            || ntohs(local.sin_port) != localPort)
            continue;
        int queued = 0;
        return ::ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : -1;
    }
    return -1;
}

QString tcpWmemMax()
{
    QFile f(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll().simplified().split(' ').value(2));
}

void runFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

struct Lag {
    double worst = 0;        // ms; infinity when a number never reached the client
    double worstLater = 0;   // the same, for numbers written after the stalled page hit its bound
    std::vector<double> all; // one per number written
    int received = 0;
};

// For every number written, the first state that reflects it (its number or a later one).
Lag lagOf(const std::vector<Received> &got, const std::vector<double> &writtenAt, double from,
          double laterFrom)
{
    Lag lag;
    lag.received = int(got.size());
    std::size_t j = 0;
    for (std::size_t i = 0; i < writtenAt.size(); ++i) {
        if (writtenAt[i] < from)
            continue;
        const int seq = int(i) + 1;
        while (j < got.size() && got[j].seq < seq)
            ++j;
        const double behind = j < got.size() ? got[j].at - writtenAt[i]
                                             : std::numeric_limits<double>::infinity();
        lag.all.push_back(behind);
        lag.worst = std::max(lag.worst, behind);
        if (writtenAt[i] >= laterFrom)
            lag.worstLater = std::max(lag.worstLater, behind);
    }
    return lag;
}


// Each line of one face's run, tagged with the face.
void say(const char *tag, const char *format, ...)
{
    std::printf("[%s] ", tag);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

// One run: Handpad with the window or the core alone, the flood, the pages. True when every
// target is met.
bool runFace(bool window, int seconds, const QString &dataFile)
{
    const char *tag = window ? "window" : "core";
    hp::bench::ServedHandpad handpad;
    if (!handpad.start(Code, window) || !handpad.screen(statusWithNumber(0)))
        return false;
    hp::WebHandpad &web = *handpad.web;

    // First the flood with the page served and no page connected: what the pages add is the rest.
    LineWriter writer(handpad.pty.masterFd(), (seconds + BaselineSeconds + 90) * 240);
    runFor(1000);
    const double baseline0 = hp::bench::processCpuSeconds() - writer.cpuSeconds();
    runFor(BaselineSeconds * 1000);
    const double baselinePercent =
            100.0 * (hp::bench::processCpuSeconds() - writer.cpuSeconds() - baseline0) / BaselineSeconds;

    QTemporaryDir scratchDir;
    const QString received = scratchDir.filePath(QStringLiteral("received.txt"));
    QProcess pages;
    pages.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pages.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--pages"), QString::number(handpad.port()), QStringLiteral("--out"),
                 received});
    QByteArray said;
    if (!waitUntil([&] {
            said += pages.readAllStandardOutput();
            return said.contains("ready") || pages.state() == QProcess::NotRunning;
        }, 60000) || !said.contains("ready")) {
        std::fprintf(stderr, "the pages were not all admitted\n");
        writer.stop();
        return false;
    }
    const int admitted = web.pageCount();
    const quint16 stalledPort = quint16(said.mid(said.indexOf("ready") + 6).trimmed().toUInt());
    runFor(1000);

    // With the pages, second by second.
    const double cpu0 = hp::bench::processCpuSeconds(), writerCpu0 = writer.cpuSeconds();
    const double start = hp::bench::realtimeMs();
    QElapsedTimer wall;
    wall.start();
    qint64 mostUnsent = 0, mostKernel = 0;
    double boundAt = std::numeric_limits<double>::infinity(); // when the stalled page hit its bound
    std::vector<qint64> rss;
    QByteArray perSecond;
    double cpuMark = cpu0;  // less the writer's, as cpuNow
    for (int second = 1; second <= seconds; ++second) {
        while (wall.elapsed() < second * 1000) {
            runFor(int(std::min<qint64>(100, second * 1000 - wall.elapsed())));
            const qint64 unsent = web.unsentBytes();
            mostUnsent = std::max(mostUnsent, unsent);
            if (unsent >= hp::WebHandpad::MaxBehindBytes && std::isinf(boundAt))
                boundAt = hp::bench::realtimeMs();
        }
        rss.push_back(residentBytes());
        const qint64 kernel = kernelQueueTo(handpad.port(), stalledPort);
        mostKernel = std::max(mostKernel, kernel);
        const double cpuNow = hp::bench::processCpuSeconds() - (writer.cpuSeconds() - writerCpu0);
        perSecond += QByteArray::number(double(wall.nsecsElapsed()) / 1e9, 'f', 3) + ' '
                + QByteArray::number(100.0 * (cpuNow - cpuMark), 'f', 2) + ' '
                + QByteArray::number(double(rss.back()) / 1048576.0, 'f', 2) + ' '
                + QByteArray::number(web.unsentBytes()) + ' ' + QByteArray::number(kernel) + '\n';
        cpuMark = cpuNow;
    }
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double writerCpu = writer.cpuSeconds() - writerCpu0;
    const double cpu = hp::bench::processCpuSeconds() - cpu0 - writerCpu;
    writer.stop();
    const qint64 framesIn = handpad.connection().framesReceived();

    runFor(CatchUpMs);
    const int stillAdmitted = web.pageCount();
    const qint64 unsentAtEnd = web.unsentBytes();
    pages.closeWriteChannel();
    waitUntil([&] { return pages.state() == QProcess::NotRunning; }, 30000);
    if (!dataFile.isEmpty()) {
        QFile data(dataFile);
        if (data.open(QIODevice::WriteOnly))
            data.write(perSecond);
    }

    std::vector<std::vector<Received>> got(Clients);
    QFile file(received);
    if (pages.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the pages' process told nothing (exit %d)\n", pages.exitCode());
        return false;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 3 && f[0].toInt() < Clients)
            got[std::size_t(f[0].toInt())].push_back({f[1].toInt(), f[2].toDouble()});
    }

    const std::vector<double> &writtenAt = writer.writtenAt();
    std::vector<Lag> lags;
    std::vector<double> all;
    double worst = 0, worstLater = 0;
    int fewest = std::numeric_limits<int>::max();
    for (const auto &g : got) {
        lags.push_back(lagOf(g, writtenAt, start, boundAt));
        worst = std::max(worst, lags.back().worst);
        worstLater = std::max(worstLater, lags.back().worstLater);
        fewest = std::min(fewest, lags.back().received);
        all.insert(all.end(), lags.back().all.begin(), lags.back().all.end());
    }
    std::sort(lags.begin(), lags.end(), [](const Lag &a, const Lag &b) { return a.worst < b.worst; });

    using hp::bench::percentile;
    const double percent = 100.0 * cpu / elapsed;
    const double rssFrom = double(rss[RssFromSecond - 1]) / 1048576.0;
    const double rssEnd = double(rss.back()) / 1048576.0;
    const auto [rssMin, rssMax] = std::minmax_element(rss.begin(), rss.end());
    const double growth = rssEnd - rssFrom;
    // A page is sent nothing more once MaxBehindBytes wait for it: what it holds stays under that
    // and one state. After the catch-up the others have drained, so the end figure is the
    // stalled page's alone.
    const qint64 pageBound = hp::WebHandpad::MaxBehindBytes + hp::WebHandpad::MaxMessageBytes;
    const qint64 unsentBound = (Clients + 1) * pageBound;
    say(tag, "pages: %d admitted (%d WebSocket clients in a second process, 1 raw client that "
                "stopped reading after its welcome), %d still admitted %d ms after the flood\n",
                admitted, Clients, stillAdmitted, CatchUpMs);
    const auto inWindow = std::count_if(writtenAt.begin(), writtenAt.end(), [&](double at) {
        return at >= start && at <= start + elapsed * 1000;
    });
    say(tag, "flood: %d s with no page, then %.1f s measured with the pages: %lld numbered status "
                "screens written in it (%.1f a second, the line allows %.1f); %zu written in all "
                "(+1 before), %lld decoded by Handpad\n",
                BaselineSeconds, elapsed, static_cast<long long>(inWindow),
                double(inWindow) / elapsed, hp::bench::LineBytesPerSecond / hp::sim::StatusFrameLength,
                writtenAt.size(), static_cast<long long>(framesIn));
    say(tag, "each client: new states received, fewest %d; behind (a screen written -> a state "
                "reflecting it received), all clients: median %.2f ms, p99 %.2f ms\n",
                fewest, percentile(all, 0.5), percentile(all, 0.99));
    say(tag, "worst behind per client: best client %.1f ms, median client %.1f ms, worst "
                "client %.1f ms\n",
                lags.front().worst, lags[lags.size() / 2].worst, lags.back().worst);
    say(tag, "stalled page: the kernel held at most %lld bytes unsent to it (its send buffer "
                "grows to tcp_wmem's %s); Handpad's own unsent bytes reached the bound %s; most "
                "unsent (all pages) %lld bytes, %lld at the end; resident %.1f MB at %d s, %.1f MB at the end (min %.1f, "
                "max %.1f)\n",
                static_cast<long long>(mostKernel), qPrintable(tcpWmemMax()),
                std::isinf(boundAt) ? "never"
                                    : qPrintable(QStringLiteral("%1 s into the flood")
                                                         .arg((boundAt - start) / 1000, 0, 'f', 1)),
                static_cast<long long>(mostUnsent), static_cast<long long>(unsentAtEnd), rssFrom,
                RssFromSecond, rssEnd, double(*rssMin) / 1048576.0, double(*rssMax) / 1048576.0);
    say(tag, "Handpad's process: %.3f s CPU in %.1f s, less the line writer's %.3f s; before the "
                "pages came (served, none connected) %.2f %% of one core; the pages' process %.3f s\n",
                cpu, elapsed, writerCpu, baselinePercent, hp::bench::cpuSeconds(RUSAGE_CHILDREN));

    const bool keptUp = worst <= MaxBehindMs && admitted == Clients + 1;
    const bool cpuMet = percent < MaxCpuPercent;
    const bool flat = growth <= MaxRssGrowthMB && mostUnsent <= unsentBound && unsentAtEnd <= pageBound;
    // The stalled page may never reach Handpad's own bound (states go out at most 30 a second,
    // and the kernel takes megabytes first): it was stalled all along, so the whole flood counts.
    const bool neverBound = std::isinf(boundAt);
    const double slowedBy = neverBound ? worst : worstLater;
    const bool noneSlowed = slowedBy <= MaxBehindMs;
    say(tag, "target: each of %d pages at most 1 s behind: worst %.1f ms, %s\n", Clients, worst,
                hp::bench::verdict(keptUp));
    say(tag, "target: Handpad's process under 6 %% of one core with %d pages: %.2f %%, %s\n",
                Clients + 1, percent, hp::bench::verdict(cpuMet));
    say(tag, "target: a page that stops reading holds no growing memory (resident growth from "
                "%d s under %.0f MB; unsent to it at most %lld bytes, to all at most %lld): %+.1f "
                "MB, %lld bytes to it, %lld to all at most, %s\n",
                RssFromSecond, MaxRssGrowthMB, static_cast<long long>(pageBound),
                static_cast<long long>(unsentBound), growth, static_cast<long long>(unsentAtEnd),
                static_cast<long long>(mostUnsent), hp::bench::verdict(flat));
    say(tag, "target: a page that stops reading slows no other (worst behind %s, at most 1 s): "
                "%.1f ms, %s\n",
                neverBound ? "while it was stalled: all the flood, as it never reached Handpad's bound"
                           : "after it hit its bound",
                slowedBy, hp::bench::verdict(noneSlowed));
    return keptUp && cpuMet && flat && noneSlowed;
}

} // namespace

int main(int argc, char *argv[])
{
    hp::bench::useOffscreenUnlessSet();
    hp::bench::ScratchSettings scratch;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Twenty pages and one that stops reading, at the full line rate."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of the flood (default 30)."),
                                           QStringLiteral("N"), QStringLiteral("30"));
    const QCommandLineOption dataOption(
            QStringLiteral("data"),
            QStringLiteral("Write one line a second (s, CPU %, resident MB, unsent bytes, the stalled page's bytes "
                           "in the kernel) to FILE (the window's run to FILE-window)."),
            QStringLiteral("FILE"));
    const QCommandLineOption pagesOption(QStringLiteral("pages"), QStringLiteral("(internal)"),
                                         QStringLiteral("PORT"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("(internal)"),
                                       QStringLiteral("FILE"));
    const QCommandLineOption faceOption(
            QStringLiteral("face"),
            QStringLiteral("core (the web face alone, as the headless service), window (with the "
                           "window, offscreen) or both (default), one after the other."),
            QStringLiteral("FACE"), QStringLiteral("both"));
    parser.addOptions({secondsOption, dataOption, faceOption, pagesOption, outOption});
    parser.process(app);
    if (parser.isSet(pagesOption))
        return runPages(quint16(parser.value(pagesOption).toUInt()), Code, parser.value(outOption));
    const int seconds = std::max(RssFromSecond + 1, parser.value(secondsOption).toInt());
    const QString face = parser.value(faceOption);
    hp::bench::printMachine();
    bool met = true;
    for (const bool window : {false, true}) {
        if (face != QLatin1String("both") && face != QLatin1String(window ? "window" : "core"))
            continue;
        QString data = parser.value(dataOption);
        if (window && !data.isEmpty())
            data += QStringLiteral("-window");
        met = runFace(window, seconds, data) && met;
    }
    return met ? 0 : 1;
}

