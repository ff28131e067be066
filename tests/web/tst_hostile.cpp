// The web handpad under hostile clients on the loopback address: floods, endless requests,
// idle connections, silent sockets, other sites' pages. Each case checks what Handpad holds
// while it lasts and that the page is still served afterwards.
#include "core/handpad.h"
#include "headless/headlesshandpad.h"
#include "link/reconnectwatcher.h"
#include "options/settings.h"
#include "rawclient.h"
#include "support/freeport.h"
#include "support/residentmemory.h"
#ifdef HEADLESS_BINARY
#include "support/service.h"
#endif
#include "userobjects/userobjects.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "web/webhandpad.h"
#include "webclient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <list>

using namespace hp;

namespace {

// An answer's head with the page's security headers, whatever its status: a refusal shown in a
// frame or sniffed as a script is as much an opening as the page.
bool secured(const QByteArray &answer)
{
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n")).toLower();
    for (const char *h : {"content-security-policy: default-src 'self'", "x-frame-options: deny",
                          "x-content-type-options: nosniff", "referrer-policy: no-referrer",
                          "cache-control: no-store"})
        if (!head.contains(h))
            return false;
    return true;
}

const QString Code = QStringLiteral("482913");
// For the cases of the time-outs: shorter than the real limits, so that each takes seconds. The
// others keep the real ones, which no client of theirs comes near however slowly it runs.
constexpr int RequestTimeoutMs = 1500;
constexpr int HelloTimeoutMs = 1000;

struct Server {
    WebHandpad web{Code};

    bool start(int requestTimeoutMs = ConnectionGuard::RequestTimeoutMs,
               int helloTimeoutMs = WebHandpad::HelloTimeoutMs)
    {
        web.setTimeouts(requestTimeoutMs, helloTimeoutMs);
        QString error;
        return web.start({QHostAddress(QHostAddress::LocalHost), 0}, &error);
    }
    quint16 port() const { return web.address().port; }
    const ConnectionGuard &guard() const { return *web.guard(); }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port()); }

    // The real page, from the address a browser on this machine uses.
    bool pageLoads()
    {
        RawClient page;
        if (!page.connectFrom(port()))
            return false;
        page.socket->write("GET / HTTP/1.1\r\nHost: " + host() + "\r\n\r\n");
        page.readUntil([](const QByteArray &r) { return r.contains("</html>"); });
        return page.received.startsWith("HTTP/1.1 200") && page.received.contains("</html>");
    }
};

// Handpad as a service, with admitted pages that do what a page may: type, send files, ask.
struct Service {
    QTemporaryDir home;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<HeadlessHandpad> service;

    bool start()
    {
        settings = std::make_unique<Settings>(settingsFile());
        Options options;
        options.serve = QStringLiteral("127.0.0.1:%1").arg(freePort());
        options.serveCode = Code;
        service = std::make_unique<HeadlessHandpad>(options, settings.get());
        service->log = nullptr;
        QString error;
        const bool started = service->start(&error);
        if (!started)
            qWarning("%s", qPrintable(error));
        return started;
    }
    WebHandpad &web() { return service->web(); }
    quint16 port() { return web().address().port; }
    QString settingsFile() const { return home.filePath(QStringLiteral("handpad.ini")); }
    bool pageLoads()
    {
        RawClient page;
        if (!page.connectFrom(port()))
            return false;
        page.socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port()) + "\r\n\r\n");
        page.readUntil([](const QByteArray &r) { return r.contains("</html>"); });
        return page.received.startsWith("HTTP/1.1 200") && page.received.contains("</html>");
    }
};

// A list of user objects of about size bytes, every name its own.
QByteArray objectList(qint64 size)
{
    QByteArray csv;
    for (int i = 0; csv.size() < size - 64 && i < MaxUserObjects; ++i)
        csv += "Star" + QByteArray::number(i) + ",Catalogue star,053517,-052328\n";
    return csv;
}

