// handpad-headless as the service runs at the mount, measured from outside its process:
//  1. start -> the first page served: exec to an HTTP 200 for GET /, polled on a raw socket
//     about every millisecond; median and max of N starts.
//  2. resident memory beside the window's: both programs on the simulated mount, both serving,
//     each with one admitted page, settled; VmRSS of each.
//  3. status screens at the line rate on a pseudo-terminal with 5 admitted pages: every frame
//     written is in the service's trace (counted after a clean SIGTERM), and its CPU
//     (/proc/PID/stat) over the flood; median of several runs.
//  4. stop: SIGTERM -> the process ended, serving one admitted page that answers the goodbye,
//     or one that never answers it (a phone gone out of reach); median and max of N.
// Targets: start median under 200 ms; headless resident memory under 24 MiB (the window's
// beside it); no frame lost
// and under 5 % of one core; the stop under 3 s, whatever the pages do.
#include "benchsupport.h"

#include "link/pty.h"
#include "support/frames.h"
#include "support/freeport.h"
#include "support/residentmemory.h"
#include "support/wait.h"
#include "web/rawclient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The one code behind each admission here: serveArguments hands it to the program, and both Page
// and the raw client in stopOnce send it back in their hello.
const QString Code = QStringLiteral("7731904526");
constexpr double MaxStartMs = 200;
constexpr double MaxCpuPercent = 5;
constexpr int Pages = 5;
// Printed as whole seconds through SettleMs / 1000, so keep it a multiple of 1000.
constexpr int SettleMs = 5000;
// LineWriter derives its pace from this. It must equal the length of the frames testframes::status
// builds, or the bytes per second drift from the line rate.
constexpr int StatusFrameBytes = 100;
constexpr double MaxStopMs = 3000;

#ifndef HANDPAD_HEADLESS_PATH
// A bare name, which QProcess looks up on PATH when the build defines no location.
#define HANDPAD_HEADLESS_PATH "handpad-headless"
#endif
#ifndef HANDPAD_WINDOW_PATH
#define HANDPAD_WINDOW_PATH "handpad"
#endif

// What the service is given: nothing of the caller's environment, a home of its own.
QProcessEnvironment scratchEnvironment(const QString &home, bool offscreen = false)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home);
    // With the caller's environment gone there is no display to find, so a widgets program has to
    // be told its platform.
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Returned by value, so callers can append further options with << for one start.
QStringList serveArguments(quint16 port)
{
    return {QStringLiteral("--serve"), QStringLiteral("127.0.0.1:%1").arg(port),
            QStringLiteral("--serve-code"), Code};
}

// Asks with SIGTERM and kills after 5 s. A killed process reports CrashExit, so callers that check
// exitStatus() afterwards see a forced end as an unclean one. The wait blocks without running this
// process's event loop, so no Page reads or answers meanwhile. Does nothing when the process has
// already ended.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// One raw GET / on 127.0.0.1:port: its status, 0 when nothing listens, -1 when no answer came
// within timeoutMs.
int getPage(quint16 port, int timeoutMs)
{
    // Close-on-exec keeps this descriptor out of the programs QProcess starts.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On loopback a port without a listener refuses at once, so 0 comes back quickly and the
    // caller can simply try again.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        return 0;
    }
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
            + "\r\nConnection: close\r\n\r\n";
    // Without MSG_NOSIGNAL a peer that has already closed would end the whole benchmark with
    // SIGPIPE. A short send counts as no page served.
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
        ::close(fd);
        return 0;
    }
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    // Only the status line matters, so reading stops at the first line end. The time limit covers
    // the whole answer: poll is given what remains of it, not a fresh timeoutMs for every piece.
    while (!answer.contains("\r\n") && waited.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(timeoutMs - waited.elapsed())) <= 0)
            break;
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        answer.append(buffer, int(n));
    }
    ::close(fd);
    // Silence until the limit gives -1. A connection closed early, or an answer that is not
    // HTTP/1.1, gives 0 like a port with no listener.
    if (!answer.startsWith("HTTP/1.1 "))
        return answer.isEmpty() && waited.elapsed() >= timeoutMs ? -1 : 0;
    // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 200 OK" yields "200" here. Text that is no
    // number becomes 0.
    return answer.mid(9, 3).toInt();
}

