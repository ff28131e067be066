// The web handpad under attack: how much memory (resident set) does Handpad's process gain while
// a hostile client on the loopback address floods it with pipelined requests it never reads,
// sends one endless header line, or holds idle connections? The attacker is this program run
// again in its own process, so its own buffers do not count. Each line also says whether the
// page was still served during the attack.
// Bound: what the connection guard allows one attacker, under 8 MB.
#include "benchsupport.h"

#include "web/connectionguard.h"
#include "web/webhandpad.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the guard's bounds allow one attacker at most, with room: 16 waiting connections of two
// addresses, each 8 KB read ahead and 256 KB unsent.
constexpr int MaxGainMB = 8;

// VmRSS now, or VmHWM: the peak since the last resetPeak().
qint64 residentBytes(const QByteArray &field = "VmRSS")
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// So that a peak between two samples is seen too (Linux 4.0 and later).
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A plain blocking socket to 127.0.0.1:port from the loopback address from; -1 on failure.
int connectFrom(const char *from, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &a.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes what the server takes within the time, never reading; false when it went away.
bool writeFor(int fd, const QByteArray &bytes, int ms)
{
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    qsizetype at = 0;
    QElapsedTimer t;
    t.start();
    while (at < bytes.size() && t.elapsed() < ms) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 100) > 0) {
            if (p.revents & (POLLERR | POLLHUP))
                return false;
            const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n < 0 && errno != EAGAIN)
                return false;
            at += std::max<ssize_t>(n, 0);
        }
    }
    return true;
}

// The attacker's side; runs until killed.
int attack(const QString &name, quint16 port)
{
    if (name == QLatin1String("flood")) {
        const QByteArray one = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
        writeFor(connectFrom("127.0.0.2", port), one.repeated(40000), 60000);
    } else if (name == QLatin1String("header")) {
        QByteArray head = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: ";
        head += QByteArray(64 << 20, 'a');
        writeFor(connectFrom("127.0.0.2", port), head, 60000);
    } else if (name == QLatin1String("idle")) {
        std::vector<int> held;
        for (int i = 0; i < 1050; ++i)
            held.push_back(connectFrom(i % 2 ? "127.0.0.2" : "127.0.0.3", port));
    }
    ::pause();
    return 0;
}

struct Figures {
    qint64 gain = 0;         // peak resident set above the start
    int mostConnections = 0;
    qint64 mostBuffered = 0; // read ahead and unsent, all connections, sampled every 20 ms
    double heldUntil = 0; // s: the last sample with a connection held
    int stillHeld = 0;
    bool pageServed = false;
};

// The real page, from the address a browser on this machine uses, during the attack.
bool pageLoads(quint16 port)
{
    QTcpSocket page;
    page.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!page.waitForConnected(2000))
        return false;
    page.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (!got.contains("</html>") && t.elapsed() < 3000) {
        QCoreApplication::processEvents();
        page.waitForReadyRead(10);
        got += page.readAll();
    }
    return got.startsWith("HTTP/1.1 200") && got.contains("</html>");
}

Figures underAttack(hp::WebHandpad &web, const QString &name, int seconds)
{
    Figures f;
    const hp::ConnectionGuard &guard = *web.guard();
    resetPeak();
    const qint64 before = residentBytes();
    QProcess attacker;
    attacker.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--attack"), name, QStringLiteral("--port"),
                    QString::number(web.address().port)});
    attacker.waitForStarted();
    QElapsedTimer t;
    t.start();
    bool asked = false;
    while (t.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        f.gain = std::max({f.gain, residentBytes() - before, residentBytes("VmHWM") - before});
        f.mostConnections = std::max(f.mostConnections, guard.connectionCount());
        f.mostBuffered = std::max(f.mostBuffered, guard.bufferedBytes());
        if (guard.connectionCount() > 0)
            f.heldUntil = double(t.elapsed()) / 1000;
        if (!asked && t.elapsed() > 1000) {
            asked = true;
            f.pageServed = pageLoads(web.address().port);
        }
    }
    f.stillHeld = guard.connectionCount();
    attacker.kill();
    attacker.waitForFinished();
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption attackOption(QStringLiteral("attack"), QStringLiteral("(internal)"),
                                          QStringLiteral("NAME"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("(internal)"),
                                        QStringLiteral("PORT"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of each attack (default 13)."),
                                           QStringLiteral("N"), QStringLiteral("13"));
    parser.addOptions({attackOption, portOption, secondsOption});
    parser.process(app);
    if (parser.isSet(attackOption))
        return attack(parser.value(attackOption), quint16(parser.value(portOption).toUInt()));

    hp::bench::printMachine();
    hp::WebHandpad web(QStringLiteral("482913"));
    QString error;
    if (!web.start({QHostAddress(QHostAddress::LocalHost), 0, {}}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The page served once, so that what is built for it at first is not counted.
    pageLoads(web.address().port);
    const int seconds = parser.value(secondsOption).toInt();
    const struct {
        const char *name;
        const char *what;
    } attacks[] = {
        {"flood", "40,000 pipelined GETs (1.5 MB), answers never read"},
        {"header", "one endless header line (64 MB offered)"},
        {"idle", "1,050 idle connections from 127.0.0.2 and .3"},
    };
    std::printf("time limit per request %d ms, bounds: %d connections, %d waiting per address, "
                "%lld B read ahead, %lld B unsent\n",
                hp::ConnectionGuard::RequestTimeoutMs, hp::ConnectionGuard::MaxConnections,
                hp::ConnectionGuard::MaxWaitingPerAddress, hp::ConnectionGuard::MaxHeadBytes,
                hp::ConnectionGuard::MaxUnsentBytes);
    for (const auto &a : attacks) {
        const Figures f = underAttack(web, QString::fromLatin1(a.name), seconds);
        const QString dropped = f.stillHeld ? QStringLiteral("%1 still held after %2 s").arg(f.stillHeld).arg(seconds)
                                            : QStringLiteral("all dropped by %1 s").arg(f.heldUntil + 0.02, 0, 'f', 2);
        std::printf("%s: %s: resident set +%.1f MB at most; connections held at most %d (%s); "
                    "buffered at most %.1f KB; page served during it: %s\n",
                    a.name, a.what, double(f.gain) / (1 << 20), f.mostConnections,
                    qPrintable(dropped), double(f.mostBuffered) / 1024, f.pageServed ? "yes" : "NO");
        std::printf("target: %s: resident memory gained under %d MB, the page still served: "
                    "+%.1f MB, %s, %s\n",
                    a.name, MaxGainMB, double(f.gain) / (1 << 20), f.pageServed ? "served" : "NOT served",
                    f.gain < qint64(MaxGainMB) << 20 && f.pageServed ? "met" : "NOT MET");
    }
    return 0;
}
