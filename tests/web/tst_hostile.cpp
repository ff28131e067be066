// The web handpad under hostile clients on the loopback address: floods, endless requests,
// idle connections, silent sockets, other sites' pages. Each case checks what Handpad holds
// while it lasts and that the page is still served afterwards.
#include "rawclient.h"
#include "web/connectionguard.h"
#include "web/webhandpad.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <list>

using namespace hp;

namespace {

const QString Code = QStringLiteral("482913");
// Shorter than the real limits, so that each case takes seconds.
constexpr int RequestTimeoutMs = 1500;
constexpr int HelloTimeoutMs = 1000;

qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

struct Server {
    WebHandpad web{Code};

    bool start(int helloTimeoutMs = HelloTimeoutMs)
    {
        web.setTimeouts(RequestTimeoutMs, helloTimeoutMs);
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
        QVERIFY(s.start());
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

    // Connections that send nothing: no more than a few from one address stay, the page
    // still loads from another, and those that stayed go at their time-out.
    void idleConnections()
    {
        Server s;
        QVERIFY(s.start());
        std::list<RawClient> idle(200);
        const QHostAddress from("127.0.0.2");
        // On a slow machine the first ones may reach their time-out while the rest still
        // connect, and make room: the bound holds at every step, whatever the pace.
        for (RawClient &c : idle) {
            QVERIFY(c.connectFrom(s.port(), from.toString()));
            QVERIFY(s.guard().waitingFrom(from) <= ConnectionGuard::MaxWaitingPerAddress);
        }
        // Every one decided: refused at once, timed out, or held.
        QVERIFY(waitUntil([&] {
            return s.guard().refusedCount() + s.guard().timedOutCount() + s.guard().connectionCount() == 200;
        }, 5000));
        QVERIFY(s.guard().connectionCount() <= ConnectionGuard::MaxWaitingPerAddress);
        QVERIFY(waitUntil([&] {
            return std::count_if(idle.begin(), idle.end(), [](const RawClient &c) { return c.connected(); })
                    == s.guard().connectionCount();
        }, 5000));
        QVERIFY(s.pageLoads());
        QVERIFY(waitUntil([&] { return s.guard().connectionCount() == 0; }, RequestTimeoutMs * 3));
        QVERIFY(waitUntil([&] {
            return std::none_of(idle.begin(), idle.end(), [](const RawClient &c) { return c.connected(); });
        }, 5000));
        QVERIFY(s.pageLoads());
    }

    void silentSocket_data()
    {
        QTest::addColumn<bool>("pings");
        QTest::newRow("says nothing") << false;
        // Pongs wait for it at the server: a polite close would wait behind them for ever.
        QTest::newRow("pings, reads nothing") << true;
    }

    // A WebSocket that never says hello and never reads is dropped at its time-out at once, not
    // closed with a goodbye that would wait for it to read.
    void silentSocket()
    {
        QFETCH(bool, pings);
        QCOMPARE(WebHandpad::HelloTimeoutMs, 10000);
        constexpr int Hello = 3000;
        Server s;
        QVERIFY(s.start(Hello));
        RawClient silent;
        QVERIFY(silent.connectFrom(s.port(), QStringLiteral("127.0.0.2"), false));
        // Few pings on their way at any time.
        silent.socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
        silent.socket->write(RawClient::upgradeRequest(s.port()));
        QElapsedTimer clock;
        clock.start();
        qint64 most = 0;
        bool pastRequestTimeout = false;
        QVERIFY(waitUntil(
            [&] {
                // Enough pings that pongs wait in Handpad (the kernel's buffers are full), not
                // so many that they reach the bound.
                if (pings && silent.socket->bytesToWrite() == 0 && s.guard().bufferedBytes() < 128 * 1024)
                    for (int i = 0; i < 10; ++i)
                        silent.sendPing();
                most = std::max(most, s.guard().bufferedBytes());
                // Upgraded: the guard's own request time-out no longer applies, the hello one does.
                if (clock.elapsed() > RequestTimeoutMs + 200 && !pastRequestTimeout) {
                    pastRequestTimeout = true;
                    if (s.guard().connectionCount() != 1)
                        return true;
                }
                return s.guard().connectionCount() == 0;
            },
            Hello + 5000));
        QVERIFY(pastRequestTimeout);
        QVERIFY2(clock.elapsed() > Hello * 9 / 10 && clock.elapsed() < Hello + 500,
                 qPrintable(QString::number(clock.elapsed())));
        if (pings)
            QVERIFY2(most > 0 && most < ConnectionGuard::MaxUnsentBytes, qPrintable(QString::number(most)));
        QCOMPARE(s.guard().timedOutCount(), 0);
        QCOMPARE(s.web.pageCount(), 0);
        QVERIFY(s.pageLoads());
    }

    // Pings without end, their pongs never read: dropped once the bound waits for it, long
    // before its time-out.
    void pingFlood()
    {
        Server s;
        QVERIFY(s.start(5000));
        RawClient flood;
        QVERIFY(flood.connectFrom(s.port(), QStringLiteral("127.0.0.2"), false));
        flood.socket->write(RawClient::upgradeRequest(s.port()));
        QElapsedTimer clock;
        clock.start();
        qint64 most = 0;
        QVERIFY(waitUntil(
            [&] {
                if (flood.socket->bytesToWrite() < 64 * 1024)
                    for (int i = 0; i < 100; ++i)
                        flood.sendPing();
                most = std::max(most, s.guard().bufferedBytes());
                return s.guard().connectionCount() == 0;
            },
            10000));
        QVERIFY(clock.elapsed() < 5000);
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
        if (status >= 400) {
            QVERIFY(waitUntil([&] { client.received += client.socket->readAll(); return !client.connected(); }, 5000));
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
        // Reading again, it sees the latest state last.
        slow.socket->setReadBufferSize(0);
        QElapsedTimer quiet;
        quiet.start();
        waitUntil(
            [&] {
                const QByteArray more = slow.socket->readAll();
                if (!more.isEmpty() || s.web.unsentBytes() > 0)
                    quiet.restart();
                slow.received += more;
                return quiet.elapsed() > 300;
            },
            10000);
        const QList<QByteArray> frames = slow.textFrames();
        QVERIFY(!frames.isEmpty());
        const QJsonObject last = QJsonDocument::fromJson(frames.last()).object();
        QCOMPARE(last.value("type").toString(), QString("state"));
        QCOMPARE(last.value("night").toBool(), night);
        QVERIFY(frames.size() < states);
        QVERIFY(s.pageLoads());
    }
};

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
