// The listening socket's bounds on its own, with plain TCP clients on loopback addresses.
#include "support/wait.h"
#include "web/connectionguard.h"

#include <QFile>
#include <QTcpSocket>
#include <QTest>

#include <list>
#include <memory>

using namespace hp;

namespace {

// A guard that takes its connections as Qt's HTTP server does.
struct Guarded {
    ConnectionGuard guard;
    QList<QTcpSocket *> taken;

    explicit Guarded(int timeoutMs = ConnectionGuard::RequestTimeoutMs) : guard(timeoutMs)
    {
        QObject::connect(&guard, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket *s = guard.nextPendingConnection())
                taken << s;
        });
    }
    bool listen() { return guard.listen(QHostAddress::LocalHost, 0); }
    // The server's side of the client. By address and port: clients bound to different
    // addresses can be given the same port.
    QTcpSocket *serverSide(const QTcpSocket &client) const
    {
        for (QTcpSocket *s : taken)
            if (s->peerPort() == client.localPort() && s->peerAddress() == client.localAddress())
                return s;
        return nullptr;
    }
};

struct Clients {
    std::list<QTcpSocket> all;

    QTcpSocket &open(const Guarded &g, const QString &from)
    {
        QTcpSocket &c = all.emplace_back();
        c.bind(QHostAddress(from));
        c.connectToHost(QHostAddress::LocalHost, g.guard.serverPort());
        return c;
    }
    int connected() const
    {
        return int(std::count_if(all.begin(), all.end(), [](const QTcpSocket &c) {
            return c.state() == QAbstractSocket::ConnectedState;
        }));
    }
};

// Whether the kernel still holds the server's end of the connection from clientPort (in any
// state: a plain close would leave it waiting to send what the client never read).
bool serverEndHeld(quint16 serverPort, quint16 clientPort)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = ':' + QByteArray::number(serverPort, 16).toUpper().rightJustified(4, '0');
    const QByteArray remote = ':' + QByteArray::number(clientPort, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() > 2 && f[1].endsWith(local) && f[2].endsWith(remote))
            return true;
    }
    return false;
}

} // namespace

class TestConnectionGuard : public QObject
{
    Q_OBJECT

private slots:
    void limits()
    {
        QCOMPARE(ConnectionGuard::MaxAdmitted, 32);
        QCOMPARE(ConnectionGuard::MaxWaiting, 32);
        QCOMPARE(ConnectionGuard::MaxConnections, 64);
        QCOMPARE(ConnectionGuard::MaxWaitingPerAddress, 8);
        QCOMPARE(ConnectionGuard::RequestTimeoutMs, 10000);
        QCOMPARE(ConnectionGuard().requestTimeoutMs(), 10000);
        QCOMPARE(ConnectionGuard::MaxHeadBytes, 8 * 1024);
        QCOMPARE(ConnectionGuard::MaxUnsentBytes, 256 * 1024);
        QCOMPARE(ConnectionGuard::unsentBound(1 << 20), 256 * 1024 + (1 << 20));
    }

