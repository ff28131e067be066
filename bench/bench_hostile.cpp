// The web handpad under attack: how much memory (resident set) does Handpad's process gain while
// a hostile client on the loopback address floods it with pipelined requests it never reads,
// sends one endless header line, holds idle connections (from two addresses, or a crowd of
// twenty), asks for a missing page again and again on keep-alive connections, or keeps a page
// admitted with the code that never reads while other pages send megabyte files? The attacker
// is this program run again in its own process, so its own buffers do not count. Each line also
// says whether the owner's page was still served during the attack.
// Bounds: without the code, what the connection guard allows one attacker, under 8 MB; with it,
// what a megabyte list costs Handpad and its pages, under 32 MB.
#include "benchsupport.h"

#include "headless/headlesshandpad.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "web/webhandpad.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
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
// Pages with the code may cost more: a list of a megabyte as the file read, as the core's list
// and as a message to each page (the in-process check allows as much).
constexpr int MaxAdmittedGainMB = 32;

const QByteArray Code = "482913";
// The attackers' own addresses; the owner's page comes from 127.0.0.1.
const char *const BusyPages = "127.0.0.2";
const char *const SilentPage = "127.0.0.3";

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
// receiveBuffer: a client that never reads keeps little, so what is sent to it waits at Handpad.
int connectFrom(const char *from, quint16 port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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

// The attacker's pages: WebSocket frames written and read by hand over a plain socket, so that a
// page can stop reading at any point.
struct RawPage {
    int fd = -1;
    QByteArray out; // not yet taken by the kernel
    QByteArray in;  // the start of a frame not yet whole
    QByteArray message; // the fragments of a text message so far
    bool text = false;
};

// One masked frame, as a browser sends it.
QByteArray frame(char opcode, const QByteArray &payload)
{
    QByteArray f(1, opcode);
    const quint64 n = quint64(payload.size());
    if (n < 126) {
        f += char(0x80 | n);
    } else if (n < 0x10000) {
        f += char(0x80 | 126);
        f += char(n >> 8);
        f += char(n & 0xff);
    } else {
        f += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            f += char(n >> shift);
    }
    const char key[4] = {'\x3a', '\x5c', '\x17', '\x69'};
    f.append(key, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        f += char(payload[i] ^ key[i % 4]);
    return f;
}

QByteArray json(const QJsonObject &o)
{
    return frame(char(0x81), QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The socket's upgrade and the hello with the code, blocking; the answer's head is read, the
// rest is left to the page.
bool openPage(RawPage &page, const char *from, quint16 port, int receiveBuffer = 0)
{
    page.fd = connectFrom(from, port, receiveBuffer);
    if (page.fd < 0)
        return false;
    const QByteArray upgrade = "GET /socket HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
            + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (::write(page.fd, upgrade.constData(), size_t(upgrade.size())) != upgrade.size())
        return false;
    QByteArray head;
    char c;
    while (!head.endsWith("\r\n\r\n") && ::read(page.fd, &c, 1) == 1)
        head += c;
    if (!head.startsWith("HTTP/1.1 101"))
        return false;
    const QByteArray hello = json({{"type", "hello"}, {"code", QString::fromLatin1(Code)}});
    if (::write(page.fd, hello.constData(), size_t(hello.size())) != hello.size())
        return false;
    ::fcntl(page.fd, F_SETFL, O_NONBLOCK);
    return true;
}

// Writes what the kernel takes and reads what came; the whole text frames that came, or
// false when the server went away.
bool pump(RawPage &page, QList<QByteArray> *texts)
{
    while (!page.out.isEmpty()) {
        const ssize_t n = ::write(page.fd, page.out.constData(), size_t(page.out.size()));
        if (n <= 0)
            break;
        page.out.remove(0, n);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(page.fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN))
            return false;
        if (n < 0)
            break;
        page.in.append(buffer, n);
    }
    // The server's frames are unmasked; a long message comes in fragments.
    for (;;) {
        const QByteArray &b = page.in;
        if (b.size() < 2)
            break;
        quint64 length = quint8(b[1]) & 0x7f;
        int head = 2;
        if (length == 126) {
            if (b.size() < 4)
                break;
            length = quint64(quint8(b[2])) << 8 | quint8(b[3]);
            head = 4;
        } else if (length == 127) {
            if (b.size() < 10)
                break;
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = length << 8 | quint8(b[i]);
            head = 10;
        }
        if (quint64(b.size()) < head + length)
            break;
        const int opcode = quint8(b[0]) & 0x0f;
        const bool last = quint8(b[0]) & 0x80;
        if (opcode < 8) { // not a ping, pong or close
            if (opcode != 0) {
                page.message.clear();
                page.text = opcode == 1;
            }
            page.message += b.mid(head, qsizetype(length));
            if (last && page.text)
                texts->append(page.message);
            if (last)
                page.message.clear();
        }
        page.in.remove(0, head + qsizetype(length));
    }
    return true;
}

// A list of user objects of about size bytes, every name its own (and each list another).
QByteArray objectList(qint64 size, int list)
{
    QByteArray csv;
    const QByteArray prefix = "L" + QByteArray::number(list) + "Star";
    for (int i = 0; csv.size() < size - 64; ++i)
        csv += prefix + QByteArray::number(i) + ",Catalogue star,053517,-052328\n";
    return csv;
}

// Seconds since the attacker started, for its lines.
double since(const QElapsedTimer &clock)
{
    return double(clock.elapsed()) / 1000;
}

// Keep-alive connections that ask for a missing page every 5 s and read the answers; one line
// per connection as it goes: how long it lived and how many answers it had.
void askAgainAndAgain(quint16 port)
{
    constexpr int Addresses = 8, Each = 8;
    struct Asker {
        int fd = -1;
        QElapsedTimer since;
        int answers = 0;
        QByteArray tail;
    };
    std::vector<Asker> crowd(Addresses * Each);
    for (int i = 0; i < Each; ++i)
        for (int a = 0; a < Addresses; ++a) {
            Asker &c = crowd[size_t(i * Addresses + a)];
            c.fd = connectFrom(qPrintable(QStringLiteral("127.0.1.%1").arg(a + 1)), port);
            c.since.start();
            if (c.fd >= 0)
                ::fcntl(c.fd, F_SETFL, O_NONBLOCK);
        }
    const QByteArray ask = "GET /missing HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
    QElapsedTimer sinceAsked;
    for (;;) {
        const bool askNow = !sinceAsked.isValid() || sinceAsked.elapsed() >= 5000;
        if (askNow)
            sinceAsked.start();
        for (Asker &c : crowd) {
            if (c.fd < 0)
                continue;
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(c.fd, buffer, sizeof buffer)) > 0) {
                c.tail += QByteArray(buffer, n);
                c.answers += int(c.tail.count("HTTP/1.1 404"));
                c.tail = c.tail.right(16);
            }
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                std::printf("lived %lld answers %d\n", c.since.elapsed(), c.answers);
                std::fflush(stdout);
                ::close(c.fd);
                c.fd = -1;
            } else if (askNow) {
                (void)::write(c.fd, ask.constData(), size_t(ask.size()));
            }
        }
        ::usleep(20000);
    }
}

