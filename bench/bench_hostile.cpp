// The web handpad under attack: how much memory (resident set) does Handpad's process gain while
// a hostile client on the loopback address floods it with pipelined requests it never reads,
// sends one endless header line, holds idle connections (from two addresses, or a crowd of
// twenty), asks for a missing page again and again on keep-alive connections, holds WebSockets
// that never say hello (how long they live: the time-out's real length), or keeps a page
// admitted with the code that never reads while other pages send megabyte files? The attacker
// is this program run again in its own process, so its own buffers do not count. Each line also
// says whether the owner's page was still served during the attack.
// Bounds: without the code, what the connection guard allows one attacker, under 8 MB; with it,
// what a megabyte list costs Handpad and its pages, under 32 MB.
#include "benchsupport.h"

#include "headless/headlesshandpad.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "support/freeport.h"
#include "support/residentmemory.h"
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
// and as a message to each page (as much as the in-process check allows).
constexpr int MaxAdmittedGainMB = 32;

const QByteArray Code = "482913";
// The attackers' own addresses; the owner's page comes from 127.0.0.1.
const char *const BusyPages = "127.0.0.2";
const char *const SilentPage = "127.0.0.3";

// So that a peak between two samples is seen too (Linux 4.0 and later).
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A plain blocking socket to 127.0.0.1:port from the loopback address from; -1 on failure.
// receiveBuffer: a client that never reads then takes little; the rest waits at the server.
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

// A connection the attacker holds, and what came on it.
struct Held {
    int fd = -1;
    QElapsedTimer since; // made
    int answers = 0;
    QByteArray tail; // the end of what came, for an answer cut in two
};

// Connections from every address in turn, each of them `each` times. Those past the server's
// backlog wait for the kernel's retries: says when the last was made, for what is held late.
std::vector<Held> connectInTurn(const QStringList &addresses, int each, quint16 port)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<Held> held;
    for (int i = 0; i < each; ++i)
        for (const QString &from : addresses) {
            Held c;
            c.fd = connectFrom(qPrintable(from), port);
            c.since.start();
            if (c.fd >= 0)
                ::fcntl(c.fd, F_SETFL, O_NONBLOCK);
            held.push_back(c);
        }
    std::printf("connected %lld by %.2f\n",
                qint64(std::count_if(held.begin(), held.end(), [](const Held &c) { return c.fd >= 0; })),
                double(clock.elapsed()) / 1000);
    std::fflush(stdout);
    return held;
}

// Holds the connections until killed, asking on each every 5 s when ask is given and reading
// the answers; one line per connection as it closes: how long it lived, how many answers it had.
void hold(std::vector<Held> &held, const QByteArray &ask = {})
{
    static const QByteArray Answer = "HTTP/1.1 404";
    QElapsedTimer sinceAsked;
    for (;;) {
        const bool askNow = !ask.isEmpty() && (!sinceAsked.isValid() || sinceAsked.elapsed() >= 5000);
        if (askNow)
            sinceAsked.start();
        for (Held &c : held) {
            if (c.fd < 0)
                continue;
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(c.fd, buffer, sizeof buffer)) > 0) {
                c.tail += QByteArray(buffer, n);
                c.answers += int(c.tail.count(Answer));
                c.tail = c.tail.right(Answer.size() - 1);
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

// A page admitted with the code that never reads, and busy pages that do: they type up to a
// hundred field messages a second each and send a megabyte list in turn, each as often as a
// page may (one file every 10 s). On loopback the kernel takes some 2 MB of what goes to the
// silent page before Handpad holds any: three pages in turn bring the third list within the
// first second.
void unreadPage(quint16 port)
{
    constexpr int Pages = 3;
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
    Busy busy[Pages];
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
    const auto done = [&] {
        busy[turn].lastFile.start();
        file = Idle;
        turn = (turn + 1) % Pages;
    };
    for (;;) {
        for (int i = 0; i < Pages; ++i) {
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
                        done();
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
                    if (file == Announced && i == turn)
                        done();
                }
            }
        }
        // The interval counts from the end of the page's last file.
        const Busy &next = busy[turn];
        if (file == Idle && next.alive
            && (!next.lastFile.isValid() || next.lastFile.elapsed() > hp::PageActions::ImportIntervalMs + 200)) {
            list = objectList(hp::PageActions::MaxImportBytes, ++lists);
            busy[turn].page.out += json({{"type", "import"}, {"size", list.size()}});
            file = Announced;
        }
        std::fflush(stdout);
        ::usleep(10000);
    }
}