int countOf(const WebClient &c, const QString &type)
{
    return int(std::count_if(c.received.cbegin(), c.received.cend(),
                             [&](const QJsonObject &m) { return m.value("type") == type; }));
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    // Requests sent without end and their answers never read: answers wait at most up to the
    // bound, then the client is dropped.
    void pipelinedRequestsNeverRead()
    {
        Server s;
        QVERIFY(s.start());
        RawClient flood;
        QVERIFY(flood.connectFrom(s.port(), QStringLiteral("127.0.0.2"), false));
        const QByteArray one = "GET / HTTP/1.1\r\nHost: " + s.host() + "\r\n\r\n";
        flood.socket->write(one.repeated(40000));
        const qint64 before = residentBytes();
        qint64 most = 0, mostResident = 0;
        QVERIFY(waitUntil(
            [&] {
                most = std::max(most, s.guard().bufferedBytes());
                mostResident = std::max(mostResident, residentBytes());
                return s.guard().connectionCount() == 0;
            },
            15000));
        QVERIFY2(most <= ConnectionGuard::MaxUnsentBytes + 16 * 1024 + ConnectionGuard::MaxHeadBytes,
                 qPrintable(QString::number(most)));
        QCOMPARE(s.guard().timedOutCount(), 0); // for its bound, not at its time-out
        QVERIFY2(mostResident - before < 32 << 20, qPrintable(QString::number(mostResident - before)));
        QVERIFY(s.pageLoads());
    }

    void endlessRequests_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("endless header line") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: ");
        QTest::newRow("endless request line") << QByteArray("GET /");
        QTest::newRow("endless body")
                << QByteArray("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n");
    }

    // Tens of megabytes of one request: Handpad reads no more than a request head may be, and
    // drops the connection when the whole request has not come in time.
    void endlessRequests()
    {
        QFETCH(QByteArray, start);
        Server s;
        QVERIFY(s.start(RequestTimeoutMs, HelloTimeoutMs));
        RawClient client;
        QVERIFY(client.connectFrom(s.port()));
        constexpr qint64 Total = 32 << 20;
        const QByteArray chunk(64 * 1024, 'a');
        qint64 written = client.socket->write(start);
        const qint64 before = residentBytes();
        qint64 mostResident = 0;
        // Fed as it goes out, so that the client itself holds little.
        QVERIFY(waitUntil(
            [&] {
                while (written < Total && client.socket->bytesToWrite() < 256 * 1024)
                    written += client.socket->write(chunk);
                mostResident = std::max(mostResident, residentBytes());
                return s.guard().connectionCount() == 0;
            },
            15000));
        QCOMPARE(s.guard().timedOutCount(), 1);
        QVERIFY2(written - client.socket->bytesToWrite() < Total / 2,
                 qPrintable(QString::number(written - client.socket->bytesToWrite())));
        QVERIFY2(mostResident - before < 16 << 20, qPrintable(QString::number(mostResident - before)));
        QVERIFY(s.pageLoads());
    }

    void idleConnections_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("each");
        QTest::newRow("200 from one address") << 1 << 200;
        QTest::newRow("200 from 20 addresses") << 20 << 10;
    }

    // Connections that send nothing: no more than a few from one address stay, no more than
    // the waiting pool from all, the owner's page still loads from its own address, and those
    // that stayed go at their time-out.
    void idleConnections()
    {
        QFETCH(int, addresses);
        QFETCH(int, each);
        Server s;
        QVERIFY(s.start(RequestTimeoutMs, HelloTimeoutMs));
        std::list<RawClient> idle(addresses * each);
        const auto from = [](int a) { return QHostAddress(QStringLiteral("127.0.1.%1").arg(a + 1)); };
        // On a slow machine the first ones may reach their time-out while the rest still
        // connect, and make room: the bounds hold at every step, whatever the pace.
        auto it = idle.begin();
        for (int i = 0; i < each; ++i)
            for (int a = 0; a < addresses; ++a, ++it) {
                QVERIFY(it->connectFrom(s.port(), from(a).toString()));
                QVERIFY(s.guard().waitingFrom(from(a)) <= ConnectionGuard::MaxWaitingPerAddress);
                QVERIFY(s.guard().waitingCount() <= ConnectionGuard::MaxWaiting);
            }
        // Every one decided: refused at once, closed for another, timed out, or held.
        const auto decided = [&] {
            return s.guard().refusedCount() + s.guard().evictedCount() + s.guard().timedOutCount();
        };
        QVERIFY(waitUntil([&] { return decided() + s.guard().connectionCount() == int(idle.size()); }));
        QVERIFY(s.guard().connectionCount() <= std::min(each * addresses, int(ConnectionGuard::MaxWaiting)));
        QVERIFY(waitUntil([&] {
            return std::count_if(idle.begin(), idle.end(), [](const RawClient &c) { return c.connected(); })
                    == s.guard().connectionCount();
        }));
        QVERIFY(s.pageLoads());
        QVERIFY(waitUntil([&] { return s.guard().connectionCount() == 0; }));
        QVERIFY(waitUntil([&] {
            return std::none_of(idle.begin(), idle.end(), [](const RawClient &c) { return c.connected(); });
        }));
        QVERIFY(s.pageLoads());
    }

    // Keep-alive connections that ask for a missing page again and again: each goes at its
    // time-out from its start all the same, the crowd never holds more than the waiting pool,
    // and the owner's page loads meanwhile.
    void askingCrowd()
    {
        Server s;
        QVERIFY(s.start(RequestTimeoutMs, HelloTimeoutMs));
        constexpr int Addresses = 8, Each = 8;
        const QByteArray ask = "GET /missing HTTP/1.1\r\nHost: " + s.host() + "\r\n\r\n";
        struct Asker {
            RawClient client;
            bool gone = false;
        };
        std::list<Asker> crowd(Addresses * Each);
        auto it = crowd.begin();
        for (int i = 0; i < Each; ++i)
            for (int a = 0; a < Addresses; ++a, ++it)
                QVERIFY(it->client.connectFrom(s.port(), QStringLiteral("127.0.1.%1").arg(a + 1)));
        // As often as the real client's every 5 s is to the real 10 s: each answered request
        // would keep it for ever if a request gave more time.
        QElapsedTimer sinceAsked;
        bool loaded = false;
        int mostWaiting = 0;
        const auto allGone = [&] {
            return std::all_of(crowd.begin(), crowd.end(), [](const Asker &c) { return c.gone; });
        };
        QVERIFY(waitUntil([&] {
            const bool askNow = !sinceAsked.isValid() || sinceAsked.elapsed() >= RequestTimeoutMs / 2;
            if (askNow)
                sinceAsked.start();
            for (Asker &c : crowd) {
                if (c.gone)
                    continue;
                c.client.socket->readAll();
                if (!c.client.connected())
                    c.gone = true;
                else if (askNow)
                    c.client.socket->write(ask);
            }
            mostWaiting = std::max(mostWaiting, s.guard().waitingCount());
            // While the crowd asks.
            if (!loaded)
                loaded = s.pageLoads();
            return allGone();
        }, 120000));
        QVERIFY(loaded);
        QVERIFY(mostWaiting <= ConnectionGuard::MaxWaiting);
        // Every one went by the guard's hand (refused, closed to make room, or at its time-out),
        // none by a close after an answer. (How long they lived: bench_hostile.)
        const int byTheGuard = s.guard().refusedCount() + s.guard().evictedCount() + s.guard().timedOutCount();
        QVERIFY2(byTheGuard >= Addresses * Each, qPrintable(QString::number(byTheGuard)));
        QVERIFY(s.guard().timedOutCount() > 0);
        QVERIFY(s.pageLoads());
    }

    void silentSocket_data()
    {
        QTest::addColumn<bool>("pings");
        QTest::newRow("says nothing") << false;
        // Pongs wait for it at the server: a polite close would wait behind them for ever.
        QTest::newRow("pings, reads nothing") << true;
    }

    // A WebSocket that never says hello and never reads is dropped at its connection's
    // time-out, counted from its start (its upgrade gives it no more), at once: not closed with
    // a goodbye that would wait for it to read. It goes no sooner than a plain connection made
    // just before it that asks nothing. (How long it lived: bench_hostile.)
    void silentSocket()
    {
        QFETCH(bool, pings);
        QCOMPARE(WebHandpad::HelloTimeoutMs, 10000);
        Server s;
        QVERIFY(s.start(RequestTimeoutMs, RequestTimeoutMs * 2));
        const QHostAddress earlyFrom(QStringLiteral("127.0.0.3")), silentFrom(QStringLiteral("127.0.0.2"));
        RawClient early, silent;
        QVERIFY(early.connectFrom(s.port(), earlyFrom.toString(), false));
        QVERIFY(waitUntil([&] { return s.guard().waitingFrom(earlyFrom) == 1; }));
        QVERIFY(silent.connectFrom(s.port(), silentFrom.toString(), false));
        // Few pings on their way at any time.
        silent.socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
        silent.socket->write(RawClient::upgradeRequest(s.port()));
        qint64 most = 0;
        bool silentFirst = false, lingered = false;
        QVERIFY(waitUntil(
            [&] {
                // Enough pings that pongs wait in Handpad (the kernel's buffers are full), not
                // so many that they reach the bound.
                if (pings && silent.socket->bytesToWrite() == 0 && s.guard().bufferedBytes() < 128 * 1024)
                    for (int i = 0; i < 10; ++i)
                        silent.sendPing();
                most = std::max(most, s.guard().bufferedBytes());
                silentFirst = silentFirst
                        || (s.guard().waitingFrom(silentFrom) == 0 && s.guard().waitingFrom(earlyFrom) == 1);
                // Each connection gone in the same step as its time-out.
                lingered = lingered || s.guard().connectionCount() + s.guard().timedOutCount() != 2;
                return s.guard().connectionCount() == 0;
            },
            60000));
        QVERIFY(!silentFirst);
        QVERIFY(!lingered);
        if (pings)
            QVERIFY2(most > 0 && most < ConnectionGuard::MaxUnsentBytes, qPrintable(QString::number(most)));
        QCOMPARE(s.guard().timedOutCount(), 2);
        QCOMPARE(s.web.pageCount(), 0);
        QVERIFY(s.pageLoads());
    }

    // Pings without end, their pongs never read: dropped once the bound waits for it, long
    // before its time-out (here an hour, so that nothing else can drop it).
    void pingFlood()
    {
        Server s;
        constexpr int Hour = 3600 * 1000;
        QVERIFY(s.start(Hour, Hour));
        RawClient flood;
        QVERIFY(flood.connectFrom(s.port(), QStringLiteral("127.0.0.2"), false));
        flood.socket->write(RawClient::upgradeRequest(s.port()));
        qint64 most = 0;
        QVERIFY(waitUntil(
            [&] {
                if (flood.socket->bytesToWrite() < 64 * 1024)
                    for (int i = 0; i < 100; ++i)
                        flood.sendPing();
                most = std::max(most, s.guard().bufferedBytes());
                return s.guard().connectionCount() == 0;
            },
            60000));
        QCOMPARE(s.guard().timedOutCount(), 0);
        QVERIFY2(most < ConnectionGuard::MaxUnsentBytes + 2 * ConnectionGuard::MaxHeadBytes,
                 qPrintable(QString::number(most)));
        QVERIFY(s.pageLoads());
    }

    void foreignPages_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("host"); // "own": the address served on
        QTest::addColumn<QByteArray>("origin"); // "-": none; "own": the page's own
        QTest::addColumn<int>("status");
        QTest::newRow("socket from a program") << QByteArray("/socket") << QByteArray("own") << QByteArray("-") << 101;
        QTest::newRow("socket from the own page") << QByteArray("/socket") << QByteArray("own") << QByteArray("own") << 101;
        QTest::newRow("socket from another site") << QByteArray("/socket") << QByteArray("own") << QByteArray("http://evil.example") << 403;
        QTest::newRow("socket from a null origin") << QByteArray("/socket") << QByteArray("own") << QByteArray("null") << 403;
        QTest::newRow("socket from the own address as a prefix") << QByteArray("/socket") << QByteArray("own") << QByteArray("http://127.0.0.1.evil.example") << 403;
        QTest::newRow("socket from another port") << QByteArray("/socket") << QByteArray("own") << QByteArray("http://127.0.0.1:1") << 403;
        QTest::newRow("socket under a foreign name") << QByteArray("/socket") << QByteArray("evil.example") << QByteArray("-") << 421;
        QTest::newRow("socket rebound to us") << QByteArray("/socket") << QByteArray("evil.example") << QByteArray("http://evil.example") << 421;
        QTest::newRow("page under a foreign name") << QByteArray("/") << QByteArray("evil.example") << QByteArray("-") << 421;
        QTest::newRow("page with no host") << QByteArray("/") << QByteArray() << QByteArray("-") << 421;
        QTest::newRow("page from another site") << QByteArray("/") << QByteArray("own") << QByteArray("http://evil.example") << 403;
        QTest::newRow("page under localhost") << QByteArray("/") << QByteArray("localhost") << QByteArray("-") << 200;
        QTest::newRow("no such file") << QByteArray("/nothing") << QByteArray("own") << QByteArray("-") << 404;
    }

    // Only this machine's own page may use the socket, and only this machine's names are
    // answered; a refused client gets nothing more on its connection.
    void foreignPages()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, origin);
        QFETCH(int, status);
        Server s;
        QVERIFY(s.start());
        if (host == "own")
            host = s.host();
        if (origin == "own")
            origin = "http://" + s.host();
        QByteArray request = "GET " + path + " HTTP/1.1\r\n";
        if (!host.isEmpty())
            request += "Host: " + host + "\r\n";
        if (origin != "-")
            request += "Origin: " + origin + "\r\n";
        if (path == "/socket")
            request += "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        RawClient client;
        QVERIFY(client.connectFrom(s.port()));
        client.socket->write(request + "\r\n");
        QCOMPARE(client.status(), status);
        if (status != 101)
            QVERIFY2(secured(client.received), client.received.constData());
        // A refused client gets nothing more on its connection; a missing file is no refusal.
        if (status >= 400 && status != 404) {
            QVERIFY(waitUntil([&] { client.received += client.socket->readAll(); return !client.connected(); }));
            QVERIFY(!s.web.guard()->connectionCount());
        }
        if (path == "/socket" && status == 101) {
            client.sendJson({{"type", "hello"}, {"code", Code}});
            QVERIFY(waitUntil([&] { return s.web.pageCount() == 1; }, 5000));
        }
        QVERIFY(s.pageLoads());
    }

    void bodies_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("POST with a body") << QByteArray("POST / HTTP/1.1\r\nHost: HOST\r\nContent-Length: 5\r\n\r\nhello");
        QTest::newRow("GET with a body") << QByteArray("GET / HTTP/1.1\r\nHost: HOST\r\nContent-Length: 5\r\n\r\nhello");
        QTest::newRow("chunked body") << QByteArray("POST / HTTP/1.1\r\nHost: HOST\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    }

    // The page never sends a body: one that fits the head's room is refused, a larger one
    // never gets read (endlessRequests).
    void bodies()
    {
        QFETCH(QByteArray, request);
        Server s;
        QVERIFY(s.start());
        RawClient client;
        QVERIFY(client.connectFrom(s.port()));
        client.socket->write(request.replace("HOST", s.host()));
        QCOMPARE(client.status(), 413);
        QVERIFY2(secured(client.received), client.received.constData());
        QVERIFY(waitUntil([&] { client.socket->readAll(); return !client.connected(); }, 5000));
        QVERIFY(s.pageLoads());
    }

    // An admitted page that stops reading is sent no more states while much waits for it; when
    // it reads again it gets the latest state.
    void pageFallsBehind()
    {
        Server s;
        QVERIFY(s.start());
        s.web.setStateInterval(0);
        // Only states here: no pings nor alive messages of the liveness check, however long it
        // takes on a slow machine.
        constexpr int Hour = 3600 * 1000;
        s.web.setLiveness(Hour, Hour, Hour);
        RawClient slow;
        QVERIFY(slow.connectFrom(s.port(), QStringLiteral("127.0.0.1"), false));
        slow.socket->write(RawClient::upgradeRequest(s.port()));
        QCOMPARE(slow.status(), 101);
        slow.sendJson({{"type", "hello"}, {"code", Code}});
        QVERIFY(waitUntil([&] { return s.web.pageCount() == 1; }, 5000));
        bool night = false;
        qint64 most = 0;
        int states = 0;
        const auto change = [&] {
            night = !night;
            s.web.setNight(night);
            ++states;
            QCoreApplication::processEvents();
            most = std::max(most, s.web.unsentBytes());
        };
        // Until the kernel's buffers are full and states wait in Handpad, then on for as long.
        while (s.web.unsentBytes() < WebHandpad::MaxBehindBytes && states < 100000)
            change();
        QVERIFY2(s.web.unsentBytes() >= WebHandpad::MaxBehindBytes, "the page never fell behind");
        const int toFill = states;
        for (int i = 0; i < toFill; ++i)
            change();
        const qint64 oneState = QJsonDocument(s.web.state().toJson()).toJson(QJsonDocument::Compact).size() + 4;
        QVERIFY2(most < WebHandpad::MaxBehindBytes + oneState, qPrintable(QString::number(most)));
        // Reading again, it sees the latest state last: once Handpad has nothing left for it
        // (the latest state went out as it caught up), a ping's answer comes after all of it.
        slow.socket->setReadBufferSize(0);
        QVERIFY(waitUntil([&] {
            slow.received += slow.socket->readAll();
            return s.web.unsentBytes() == 0;
        }));
        slow.sendPing();
        const QByteArray pong = "\x8a\x7d" + QByteArray(125, 'p');
        QVERIFY(waitUntil([&] {
            slow.received += slow.socket->readAll();
            return slow.received.contains(pong);
        }));
        const QList<QByteArray> frames = slow.textFrames();
        QVERIFY(!frames.isEmpty());
        const QJsonObject last = QJsonDocument::fromJson(frames.last()).object();
        QCOMPARE(last.value("type").toString(), QString("state"));
        QCOMPARE(last.value("night").toBool(), night);
        QVERIFY(frames.size() < states);
        QVERIFY(s.pageLoads());
    }

#ifdef HEADLESS_BINARY
    // One admitted page's file, however made, never brings the real service near its memory
    // bound (the unit's MemoryMax= of 256 MB): a megabyte of line breaks is told in eleven
    // lines, and a megabyte list sent to 32 pages, 31 of which read nothing, is one list each.
    void realServiceAndOneFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("unread");
        QTest::newRow("a megabyte of line breaks") << QByteArray(int(PageActions::MaxImportBytes), '\n') << 0;
        QTest::newRow("a megabyte list, 31 pages reading nothing") << objectList(PageActions::MaxImportBytes) << 31;
    }

    void realServiceAndOneFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, unread);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString codeFile = dir.filePath("code");
        QVERIFY(writeOwnerOnly(codeFile, Code.toLatin1() + "\n"));
        const quint16 port = freePort();
        ServiceProcess service;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        // Each row's service its own settings and store of admitted pages, whatever the run's
        // home says.
        for (const char *own : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            env.remove(own);
        service.process.setProcessEnvironment(env);
        QVERIFY2(service.start({"--serve", QStringLiteral("127.0.0.1:%1").arg(port), "--serve-code-file", codeFile}),
                 qPrintable(service.log));
        const long long pid = service.process.processId();
        const long long before = residentBytes(pid, "VmHWM");

        WebClient importer;
        const QString token = importer.admit(port, Code);
        QVERIFY(!token.isEmpty());
        std::list<RawClient> pages{std::size_t(unread)};
        for (RawClient &page : pages) {
            QVERIFY(page.connectFrom(port, QStringLiteral("127.0.0.1"), false));
            page.socket->write(RawClient::upgradeRequest(port));
            QCOMPARE(page.status(), 101);
            page.sendJson({{"type", "hello"}, {"token", token}});
        }
        QVERIFY2(service.logSays(QStringLiteral("pages connected: %1").arg(unread + 1)), qPrintable(service.log));

        importer.sendJson({{"type", "import"}, {"size", file.size()}});
        QVERIFY(!importer.next("importReady", 20000).isEmpty());
        importer.received.clear();
        importer.socket.sendBinaryMessage(file);
        const QJsonObject objects = importer.next("objects", 60000);
        QVERIFY(!objects.isEmpty());
        if (unread == 0) {
            // Ten lines told one by one, then one with the count of the rest.
            const QJsonObject report = importer.next("report", 20000);
            const QJsonArray lines = report.value("lines").toArray();
            QCOMPARE(lines.size(), 11);
            QCOMPARE(lines.at(0).toString(), QStringLiteral("Input Data is not in correct format"));
            QVERIFY2(lines.at(10).toString().startsWith("... and "), qPrintable(lines.at(10).toString()));
        } else {
            QCOMPARE(objects.value("lines").toArray().size(), file.count('\n'));
        }
        // Whatever it took is taken by now: the page that acted is answered after it.
        importer.sendJson({{"type", "refresh"}});
        QVERIFY(!importer.next("setup", 20000).isEmpty());
        const long long grown = residentBytes(pid, "VmHWM") - before;
#ifndef __SANITIZE_ADDRESS__ // whose quarantine holds on to what was freed, by design
        if (qEnvironmentVariableIsEmpty("HANDPAD_TEST_EMULATOR"))
            QVERIFY2(grown < 128LL << 20, qPrintable(QString::number(grown)));
#endif
        qInfo("the service's peak grew by %lld KB", grown / 1024);
        QVERIFY(service.stop());
    }