// The event loop for ms, on a precise timer (a coarse one may end 5 % early).
void runFor(int ms)
{
    // A nested loop rather than a sleep: the pages' sockets and the process output handlers live
    // on this thread and must keep running during the wait.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Needs at least one value. Callers either run at least once or test for an empty list first.
double median(const std::vector<double> &values)
{
    return hp::bench::percentile(values, 0.5);
}

// ---- 1. start to the first page served ----

bool startToPage(const QString &headless, int runs)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        // A new home for each start, so nothing an earlier start wrote there can change the time
        // of the next.
        QTemporaryDir home;
        const quint16 port = freePort();
        QProcess service;
        service.setProcessEnvironment(scratchEnvironment(home.path()));
        // Merged, so that readAll() in the failure message below also holds what went to stderr.
        service.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        // Started before start(), so creating the process and loading its libraries count towards
        // the figure.
        clock.start();
        service.start(headless, serveArguments(port));
        int status = 0;
        while (status != 200 && clock.elapsed() < 10000 && service.state() != QProcess::NotRunning) {
            status = getPage(port, 5000);
            // A refused connection returns at once. Without the pause this loop would spin and
            // take CPU from the very start it is timing. The price is up to about a millisecond
            // added to the result.
            if (status != 200)
                ::usleep(1000);
        }
        // Read before stop(), so that the shutdown is not part of the start time.
        const double took = double(clock.nsecsElapsed()) / 1e6;
        stop(service);
        // One start without a page gives up the whole figure: no median is printed and the target
        // counts as missed.
        if (status != 200) {
            std::fprintf(stderr, "start %d: no page served (status %d): %s\n", run + 1, status,
                         service.readAll().constData());
            return false;
        }
        // Reported only. The page was served, so the time still counts.
        if (service.exitStatus() != QProcess::NormalExit || service.exitCode() != 0)
            std::fprintf(stderr, "start %d: the service did not end cleanly (exit %d)\n", run + 1,
                         service.exitCode());
        ms.push_back(took);
    }
    // The median decides the target below; the extremes are printed to show the spread.
    const double med = median(ms), most = *std::max_element(ms.begin(), ms.end());
    std::printf("start -> first page served (GET / answered 200), %d starts: median %.1f ms, "
                "min %.1f ms, max %.1f ms; load average %s\n",
                runs, med, *std::min_element(ms.begin(), ms.end()), most,
                qPrintable(hp::bench::loadAverage()));
    std::printf("target: start to the first page served, median under %.0f ms: %.1f ms, %s\n",
                MaxStartMs, med, hp::bench::verdict(med < MaxStartMs));
    return med < MaxStartMs;
}

// ---- pages ----

// A page admitted with the code, reading every state it is sent.
class Page
{
public:
    // Call it once per Page, since each call connects the handlers again. They are connected
    // before open(), so neither the connection nor the first message can be missed. The hello goes
    // out once the socket is connected, and the result is true when the welcome arrives within 10
    // s. The handlers go on counting after the return, whenever the event loop runs.
    bool admit(quint16 port)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            ++m_messages;
            // A plain text search, quotes included, with no JSON parsing of the many states that
            // arrive during the flood.
            if (text.contains(QLatin1String("\"welcome\"")))
                m_welcomed = true;
        });
        QObject::connect(&m_socket, &QWebSocket::connected, [this] {
            const QJsonObject hello{{"type", "hello"}, {"code", Code}};
            m_socket.sendTextMessage(
                    QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
        });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
        return waitUntil([this] { return m_welcomed; }, 10000);
    }
    bool admitted() const
    {
        // m_welcomed is never reset, so the socket's state is what shows that a page was dropped
        // later on.
        return m_welcomed && m_socket.state() == QAbstractSocket::ConnectedState;
    }
    // Counts every text message since the connection, the welcome included. For the count over a
    // period, subtract an earlier reading, as floodOnce does.
    long long messages() const { return m_messages; }