// Pages admitted with the code that never read, as many as Handpad takes but one, and one page
// that sends a list of a megabyte once: each silent page holds at most that one list.
void unreadPages(quint16 port)
{
    std::vector<RawPage> silent(hp::ConnectionGuard::MaxAdmitted - 1);
    for (RawPage &page : silent)
        if (!openPage(page, SilentPage, port, 4096)) {
            std::fprintf(stderr, "a silent page was not let in\n");
            return;
        }
    RawPage importer;
    if (!openPage(importer, BusyPages, port)) {
        std::fprintf(stderr, "the importing page was not let in\n");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const QByteArray list = objectList(hp::PageActions::MaxImportBytes, 1);
    importer.out += json({{"type", "import"}, {"size", list.size()}});
    bool sent = false;
    for (;;) {
        QList<QByteArray> texts;
        if (!pump(importer, &texts)) {
            std::printf("%.2f the importing page dropped\n", since(clock));
            break;
        }
        for (const QByteArray &t : texts) {
            if (!sent && t.contains("\"type\":\"importReady\"")) {
                importer.out += frame(char(0x82), list);
                sent = true;
            } else if (t.size() > 65536 && t.contains("\"type\":\"objects\"")) {
                std::printf("%.2f list taken\n", since(clock));
            }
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
        std::vector<Held> held = connectInTurn({QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.2")}, 525, port);
        hold(held);
    } else if (name == QLatin1String("crowd")) {
        QStringList crowd;
        for (int a = 1; a <= 20; ++a)
            crowd << QStringLiteral("127.0.1.%1").arg(a);
        std::vector<Held> held = connectInTurn(crowd, 10, port);
        hold(held);
    } else if (name == QLatin1String("asking")) {
        QStringList crowd;
        for (int a = 1; a <= 8; ++a)
            crowd << QStringLiteral("127.0.1.%1").arg(a);
        std::vector<Held> held = connectInTurn(crowd, 8, port);
        hold(held, "GET /missing HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
    } else if (name == QLatin1String("silent")) {
        // Sockets upgraded that never say hello: they go at the time-out from their start.
        std::vector<Held> held = connectInTurn({QStringLiteral("127.0.0.2")}, 4, port);
        const QByteArray upgrade = "GET /socket HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        for (const Held &c : held)
            if (c.fd >= 0)
                (void)::write(c.fd, upgrade.constData(), size_t(upgrade.size()));
        hold(held);
    } else if (name == QLatin1String("unread")) {
        unreadPage(port);
    } else if (name == QLatin1String("unread32")) {
        unreadPages(port);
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
    const QString silent = QString::fromLatin1(SilentPage);
    const auto pages = web.pages();
    return std::any_of(pages.cbegin(), pages.cend(),
                       [&](const hp::PageService::ConnectedPage &p) { return p.address == silent; });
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
        f.gain = std::max({f.gain, residentBytes() - before, residentBytes(0, "VmHWM") /* the peak since resetPeak() */ - before});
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
        {"silent", "4 WebSockets from 127.0.0.2 that never say hello"},
        {"unread", "a page with the code that never reads, three others typing 100 messages a second "
                   "each and sending 1 MB lists in turn"},
        {"unread32", "31 pages with the code that never read, one that sends a 1 MB list once"},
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
        if (name == QLatin1String("idle") || name == QLatin1String("crowd") || name == QLatin1String("asking")
            || name == QLatin1String("silent")) {
            // The attacker's lines: "connected N by S" once its connections are made, then
            // "lived MS answers N" for each as it closed.
            QByteArray made = "?", madeBy;
            qint64 longest = 0, shortest = -1;
            int closed = 0, mostAnswers = 0, pastHalf = 0;
            for (const QByteArray &line : f.attackerSaid.split('\n')) {
                const QList<QByteArray> w = line.split(' ');
                if (w.size() == 4 && w[0] == "connected") {
                    made = w[1];
                    madeBy = w[3];
                } else if (w.size() == 4 && w[0] == "lived") {
                    ++closed;
                    longest = std::max(longest, w[1].toLongLong());
                    shortest = shortest < 0 ? w[1].toLongLong() : std::min(shortest, w[1].toLongLong());
                    mostAnswers = std::max(mostAnswers, w[3].toInt());
                    pastHalf += w[1].toLongLong() > hp::ConnectionGuard::RequestTimeoutMs / 2;
                }
            }
            if (madeBy.isEmpty())
                std::printf("; the attacker still connecting at %d s", seconds);
            else
                std::printf("; the attacker's %s connections all made by %s s", made.constData(), madeBy.constData());
            std::printf("; %d closed meanwhile, the longest lived %.2f s, the shortest %.2f s", closed,
                        double(longest) / 1000, double(shortest) / 1000);
            if (name == QLatin1String("asking"))
                std::printf(", %d of them after asking again at 5 s, answered up to %d times", pastHalf, mostAnswers);
            std::printf("; evicted %d, refused at once %d, timed out %d", f.evicted, f.refused, f.timedOut);
            if (name != QLatin1String("idle")) {
                // One still held at the end is too old when all were made longer ago than that.
                const qint64 limit = hp::ConnectionGuard::RequestTimeoutMs + 1000;
                const bool tooOld = longest >= limit
                        || (f.stillHeld > 0 && (madeBy.isEmpty() || (seconds - madeBy.toDouble()) * 1000 >= limit));
                bound += QStringLiteral(", at most %1 held, none living past %2 s")
                                 .arg(hp::ConnectionGuard::MaxWaiting).arg(limit / 1000);
                figures += QStringLiteral(", %1 held, the longest %2 s").arg(f.mostConnections)
                                   .arg(double(longest) / 1000, 0, 'f', 2);
                met = met && f.mostConnections <= hp::ConnectionGuard::MaxWaiting && !tooOld;
            }
            if (name == QLatin1String("silent")) {
                // Not before its time-out either (Qt's coarse timer may end it up to 5 % early).
                const qint64 least = hp::ConnectionGuard::RequestTimeoutMs * 95 / 100;
                bound += QStringLiteral(", each gone at its time-out: %1 closed, none before %2 s")
                                 .arg(4).arg(double(least) / 1000, 0, 'f', 1);
                figures += QStringLiteral(", %1 closed, the shortest %2 s").arg(closed)
                                   .arg(double(shortest) / 1000, 0, 'f', 2);
                met = met && closed == 4 && shortest >= least;
            }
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
            // The silent page gets only the latest list, never a queue of them: it may stay.
            bound = QStringLiteral("resident memory gained under %1 MB, the page still served, at "
                                   "most its bound unsent to the silent page").arg(MaxAdmittedGainMB);
            figures += QStringLiteral(", %1, %2 KB").arg(f.silentOut >= 0 ? QStringLiteral("dropped")
                                                                          : QStringLiteral("held"))
                               .arg(double(f.mostUnsent) / 1024, 0, 'f', 0);
            met = f.pageServed && f.mostUnsent <= limit;
            met = met && f.gain < qint64(MaxAdmittedGainMB) << 20;
        } else if (name == QLatin1String("unread32")) {
            // Half of the service's MemoryMax= of 256 MB, with one list waiting for each page.
            constexpr int HalfOfMemoryMaxMB = 128;
            const qint64 limit = hp::ConnectionGuard::unsentBound(hp::WebHandpad::MaxRoomBytes);
            const bool taken = f.lists >= 1;
            std::printf("; the list %s; most unsent to one page %.0f KB (sampled every 20 ms)",
                        taken ? "taken" : "NOT TAKEN", double(f.mostUnsent) / 1024);
            bound = QStringLiteral("resident memory gained under %1 MB, the list taken, the page "
                                   "still served, at most one list unsent to a page").arg(HalfOfMemoryMaxMB);
            figures = QStringLiteral("+%1 MB, %2, %3, %4 KB").arg(gainMB, 0, 'f', 1)
                          .arg(taken ? QStringLiteral("taken") : QStringLiteral("NOT taken"))
                          .arg(f.pageServed ? QStringLiteral("served") : QStringLiteral("NOT served"))
                          .arg(double(f.mostUnsent) / 1024, 0, 'f', 0);
            met = f.pageServed && taken && f.mostUnsent <= limit && f.gain < qint64(HalfOfMemoryMaxMB) << 20;
        }
        std::printf("\n");
        if (name == QLatin1String("unread"))
            for (const QByteArray &line : f.attackerSaid.trimmed().split('\n'))
                if (!line.isEmpty())
                    std::printf("  the attacker at %s\n", line.constData());
        if (name != QLatin1String("unread") && name != QLatin1String("unread32"))
            met = met && f.gain < qint64(MaxGainMB) << 20;
        std::printf("target: %s: %s: %s, %s\n", a.name, qPrintable(bound), qPrintable(figures),
                    met ? "met" : "NOT MET");
    }
    return 0;
}