#endif

    // A page that reads nothing while the fields change as fast as they may (pages typing):
    // past its behind bound it gets each field's latest text when it reads again, never a
    // queue of them, so what waits for it stays bounded and it is not dropped for it.
    void unreadPageWhileFieldsChange()
    {
        Service s;
        QVERIFY(s.start());
        constexpr int Hour = 3600 * 1000;
        s.web().setLiveness(Hour, Hour, Hour);
        WebClient owner;
        const QString token = owner.admit(s.port(), Code);
        QVERIFY(!token.isEmpty());
        RawClient slow;
        QVERIFY(slow.connectFrom(s.port(), QStringLiteral("127.0.0.1"), false));
        slow.socket->write(RawClient::upgradeRequest(s.port()));
        QCOMPARE(slow.status(), 101);
        slow.sendJson({{"type", "hello"}, {"token", token}});
        QVERIFY(waitUntil([&] { return s.web().pageCount() == 2; }));
        Handpad &handpad = s.service->handpad();
        QStringList dropped;
        QObject::connect(&s.web(), &WebHandpad::messageDropped, [&](const QString &why) { dropped << why; });
        const QString text(60, QLatin1Char('7'));
        qint64 most = 0;
        // More than the kernel holds for a client that does not read, many times over.
        constexpr int Changes = 80000;
        for (int i = 0; i < Changes; ++i) {
            // Texts no rule refuses: nothing but the field changes.
            handpad.setFieldText(i % 2 ? Field::LocationName : Field::RaHours,
                                 i % 2 ? text.left(1 + i % 60) : QString::number(1 + i % 9));
            most = std::max(most, s.web().mostUnsent());
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
        QVERIFY2(s.web().pageCount() == 2, qPrintable(QStringLiteral("%1 pages, the owner's %2, dropped: %3")
                                                         .arg(s.web().pageCount()).arg(owner.socket.state()).arg(dropped.join(", "))));
        QVERIFY2(most < WebHandpad::MaxBehindBytes + ConnectionGuard::MaxUnsentBytes, qPrintable(QString::number(most)));
        // The owner's page, which reads, has every change.
        QVERIFY(waitUntil([&] {
            return !owner.received.isEmpty() && owner.received.last().value("id") == "textBox8"
                && owner.received.last().value("text").toString().size() == 1 + (Changes - 1) % 60;
        }));
        QVERIFY2(std::none_of(owner.received.cbegin(), owner.received.cend(),
                              [](const QJsonObject &m) { return m.value("type") == "report"; }),
                 "a text was refused");
    }

    // A page admitted with the token that never reads, while the other pages keep Handpad
    // busy (typing, files of a megabyte): what waits for it is bounded by the largest message
    // plus the bound, as it gets only the latest object list (never a queue of them) or is
    // dropped; the others and the owner's page go on.
    void unreadPageAmongBusyOnes()
    {
        Service s;
        QVERIFY(s.start());
        constexpr int Hour = 3600 * 1000;
        s.web().setLiveness(Hour, Hour, Hour); // only what the pages cause goes to them
        s.web().actions()->setImportTimes(PageActions::ImportWaitMs, 0);
        // The busy pages read everything and keep nothing: what grows is Handpad's.
        RawClient typist, importer, slow;
        for (RawClient *page : {&typist, &importer}) {
            QVERIFY(page->connectFrom(s.port()));
            page->socket->write(RawClient::upgradeRequest(s.port()));
            QCOMPARE(page->status(), 101);
            page->received.clear();
        }
        WebClient first;
        const QString token = first.admit(s.port(), Code);
        QVERIFY(!token.isEmpty());
        first.socket.close();
        typist.sendJson({{"type", "hello"}, {"token", token}});
        importer.sendJson({{"type", "hello"}, {"token", token}});
        QVERIFY(slow.connectFrom(s.port(), QStringLiteral("127.0.0.1"), false));
        slow.socket->write(RawClient::upgradeRequest(s.port()));
        QCOMPARE(slow.status(), 101);
        slow.sendJson({{"type", "hello"}, {"token", token}});
        QVERIFY(waitUntil([&] { return s.web().pageCount() == 3; }, 5000));

        const QByteArray csv = objectList(PageActions::MaxImportBytes);
        const qint64 before = residentBytes();
        qint64 most = 0, mostResident = 0, seq = 0;
        int imports = 0;
        const auto dropped = [&] {
            most = std::max(most, s.web().mostUnsent());
            mostResident = std::max(mostResident, residentBytes());
            typist.skimFor("");
            return s.web().pageCount() == 2;
        };
        while (!dropped() && imports < 10) {
            for (int i = 0; i < 20; ++i)
                typist.sendJson({{"type", "field"}, {"id", "textBox1"}, {"text", QString::number(i % 10)},
                                 {"seq", ++seq}});
            importer.sendJson({{"type", "import"}, {"size", csv.size()}});
            bool ready = false;
            QVERIFY(waitUntil([&] {
                dropped();
                return ready = ready || importer.skimFor("importReady");
            }));
            const quint64 version = s.service->handpad().userObjectsVersion();
            importer.sendFrame(char(0x82), csv);
            ++imports;
            QVERIFY(waitUntil([&] {
                importer.skimFor("");
                return s.service->handpad().userObjectsVersion() > version;
            }, 60000));
        }
        QVERIFY2(imports >= 2, qPrintable(QString::number(imports)));
        // No page ever had more waiting than one object list and the bound beyond it.
        const QJsonArray lines = QJsonArray::fromStringList(s.service->handpad().userObjects());
        const qint64 list = QJsonDocument(QJsonObject{{"lines", lines}}).toJson(QJsonDocument::Compact).size() + 100;
        QVERIFY2(most <= ConnectionGuard::unsentBound(list), qPrintable(QString::number(most)));
#ifndef __SANITIZE_ADDRESS__ // whose quarantine holds on to what was freed, by design
        QVERIFY2(mostResident - before < 32 << 20, qPrintable(QString::number(mostResident - before)));
#endif
        // Dropped, its connection is gone too (the client reads nothing, so it cannot tell).
        if (s.web().pageCount() == 2)
            QVERIFY(waitUntil([&] { return s.web().guard()->admittedCount() == 2; }, 5000));
        else
            QCOMPARE(imports, 10);
        QCOMPARE(s.service->handpad().userObjects().size(), csv.count('\n'));
        // The busy pages stay, and the owner's page loads.
        typist.sendJson({{"type", "field"}, {"id", "textBox1"}, {"text", "7"}, {"seq", ++seq}});
        bool echoed = false;
        QVERIFY(waitUntil([&] {
            return echoed = echoed || typist.skimFor("\"seen\":" + QByteArray::number(seq) + ",\"text\":\"7\"");
        }, 5000));
        QVERIFY(importer.connected());
        QVERIFY(s.pageLoads());
    }

    // A page that announces a file again and again never holds the allowance longer than its
    // wait, nor takes it again before another page.
    void importAnnouncedAgainAndAgain()
    {
        Service s;
        QVERIFY(s.start());
        constexpr int WaitMs = 1000;
        s.web().actions()->setImportTimes(WaitMs, PageActions::ImportIntervalMs);
        WebClient holder, owner;
        QVERIFY(!holder.admit(s.port(), Code).isEmpty());
        QVERIFY(!owner.admit(s.port(), Code).isEmpty());
        holder.sendJson({{"type", "import"}, {"size", 100}});
        QVERIFY(!holder.next("importReady").isEmpty());
        // Announced again ten times a second until its wait has passed all the same, and on
        // as many times after.
        const auto announce = [&] {
            holder.sendJson({{"type", "import"}, {"size", 100}});
            QTest::qWait(100);
        };
        QVERIFY(waitUntil([&] {
            announce();
            return !s.web().actions()->importPending();
        }, 60000));
        for (int i = 0; i < 10; ++i)
            announce();
        QVERIFY(holder.pingAnswered());
        QCOMPARE(countOf(holder, "importReady"), 0);
        QVERIFY(!s.web().actions()->importPending());
        owner.received.clear();
        owner.sendJson({{"type", "import"}, {"size", 100}});
        QVERIFY(!owner.next("importReady").isEmpty());
        QVERIFY(s.pageLoads());
    }

    // A thousand "reconnect" messages with the value it has: a few are carried out, the rest
    // refused with the page's notice, and the settings file is never written.
    void sameSettingAThousandTimes()
    {
        Service s;
        QVERIFY(s.start());
        WebClient page;
        QVERIFY(!page.admit(s.port(), Code).isEmpty());
        const bool on = s.service->handpad().connection().reconnectWatcher().isEnabled();
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < 1000; ++i)
            page.sendJson({{"type", "reconnect"}, {"on", on}});
        // All answered: no more carried out than the rate over the time they took.
        QVERIFY(page.pingAnswered());
        const qint64 seconds = 1 + took.elapsed() / 1000;
        QVERIFY2(countOf(page, "notice") < 1000, qPrintable(QString::number(countOf(page, "notice"))));
        QVERIFY2(1000 - countOf(page, "notice") <= PageActions::RequestsPerSecond * seconds,
                 qPrintable(QStringLiteral("%1 carried out in %2 s").arg(1000 - countOf(page, "notice")).arg(seconds)));
        QVERIFY(!QFile::exists(s.settingsFile()));
        // A change is written: sent again as each is refused, until the rate lets one through.
        int told = countOf(page, "notice");
        page.sendJson({{"type", "reconnect"}, {"on", !on}});
        QVERIFY(waitUntil([&] {
            if (countOf(page, "notice") > told) {
                told = countOf(page, "notice");
                page.sendJson({{"type", "reconnect"}, {"on", !on}});
            }
            return QFile::exists(s.settingsFile());
        }));
        QVERIFY(s.pageLoads());
    }
};

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