private:
    QWebSocket m_socket;
    bool m_welcomed = false;
    long long m_messages = 0;
};

bool serving(quint16 port, QProcess &process)
{
    // The wait ends on a 200 or on the end of the process, whichever comes first. The state is
    // therefore tested once more afterwards, so that a program that died is not taken for one that
    // serves.
    return waitUntil([&] {
        return process.state() == QProcess::NotRunning || getPage(port, 2000) == 200;
    }, 15000) && process.state() != QProcess::NotRunning;
}

qint64 residentKiB(qint64 pid)
{
    const long long bytes = residentBytes(pid);
    // A negative result is passed on as -1, because the integer division would turn -1 into 0.
    return bytes < 0 ? -1 : bytes / 1024;
}

// ---- 2. resident memory beside the window's ----

bool memoryBeside(const QString &headless, const QString &window)
{
    // Used twice: as the --port argument of both programs and as the text looked for in the
    // service's log.
    const QString simulated = QStringLiteral("Simulated mount");
    QTemporaryDir headlessHome, windowHome;
    const quint16 headlessPort = freePort(), windowPort = freePort();
    QProcess service, form;
    service.setProcessEnvironment(scratchEnvironment(headlessHome.path()));
    form.setProcessEnvironment(scratchEnvironment(windowHome.path(), true));
    service.setProcessChannelMode(QProcess::MergedChannels);
    form.setProcessChannelMode(QProcess::MergedChannels);
    service.start(headless, serveArguments(headlessPort) << QStringLiteral("--port") << simulated);
    form.start(window, serveArguments(windowPort) << QStringLiteral("--port") << simulated);
    Page headlessPage, windowPage;
    // Tested from top to bottom, stopping at the first failure, so a program that does not serve
    // costs no further waits for pages. nullptr means both programs serve and each has its page.
    const char *missing = !serving(headlessPort, service) ? "the service does not serve"
            : !serving(windowPort, form)                  ? "the window does not serve"
            : !headlessPage.admit(headlessPort)           ? "the service's page was not admitted"
            : !windowPage.admit(windowPort)               ? "the window's page was not admitted"
                                                          : nullptr;
    const bool up = !missing;
    if (up)
        runFor(SettleMs);
    // Asked again after the settling time: a program that lost its page in between would be
    // measured under a lighter load than the other.
    const bool stillUp = up && headlessPage.admitted() && windowPage.admitted();
    // Both figures are taken while the programs still run; after stop() there is no process left
    // to read.
    const qint64 headlessKiB = residentKiB(service.processId());
    const qint64 windowKiB = residentKiB(form.processId());
    const long long headlessMessages = headlessPage.messages(), windowMessages = windowPage.messages();
    stop(service);
    stop(form);
    // Read after the stop, so it holds the whole log, both for the error text and for the check
    // that the port opened.
    const QByteArray serviceLog = service.readAll();
    if (!stillUp || headlessKiB <= 0 || windowKiB <= 0) {
        std::fprintf(stderr, "memory: the programs did not both serve an admitted page (%s)\n%s%s",
                     missing ? missing : stillUp ? "no VmRSS" : "a page was dropped",
                     serviceLog.constData(),
                     form.readAll().constData());
        std::printf("target: headless resident memory under 24 MiB: no figure, NOT MET\n");
        return false;
    }
    // Part of the target: a service that never opened its port would have been measured without
    // the mount's traffic and could pass too easily.
    const bool opened = serviceLog.contains("port " + simulated.toUtf8() + " open");
    const double ratio = double(headlessKiB) / double(windowKiB);
    std::printf("resident memory (VmRSS) after %d s on the simulated mount, serving, one admitted "
                "page each: handpad-headless %.1f MiB, handpad (window, offscreen) %.1f MiB, "
                "ratio %.2f; pages' messages %lld and %lld; the service logged the port open: %s; "
                "load average %s\n",
                SettleMs / 1000, double(headlessKiB) / 1024, double(windowKiB) / 1024, ratio,
                headlessMessages, windowMessages, opened ? "yes" : "no",
                qPrintable(hp::bench::loadAverage()));
    // Its own figure, not a share of the window's: a lighter window must not loosen it.
    const bool met = headlessKiB < 24 * 1024 && opened;
    std::printf("target: headless resident memory under 24 MiB: %.1f MiB, %s\n",
                double(headlessKiB) / 1024, hp::bench::verdict(met));
    return met;
}