// A page admitted with the code that never reads, and two busy pages that do: they type a
// hundred field messages a second each and send a megabyte list in turn, as often as a page
// may (one file a page every 10 s).
void unreadPage(quint16 port)
{
    RawPage silent;
    if (!openPage(silent, SilentPage, port, 4096)) {
        std::fprintf(stderr, "the silent page was not let in\n");
        return;
    }
    struct Busy {
        RawPage page;
        QElapsedTimer lastFile; // its last file taken, or refused
        bool alive = true;
    };
    Busy busy[2];
    for (Busy &b : busy)
        if (!openPage(b.page, BusyPages, port)) {
            std::fprintf(stderr, "a busy page was not let in\n");
            return;
        }
    QElapsedTimer clock;
    clock.start();
    int turn = 0, lists = 0;
    QByteArray list; // the one announced
    qint64 seq = 0;
    enum { Idle, Announced, Sent } file = Idle;
    for (;;) {
        for (int i = 0; i < 2; ++i) {
            Busy &b = busy[i];
            if (!b.alive)
                continue;
            b.page.out += json({{"type", "field"}, {"id", "textBox1"}, {"text", QString::number(seq % 10)},
                                {"seq", ++seq}});
            QList<QByteArray> texts;
            if (!pump(b.page, &texts)) {
                std::printf("%.2f busy page %d dropped\n", since(clock), i);
                b.alive = false;
                continue;
            }
            for (const QByteArray &t : texts) {
                // A list of a megabyte is not parsed here: its type is all that counts.
                if (t.size() > 65536) {
                    if (file == Sent && t.contains("\"type\":\"objects\"")) {
                        std::printf("%.2f list %d taken\n", since(clock), lists);
                        file = Idle;
                        turn = 1 - turn;
                    }
                    continue;
                }
                const QJsonObject m = QJsonDocument::fromJson(t).object();
                const QString type = m.value("type").toString();
                if (type == QLatin1String("importReady") && file == Announced && i == turn) {
                    b.page.out += frame(char(0x82), list);
                    file = Sent;
                } else if (type == QLatin1String("report")) {
                    // A file refused (too soon, another on its way): the page's keys are held
                    // until the report is closed.
                    b.page.out += json({{"type", "ack"}, {"id", m.value("id")}});
                    std::printf("%.2f report to busy page %d: %s\n", since(clock), i,
                                qPrintable(m.value("lines").toVariant().toStringList().join(' ')));
                    if (file == Announced && i == turn) {
                        b.lastFile.start();
                        file = Idle;
                        turn = 1 - turn;
                    }
                }
            }
        }
        Busy &next = busy[turn];
        if (file == Idle && next.alive
            && (!next.lastFile.isValid() || next.lastFile.elapsed() > hp::PageActions::ImportIntervalMs + 500)) {
            list = objectList(hp::PageActions::MaxImportBytes, ++lists);
            next.page.out += json({{"type", "import"}, {"size", list.size()}});
            next.lastFile.start();
            file = Announced;
        }
        std::fflush(stdout);
        ::usleep(10000);
    }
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
    } else if (name == QLatin1String("crowd")) {
        std::vector<int> held;
        for (int i = 0; i < 10; ++i)
            for (int a = 1; a <= 20; ++a)
                held.push_back(connectFrom(qPrintable(QStringLiteral("127.0.1.%1").arg(a)), port));
    } else if (name == QLatin1String("asking")) {
        askAgainAndAgain(port);
    } else if (name == QLatin1String("unread")) {
        unreadPage(port);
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
    // The guard's counts during the attack.
    int refused = 0;
    int evicted = 0;
    int timedOut = 0;
    // Pages with the code: the most unsent to one of them (sampled), the silent page's
    // admission and drop (s; -1: never), the lists taken by its drop and in all.
    qint64 mostUnsent = 0;
    double silentIn = -1;
    double silentOut = -1;
    int listsBeforeDrop = 0;
    int lists = 0;
    QByteArray attackerSaid; // its standard output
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

bool silentPageIn(const hp::WebHandpad &web)
{
    const QHostAddress silent(QString::fromLatin1(SilentPage));
    const auto pages = web.pages();
    return std::any_of(pages.cbegin(), pages.cend(), [&](const hp::PageService::ConnectedPage &p) {
        return p.address.isEqual(silent, QHostAddress::TolerantConversion);
    });
}

Figures underAttack(hp::HeadlessHandpad &service, const QString &name, int seconds)
{
    Figures f;
    hp::WebHandpad &web = service.web();
    const hp::ConnectionGuard &guard = *web.guard();
    const int refused = guard.refusedCount(), evicted = guard.evictedCount(), timedOut = guard.timedOutCount();
    const quint64 version = service.handpad().userObjectsVersion();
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
        f.mostUnsent = std::max(f.mostUnsent, web.mostUnsent());
        const double now = double(t.elapsed()) / 1000;
        if (guard.connectionCount() > 0)
            f.heldUntil = now;
        const bool silent = silentPageIn(web);
        if (silent && f.silentIn < 0)
            f.silentIn = now;
        if (!silent && f.silentIn >= 0 && f.silentOut < 0) {
            f.silentOut = now;
            f.listsBeforeDrop = int(service.handpad().userObjectsVersion() - version);
        }
        if (!asked && t.elapsed() > 1000) {
            asked = true;
            f.pageServed = pageLoads(web.address().port);
        }
    }
    f.stillHeld = guard.connectionCount();
    f.lists = int(service.handpad().userObjectsVersion() - version);
    f.refused = guard.refusedCount() - refused;
    f.evicted = guard.evictedCount() - evicted;
    f.timedOut = guard.timedOutCount() - timedOut;
    attacker.kill();
    attacker.waitForFinished();
    f.attackerSaid = attacker.readAllStandardOutput();
    const QByteArray errors = attacker.readAllStandardError();
    if (!errors.isEmpty())
        std::fprintf(stderr, "%s: the attacker: %s", qPrintable(name), errors.constData());
    // Its connections gone before the next attack starts.
    QElapsedTimer settle;
    settle.start();
    while (guard.connectionCount() > 0 && settle.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return f;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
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
    // Handpad as the service runs it: the page with the core behind it, so that pages with the
    // code can type and send files. No port, no settings.
    hp::Options options;
    options.serve = QStringLiteral("127.0.0.1:%1").arg(freePort());
    options.serveCode = QString::fromLatin1(Code);
    hp::HeadlessHandpad service(options, nullptr);
    service.log = nullptr;
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    hp::WebHandpad &web = service.web();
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
        {"crowd", "200 idle connections from 127.0.1.1 to .20, 10 each"},
        {"asking", "64 keep-alive connections from 127.0.1.1 to .8 asking for a missing page every 5 s"},
        {"unread", "a page with the code that never reads, two others typing 100 messages a second "
                   "each and sending 1 MB lists in turn"},
    };
    std::printf("time limit per request %d ms, bounds: %d connections (%d admitted, %d waiting), "
                "%d waiting per address, %lld B read ahead, %lld B unsent beyond the largest message\n",
                hp::ConnectionGuard::RequestTimeoutMs, hp::ConnectionGuard::MaxConnections,
                hp::ConnectionGuard::MaxAdmitted, hp::ConnectionGuard::MaxWaiting,
                hp::ConnectionGuard::MaxWaitingPerAddress, hp::ConnectionGuard::MaxHeadBytes,
                hp::ConnectionGuard::MaxUnsentBytes);
    for (const auto &a : attacks) {
        const QString name = QString::fromLatin1(a.name);
        const Figures f = underAttack(service, name, seconds);
        const QString dropped = f.stillHeld ? QStringLiteral("%1 still held after %2 s").arg(f.stillHeld).arg(seconds)
                                            : QStringLiteral("all dropped by %1 s").arg(f.heldUntil + 0.02, 0, 'f', 2);
        std::printf("%s: %s: resident set +%.1f MB at most; connections held at most %d (%s); "
                    "buffered at most %.1f KB; page served during it: %s",
                    a.name, a.what, double(f.gain) / (1 << 20), f.mostConnections,
                    qPrintable(dropped), double(f.mostBuffered) / 1024, f.pageServed ? "yes" : "NO");
        const double gainMB = double(f.gain) / (1 << 20);
        bool met = f.pageServed;
        QString bound = QStringLiteral("resident memory gained under %1 MB, the page still served").arg(MaxGainMB);
        QString figures = QStringLiteral("+%1 MB, %2").arg(gainMB, 0, 'f', 1)
                                  .arg(f.pageServed ? QStringLiteral("served") : QStringLiteral("NOT served"));
        if (name == QLatin1String("crowd")) {
            std::printf("; evicted %d, refused at once %d, timed out %d", f.evicted, f.refused, f.timedOut);
            bound += QStringLiteral(", at most %1 held").arg(hp::ConnectionGuard::MaxWaiting);
            figures += QStringLiteral(", %1 held").arg(f.mostConnections);
            met = met && f.mostConnections <= hp::ConnectionGuard::MaxWaiting;
        } else if (name == QLatin1String("asking")) {
            // The attacker's lines: "lived MS answers N", one a connection as it closed.
            qint64 longest = 0;
            int closed = 0, mostAnswers = 0, pastHalf = 0;
            for (const QByteArray &line : f.attackerSaid.split('\n')) {
                const QList<QByteArray> w = line.split(' ');
                if (w.size() != 4 || w[0] != "lived")
                    continue;
                ++closed;
                longest = std::max(longest, w[1].toLongLong());
                mostAnswers = std::max(mostAnswers, w[3].toInt());
                pastHalf += w[1].toLongLong() > hp::ConnectionGuard::RequestTimeoutMs / 2;
            }
            std::printf("; %d closed, %d of them after asking again at 5 s; longest lived %.2f s, "
                        "answered up to %d times; evicted %d, refused at once %d, timed out %d",
                        closed, pastHalf, double(longest) / 1000, mostAnswers, f.evicted, f.refused,
                        f.timedOut);
            const qint64 limit = hp::ConnectionGuard::RequestTimeoutMs + 1000;
            bound += QStringLiteral(", none lives past %1 s").arg(double(limit) / 1000, 0, 'f', 0);
            figures += QStringLiteral(", longest %1 s").arg(double(longest) / 1000, 0, 'f', 2);
            met = met && longest < limit && f.stillHeld == 0 && f.mostConnections <= hp::ConnectionGuard::MaxWaiting;
        } else if (name == QLatin1String("unread")) {
            // What a list's message takes, as the pages are sent it.
            const QJsonArray lines = QJsonArray::fromStringList(service.handpad().userObjects());
            const qint64 list = QJsonDocument(QJsonObject{{"lines", lines}}).toJson(QJsonDocument::Compact).size() + 100;
            const qint64 limit = hp::ConnectionGuard::unsentBound(list);
            if (f.silentOut >= 0)
                std::printf("; the silent page dropped %.2f s after its admission, %d lists taken by "
                            "then", f.silentOut - f.silentIn, f.listsBeforeDrop);
            else
                std::printf("; the silent page %s", f.silentIn < 0 ? "NEVER ADMITTED" : "NOT DROPPED");
            std::printf("; %d lists taken in all; most unsent to one page %.0f KB (sampled every 20 ms; "
                        "its bound with a list's message of %.0f KB: %.0f KB)",
                        f.lists, double(f.mostUnsent) / 1024, double(list) / 1024, double(limit) / 1024);
            bound = QStringLiteral("resident memory gained under %1 MB, the page still served, the "
                                   "silent page dropped, at most its bound unsent").arg(MaxAdmittedGainMB);
            figures += QStringLiteral(", %1, %2 KB").arg(f.silentOut >= 0 ? QStringLiteral("dropped")
                                                                          : QStringLiteral("NOT dropped"))
                               .arg(double(f.mostUnsent) / 1024, 0, 'f', 0);
            met = f.pageServed && f.silentOut >= 0 && f.mostUnsent <= limit;
            met = met && f.gain < qint64(MaxAdmittedGainMB) << 20;
        }
        std::printf("\n");
        if (name == QLatin1String("unread"))
            for (const QByteArray &line : f.attackerSaid.trimmed().split('\n'))
                if (!line.isEmpty())
                    std::printf("  the attacker at %s\n", line.constData());
        if (name != QLatin1String("unread"))
            met = met && f.gain < qint64(MaxGainMB) << 20;
        std::printf("target: %s: %s: %s, %s\n", a.name, qPrintable(bound), qPrintable(figures),
                    met ? "met" : "NOT MET");
    }
    return 0;
}