    void caps_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("admitted"); // per address, asked for before the others come
        QTest::addColumn<int>("waiting");  // per address, tried
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("admittedKept");
        QTest::newRow("one address, within its cap") << 1 << 0 << 8 << 8 << 0;
        QTest::newRow("one address, past its cap") << 1 << 0 << 30 << 8 << 0;
        QTest::newRow("several addresses fill the waiting pool") << 4 << 0 << 12 << 32 << 0;
        QTest::newRow("admitted pages not counted per address") << 1 << 10 << 10 << 18 << 10;
        QTest::newRow("admitted pages have their own pool") << 4 << 8 << 8 << 64 << 32;
        // Past the admitted pool they stay as they were: waiting, and counted so.
        QTest::newRow("a full admitted pool") << 1 << 40 << 4 << 40 << 32;
    }

    // Connections past a cap are closed at once, those of an address past its own cap from its
    // oldest: its newest, the one its user waits for, always stays. Admitted pages stay.
    void caps()
    {
        QFETCH(int, addresses);
        QFETCH(int, admitted);
        QFETCH(int, waiting);
        QFETCH(int, kept);
        QFETCH(int, admittedKept);
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        const auto from = [](int i) { return QStringLiteral("127.0.0.%1").arg(i + 2); };
        int tried = 0;
        for (int a = 0; a < addresses; ++a)
            for (int i = 0; i < admitted; ++i) {
                QTcpSocket &c = clients.open(g, from(a));
                ++tried;
                // Each taken and admitted before the next comes: a slow machine must not turn
                // one into a waiting connection that then takes a waiting place.
                QVERIFY(waitUntil([&] { return g.serverSide(c); }, 20000));
                QCOMPARE(g.guard.admit(QHostAddress(from(a)), c.localPort()), tried <= ConnectionGuard::MaxAdmitted);
            }
        for (int a = 0; a < addresses; ++a)
            for (int i = 0; i < waiting; ++i, ++tried)
                clients.open(g, from(a));
        const auto closed = [&] { return g.guard.refusedCount() + g.guard.evictedCount(); };
        QVERIFY(waitUntil([&] { return g.guard.connectionCount() + closed() == tried; }));
        QCOMPARE(g.guard.connectionCount(), kept);
        QCOMPARE(g.guard.admittedCount(), admittedKept);
        QCOMPARE(closed(), tried - kept);
        QVERIFY(waitUntil([&] { return clients.connected() == kept; }));
        QCOMPARE(clients.all.back().state(), QAbstractSocket::ConnectedState);
        QVERIFY(g.guard.waitingCount() <= ConnectionGuard::MaxWaiting);
        for (int a = 0; a < addresses; ++a)
            QVERIFY(g.guard.waitingFrom(QHostAddress(from(a))) <= ConnectionGuard::MaxWaitingPerAddress);
    }

    // One past an address's bound takes the place of the one of its own idle the longest, not
    // of the oldest: one that is sending a request, or being answered, stays, as the browser's
    // connection for a page's script does while its old keep-alive ones idle.
    void idleOnesGoFirst()
    {
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        const QString from = QStringLiteral("127.0.0.5");
        std::vector<QTcpSocket *> mine;
        for (int i = 0; i < ConnectionGuard::MaxWaitingPerAddress; ++i) {
            QTcpSocket &c = clients.open(g, from);
            QVERIFY(waitUntil([&] { return g.serverSide(c); }));
            mine.push_back(&c);
        }
        // The oldest sends a request's first bytes; the second is being answered.
        mine[0]->write("GET / HT");
        QVERIFY(waitUntil([&] { return g.serverSide(*mine[0])->bytesAvailable() > 0; }));
        g.serverSide(*mine[1])->write("HTTP/1.1 200 OK\r\n");
        QVERIFY(waitUntil([&] { return mine[1]->bytesAvailable() > 0; }));
        QTcpSocket &newest = clients.open(g, from);
        QVERIFY(waitUntil([&] { return g.guard.evictedCount() == 1 && g.serverSide(newest); }));
        QVERIFY(waitUntil([&] { return mine[2]->state() == QAbstractSocket::UnconnectedState; }));
        for (QTcpSocket *c : {mine[0], mine[1], mine[3], &newest})
            QCOMPARE(c->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(g.guard.waitingFrom(QHostAddress(from)), ConnectionGuard::MaxWaitingPerAddress);
    }

    void crowd_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("each");
        QTest::addColumn<int>("ownerBefore"); // the owner's connections before the crowd came
        QTest::newRow("20 addresses of 10, the owner with none") << 20 << 10 << 0;
        QTest::newRow("32 addresses of one, the owner with one") << 32 << 1 << 1;
        QTest::newRow("4 addresses of 8, the owner with one") << 4 << 8 << 1;
    }

    // A full waiting pool makes room for a newcomer from the address that holds the most:
    // the owner, holding one or none, always gets in; the crowd makes room among its own.
    void crowd()
    {
        QFETCH(int, addresses);
        QFETCH(int, each);
        QFETCH(int, ownerBefore);
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        const QString owner = QStringLiteral("127.0.0.1");
        for (int i = 0; i < ownerBefore; ++i) {
            QTcpSocket &c = clients.open(g, owner);
            QVERIFY(waitUntil([&] { return g.serverSide(c); }));
        }
        int tried = ownerBefore;
        for (int i = 0; i < each; ++i)
            for (int a = 0; a < addresses; ++a, ++tried) {
                QTcpSocket &c = clients.open(g, QStringLiteral("127.0.1.%1").arg(a + 1));
                QVERIFY(waitUntil([&] { return c.state() != QAbstractSocket::ConnectingState; }));
            }
        QVERIFY(waitUntil([&] {
            return g.guard.connectionCount() + g.guard.refusedCount() + g.guard.evictedCount() == tried;
        }));
        QCOMPARE(g.guard.waitingCount(), std::min(tried, int(ConnectionGuard::MaxWaiting)));
        QTcpSocket &mine = clients.open(g, owner);
        QVERIFY(waitUntil([&] { return g.serverSide(mine); }));
        QVERIFY(waitUntil([&] {
            return g.guard.connectionCount() + g.guard.refusedCount() + g.guard.evictedCount() == tried + 1;
        }));
        QCOMPARE(g.guard.waitingCount(), ConnectionGuard::MaxWaiting);
        QVERIFY(g.guard.waitingFrom(QHostAddress(owner)) >= 1);
        // Still there both ways: a byte from the server's end comes after any reset would.
        g.serverSide(mine)->write("x");
        QVERIFY(waitUntil([&] { return mine.bytesAvailable() > 0 || mine.state() != QAbstractSocket::ConnectedState; }));
        QCOMPARE(mine.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(mine.readAll(), QByteArray("x"));
        for (int a = 0; a < addresses; ++a)
            QVERIFY(g.guard.waitingFrom(QHostAddress(QStringLiteral("127.0.1.%1").arg(a + 1)))
                    <= ConnectionGuard::MaxWaitingPerAddress);
    }

    void deadline_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("stays");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("upgraded") << "upgraded" << false;
        QTest::newRow("admitted") << "admitted" << true;
    }

    // A connection that has not given the code has its time from its start, whatever it does:
    // it goes no later than a plain one made after it that asks nothing. An admitted page has
    // none: it outlives that one.
    void deadline()
    {
        QFETCH(QString, then);
        QFETCH(bool, stays);
        constexpr int Timeout = 400;
        Guarded g(Timeout);
        QVERIFY(g.listen());
        Clients clients;
        const QHostAddress peer("127.0.0.2");
        QTcpSocket &c = clients.open(g, peer.toString());
        QVERIFY(waitUntil([&] { return g.serverSide(c); }));
        // In the same turn of the loop as its start, so before its time can be up.
        if (then == "admitted")
            QVERIFY(g.guard.admit(peer, c.localPort()));
        QTcpSocket &later = clients.open(g, QStringLiteral("127.0.0.3"));
        QVERIFY(waitUntil([&] { return g.serverSide(later); }));
        if (then == "upgraded")
            g.guard.upgraded(peer, c.localPort());
        // Their server ends, by the client's address while it has one.
        QTcpSocket *const first = g.serverSide(c), *const second = g.serverSide(later);
        QVERIFY(first && second);
        const auto held = [](const QTcpSocket *end) { return end->state() == QAbstractSocket::ConnectedState; };
        bool outlived = false;
        QVERIFY(waitUntil([&] {
            outlived = outlived || (!held(second) && held(first));
            return !held(second) && (stays || !held(first));
        }));
        QCOMPARE(outlived, stays);
        QCOMPARE(g.guard.connectionCount(), stays ? 1 : 0);
        QCOMPARE(g.guard.timedOutCount(), stays ? 1 : 2);
        if (!stays)
            QVERIFY(waitUntil([&] { return c.state() == QAbstractSocket::UnconnectedState; }));
    }

    // The socket reads no more ahead than a request head may be.
    void readsAheadOnlyAHead()
    {
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        QTcpSocket &c = clients.open(g, QStringLiteral("127.0.0.2"));
        QVERIFY(waitUntil([&] { return g.serverSide(c); }));
        c.write(QByteArray(1 << 20, 'a'));
        QVERIFY(waitUntil([&] { return g.guard.bufferedBytes() >= ConnectionGuard::MaxHeadBytes; }));
        // A byte on another connection, read after what waits on the first: that one still
        // holds no more.
        QTcpSocket &other = clients.open(g, QStringLiteral("127.0.0.3"));
        QVERIFY(waitUntil([&] { return g.serverSide(other); }));
        other.write("b");
        QVERIFY(waitUntil([&] { return g.serverSide(other)->bytesAvailable() == 1; }));
        QCOMPARE(g.serverSide(c)->bytesAvailable(), ConnectionGuard::MaxHeadBytes);
        QCOMPARE(g.guard.bufferedBytes(), ConnectionGuard::MaxHeadBytes + 1);
    }

    // A client that leaves its answers unread is dropped when the bound waits for it.
    void unreadAnswers()
    {
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        QTcpSocket &c = clients.all.emplace_back();
        c.bind(QHostAddress("127.0.0.2"));
        c.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        c.setReadBufferSize(1);
        c.connectToHost(QHostAddress::LocalHost, g.guard.serverPort());
        QVERIFY(waitUntil([&] { return g.serverSide(c); }));
        QTcpSocket *server = g.serverSide(c);
        const QByteArray answer(16 * 1024, 'x');
        // Answered while it waits within the bound, until the kernel's buffers are full.
        bool dropped = false;
        qint64 waited = 0;
        for (int i = 0; i < 4000 && !dropped; ++i) {
            waited = server->bytesToWrite();
            dropped = !g.guard.mayAnswer(server);
            if (!dropped)
                server->write(answer);
            QCoreApplication::processEvents();
        }
        QVERIFY(dropped);
        QVERIFY(waited >= ConnectionGuard::MaxUnsentBytes);
        QVERIFY(waited <= ConnectionGuard::MaxUnsentBytes + answer.size());
        QCOMPARE(server->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(g.guard.connectionCount(), 0);
        // Gone from the kernel too, with what waited in it for the client.
        if (QFile::exists(QStringLiteral("/proc/net/tcp")))
            QVERIFY(waitUntil([&] { return !serverEndHeld(g.guard.serverPort(), c.localPort()); }));
    }
};

QTEST_GUILESS_MAIN(TestConnectionGuard)
#include "tst_connectionguard.moc"