// ---- 3. the flood with five pages ----

// Status screens on the master at the line rate (one every 100 / 23,040 s) until stopped; the
// second line moves, so every screen is a change the pages are to hear of.
class LineWriter
{
public:
    // The descriptor is borrowed, not closed here, and must stay open until stop() has returned.
    // The thread starts in the constructor's body, when all the members it uses are initialised.
    explicit LineWriter(int fd) : m_fd(fd)
    {
        m_thread = std::thread([this] { run(); });
    }
    // Destroying a std::thread that is still joinable ends the program, so each way out of
    // floodOnce has to pass through the join.
    ~LineWriter() { stop(); }
    // May be called twice, as by floodOnce and then the destructor. The flag is looked at between
    // frames only, so a frame under way is written to its end first. After the return written() no
    // longer changes.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int written() const { return m_written; }
    bool failed() const { return m_failed; }

private:
    void run()
    {
        // 1e9 * 100 / 23,040 is about 4,340,278 ns, or 230.4 frames a second.
        const double periodNs = 1e9 * StatusFrameBytes / hp::bench::LineBytesPerSecond;
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        for (int n = 0; !m_stop; ++n) {
            // Each due time is computed from the start and n, not from the previous frame, so late
            // wake-ups and rounding do not add up. After a hold-up the times already past make the
            // sleep return at once, and the frames follow without a pause until the schedule is
            // met again.
            const auto due = std::int64_t(start.tv_nsec) + std::int64_t(std::llround(periodNs * n));
            // Whole seconds are carried over because tv_nsec has to stay below 1e9. With
            // start.tv_nsec at 500,000,000 and n = 1000, due is 4,840,277,778: 4 s are added to
            // tv_sec and 840,277,778 ns remain.
            timespec at{start.tv_sec + time_t(due / 1000000000), long(due % 1000000000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
            // The counter in the first line makes each frame differ from the one before. For n =
            // 125 the second line reads RA 05h02m05s, and the last argument is 125 / 50 % 5 = 2.
            const QByteArray frame = testframes::status(
                    QStringLiteral("Tracking  #%1").arg(n, 6, 10, QLatin1Char('0')),
                    QStringLiteral("RA  05h%1m%2s DEC +22d00m52s")
                            .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(n % 60, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Tracking: sidereal"), 3, 1, 0, 0, n / 50 % 5);
            qsizetype done = 0;
            // write() may take only part of a frame. done keeps the place, so the rest follows
            // without a gap or a repeat.
            while (done < frame.size()) {
                const ssize_t w = ::write(m_fd, frame.constData() + done, size_t(frame.size() - done));
                if (w > 0) {
                    done += w;
                } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
                    // Any other error ends the thread, and floodOnce then discards the run instead
                    // of reporting lost frames.
                    m_failed = true;
                    return;
                } else {
                    pollfd p{m_fd, POLLOUT, 0}; // the service is behind: the line waits, as a cable would
                    ::poll(&p, 1, 100);
                }
            }
            // Set only after the last byte of the frame, so a frame cut short by an error is not
            // counted as written.
            m_written = n + 1;
        }
    }

    int m_fd;
    // Atomic, like the two below, because the thread and its owner both use them without a lock.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_written{0};
    std::thread m_thread;
};

// User + system CPU seconds of a process, from /proc/PID/stat (fields 14 and 15, in ticks).
double processCpu(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The name in parentheses may hold spaces: count from after its closing parenthesis.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // stime is at index 12, so at least 13 entries are needed.
    if (fields.size() < 13)
        return -1;
    // fields[0] is the state (field 3), so utime (14) is fields[11] and stime (15) fields[12].
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Returns -1 when the trace cannot be opened. That never equals a count of written frames, so such
// a run is not taken for lossless.
long long framesInTrace(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long long in = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        // "yyyy-MM-dd HH:mm:ss.zzz in  FA 52 41 ..."
        if (line.mid(24, 4) == "in  ")
            ++in;
    }
    return in;
}

// The figures count only when ran is true. It is set last, after a clean end of the service, and
// floodWithPages skips the run otherwise.
struct FloodRun {
    bool ran = false;
    int written = 0;
    long long traced = 0;
    double seconds = 0;
    double cpu = 0;
    double percent = 0;
    long long messages = 0; // states the pages received during the flood, all five
    bool pagesStayed = false;
};

FloodRun floodOnce(const QString &headless, int seconds)
{
    FloodRun out;
    hp::PtyPair pty;
    if (!pty.open()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", qPrintable(pty.errorString()));
        return out;
    }
    QTemporaryDir home;
    const QString trace = home.filePath(QStringLiteral("line.trace"));
    const quint16 port = freePort();
    QProcess service;
    service.setProcessEnvironment(scratchEnvironment(home.path()));
    QByteArray log;
    // Connected before the start, so no early log line is missed; the wait below depends on
    // finding the port's opening in it.
    QObject::connect(&service, &QProcess::readyReadStandardError,
                     [&] { log += service.readAllStandardError(); });
    service.start(headless, serveArguments(port) << QStringLiteral("--port") << pty.slavePath()
                                                 << QStringLiteral("--trace") << trace);
    // The flood may start only once the service has the line open and serves. The end of the
    // process also ends the first wait, and serving() then returns false.
    if (!waitUntil([&] { return log.contains(" open\n") || service.state() == QProcess::NotRunning; },
                   10000)
        || !serving(port, service)) {
        std::fprintf(stderr, "the service did not open %s and serve: %s\n",
                     qPrintable(pty.slavePath()), log.constData());
        stop(service);
        return out;
    }
    // Held by pointer because a Page cannot be moved: its socket is a QObject and its handlers
    // keep the address of the page.
    std::vector<std::unique_ptr<Page>> pages;
    for (int i = 0; i < Pages; ++i) {
        pages.push_back(std::make_unique<Page>());
        if (!pages.back()->admit(port)) {
            std::fprintf(stderr, "page %d was not admitted\n", i + 1);
            stop(service);
            return out;
        }
    }
    // Lets the welcomes and the first states arrive, so that they fall into the baseline and not
    // into the flood's count.
    runFor(500);
    long long messages0 = 0;
    for (const auto &p : pages)
        messages0 += p->messages();

    // Taken after the start-up and the admissions, so only the flood's CPU is charged.
    const double cpu0 = processCpu(service.processId());
    QElapsedTimer wall;
    wall.start();
    // Writes from its own thread while this one runs the event loop for the pages. The pages'
    // reading costs CPU in this process, not in the service's figure.
    LineWriter writer(pty.masterFd());
    runFor(seconds * 1000);
    // The writer is joined first, so time, CPU and frame count below all include its last frame.
    writer.stop();
    out.seconds = double(wall.nsecsElapsed()) / 1e9;
    // The kernel counts in ticks, commonly 100 a second. One tick is then 10 ms, or 0.05 % of one
    // core over a 20 s flood.
    out.cpu = processCpu(service.processId()) - cpu0;
    out.written = writer.written();
    // What is still on its way in, and the states that follow it.
    runFor(500);
    out.pagesStayed = true;
    for (const auto &p : pages) {
        out.messages += p->messages();
        out.pagesStayed = out.pagesStayed && p->admitted();
    }
    out.messages -= messages0;
    stop(service);
    // The trace is trusted only after a clean end. A service that was killed may leave its last
    // lines unwritten, which would look like lost frames.
    if (service.exitStatus() != QProcess::NormalExit || service.exitCode() != 0 || writer.failed()) {
        std::fprintf(stderr, "the service did not end cleanly (exit %d)%s: %s\n", service.exitCode(),
                     writer.failed() ? ", the line could not be written" : "",
                     (log + service.readAllStandardError()).constData());
        return out;
    }
    out.traced = framesInTrace(trace);
    out.percent = 100.0 * out.cpu / out.seconds;
    out.ran = true;
    return out;
}

bool floodWithPages(const QString &headless, int seconds, int runs)
{
    std::vector<double> percents;
    bool noLoss = true;
    for (int run = 1; run <= runs; ++run) {
        const FloodRun r = floodOnce(headless, seconds);
        if (!r.ran) {
            std::printf("flood run %d: did not run\n", run);
            // A run that failed misses the target and adds no CPU figure, but the remaining runs
            // still take place.
            noLoss = false;
            continue;
        }
        const bool lossless = r.traced == r.written;
        // Loss is judged over all runs together, so one bad run is enough to miss the target. For
        // the CPU only the median counts, so one disturbed run does not decide it.
        noLoss = noLoss && lossless && r.pagesStayed;
        percents.push_back(r.percent);
        std::printf("flood run %d: %.1f s, %d status screens written (%.1f a second), %lld in the "
                    "trace%s; %d pages %s, %lld states to them (%.1f a second each); "
                    "handpad-headless %.2f s CPU = %.2f %% of one core; load average %s\n",
                    run, r.seconds, r.written, r.written / r.seconds, r.traced,
                    lossless ? "" : " (FRAMES LOST)", Pages,
                    r.pagesStayed ? "admitted throughout" : "NOT all admitted at the end",
                    r.messages, double(r.messages) / Pages / r.seconds, r.cpu, r.percent,
                    qPrintable(hp::bench::loadAverage()));
        std::fflush(stdout);
    }
    // With no completed run the figure becomes 100 %, which misses the CPU limit and keeps
    // median() from an empty list.
    const double med = percents.empty() ? 100 : median(percents);
    std::printf("target: the flood at the line rate with %d pages, no frame lost (every run): %s\n",
                Pages, hp::bench::verdict(noLoss));
    std::printf("target: the flood at the line rate with %d pages, handpad-headless under %.0f %% of "
                "one core (median of %d runs): %.2f %%, %s\n",
                Pages, MaxCpuPercent, runs, med, hp::bench::verdict(med < MaxCpuPercent));
    return noLoss && med < MaxCpuPercent;
}

// ---- 4. the stop ----

// SIGTERM to the end of the process, ms; -1 when it did not serve or end cleanly. deaf: the
// page never answers the goodbye, so the service waits for it as long as it waits.
double stopOnce(const QString &headless, bool deaf)
{
    QTemporaryDir home;
    const quint16 port = freePort();
    QProcess service;
    service.setProcessEnvironment(scratchEnvironment(home.path()));
    service.setProcessChannelMode(QProcess::MergedChannels);
    service.start(headless, serveArguments(port));
    Page page;
    RawClient silent;
    bool admitted = serving(port, service);
    if (admitted && deaf) {
        // Frames by hand: nothing answers the service's closing frame.
        admitted = silent.connectFrom(port);
        silent.socket->write(RawClient::upgradeRequest(port));
        // 101 is the HTTP answer that switches the connection to WebSocket; without it the hello
        // would reach no page socket.
        admitted = admitted && silent.status() == 101;
        silent.sendJson({{"type", "hello"}, {"code", Code}});
        silent.readUntil([](const QByteArray &r) { return r.contains("\"welcome\""); });
        // The received bytes decide, not the end of readUntil, so a wait that ran out counts as
        // not admitted.
        admitted = admitted && silent.received.contains("\"welcome\"");
    } else if (admitted) {
        admitted = page.admit(port);
    }
    if (!admitted) {
        stop(service);
        std::fprintf(stderr, "stop: no page admitted: %s\n", service.readAll().constData());
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    service.terminate();
    // The event loop must run here, because the Page's socket answers the service's closing frame
    // from this process. A blocking wait, as in stop(), would make the answering page as silent as
    // the deaf one. The 30 s are well beyond the target, so a slow stop is still measured rather
    // than cut off.
    const bool ended = waitUntil([&] { return service.state() == QProcess::NotRunning; }, 30000);
    const double took = double(clock.nsecsElapsed()) / 1e6;
    if (!ended || service.exitStatus() != QProcess::NormalExit || service.exitCode() != 0) {
        stop(service);
        std::fprintf(stderr, "stop: not ended cleanly: %s\n", service.readAll().constData());
        return -1;
    }
    return took;
}

bool stopTimes(const QString &headless, int runs)
{
    bool met = true;
    for (const bool deaf : {false, true}) {
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            const double took = stopOnce(headless, deaf);
            // A failed stop ends this kind of page and misses the target. Times already taken are
            // still printed, and the other kind is measured all the same.
            if (took < 0) {
                met = false;
                break;
            }
            ms.push_back(took);
        }
        const char *page = deaf ? "a page that never answers" : "a page that answers";
        if (ms.empty()) {
            std::printf("target: SIGTERM to the end with %s, under %.0f ms: no figure, NOT MET\n", page, MaxStopMs);
            continue;
        }
        const double med = median(ms), most = *std::max_element(ms.begin(), ms.end());
        std::printf("stop, SIGTERM -> ended, serving %s, %d stops: median %.1f ms, min %.1f ms, "
                    "max %.1f ms; load average %s\n",
                    page, int(ms.size()), med, *std::min_element(ms.begin(), ms.end()), most,
                    qPrintable(hp::bench::loadAverage()));
        std::printf("target: SIGTERM to the end with %s, every stop under %.0f ms: max %.1f ms, %s\n",
                    page, MaxStopMs, most, hp::bench::verdict(most < MaxStopMs));
        // The slowest stop decides, not the median: each one has to stay under the limit.
        met = met && most < MaxStopMs;
    }
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
            "handpad-headless: start to the first page, memory beside the window, the flood with five "
            "pages, the stop."));
    parser.addHelpOption();
    const QCommandLineOption startsOption(QStringLiteral("starts"),
                                          QStringLiteral("Starts timed (default 20)."),
                                          QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of each flood (default 20)."),
                                           QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Floods (default 5); the median CPU counts."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption headlessOption(QStringLiteral("headless"),
                                            QStringLiteral("The service's program."),
                                            QStringLiteral("PATH"),
                                            QStringLiteral(HANDPAD_HEADLESS_PATH));
    const QCommandLineOption windowOption(QStringLiteral("window"),
                                          QStringLiteral("The window's program."),
                                          QStringLiteral("PATH"), QStringLiteral(HANDPAD_WINDOW_PATH));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("start, memory, flood or stop (default all)."),
                                        QStringLiteral("FIGURE"));
    parser.addOptions({startsOption, secondsOption, runsOption, headlessOption, windowOption, onlyOption});
    parser.process(app);
    const QString headless = parser.value(headlessOption), window = parser.value(windowOption);
    const QString only = parser.value(onlyOption);
    hp::bench::printMachine();
    // Flushed between the figures, so that the buffered stdout keeps its place beside stderr when
    // both go to one file.
    std::fflush(stdout);
    bool met = true;
    // The measurement stands to the left of && met, here and below, so it runs even after an
    // earlier miss; the other way round it would be skipped. The lower bound of 1 also covers a
    // value that is no number, which toInt() turns into 0.
    if (only.isEmpty() || only == QLatin1String("start"))
        met = startToPage(headless, std::max(1, parser.value(startsOption).toInt())) && met;
    std::fflush(stdout);
    if (only.isEmpty() || only == QLatin1String("memory"))
        met = memoryBeside(headless, window) && met;
    std::fflush(stdout);
    if (only.isEmpty() || only == QLatin1String("flood"))
        met = floodWithPages(headless, std::max(1, parser.value(secondsOption).toInt()),
                             std::max(1, parser.value(runsOption).toInt()))
                && met;
    std::fflush(stdout);
    // Half the starts for each kind of page: the default 20 gives 10 stops with an answering page
    // and 10 with a silent one. With 1 the division gives 0, and the lower bound makes it one stop
    // each.
    if (only.isEmpty() || only == QLatin1String("stop"))
        met = stopTimes(headless, std::max(1, parser.value(startsOption).toInt() / 2)) && met;
    return met ? 0 : 1;
}
