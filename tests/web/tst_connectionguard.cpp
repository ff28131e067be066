// The listening socket's bounds on its own, with plain TCP clients on loopback addresses.
#include "support/wait.h"
#include "web/connectionguard.h"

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
    // The server's side of the client.
    QTcpSocket *serverSide(const QTcpSocket &client) const
    {
        for (QTcpSocket *s : taken)
            if (s->peerPort() == client.localPort())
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

} // namespace

class TestConnectionGuard : public QObject
{
    Q_OBJECT

private slots:
    void limits()
    {
        QCOMPARE(ConnectionGuard::MaxConnections, 64);
        QCOMPARE(ConnectionGuard::MaxWaitingPerAddress, 8);
        QCOMPARE(ConnectionGuard::RequestTimeoutMs, 10000);
        QCOMPARE(ConnectionGuard().requestTimeoutMs(), 10000);
        QCOMPARE(ConnectionGuard::MaxHeadBytes, 8 * 1024);
        QCOMPARE(ConnectionGuard::MaxUnsentBytes, 256 * 1024);
    }

    void caps_data()
    {
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("admitted"); // per address, before the others come
        QTest::addColumn<int>("waiting");  // per address, tried
        QTest::addColumn<int>("kept");
        QTest::newRow("one address, within its cap") << 1 << 0 << 8 << 8;
        QTest::newRow("one address, past its cap") << 1 << 0 << 30 << 8;
        QTest::newRow("several addresses, each capped") << 4 << 0 << 12 << 32;
        QTest::newRow("past the total") << 9 << 0 << 8 << 64;
        QTest::newRow("admitted pages not counted per address") << 1 << 10 << 10 << 18;
        QTest::newRow("admitted pages counted in the total") << 2 << 28 << 8 << 64;
    }

    // Connections past a cap are turned away at once; those kept stay.
    void caps()
    {
        QFETCH(int, addresses);
        QFETCH(int, admitted);
        QFETCH(int, waiting);
        QFETCH(int, kept);
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        const auto from = [](int i) { return QStringLiteral("127.0.0.%1").arg(i + 2); };
        for (int a = 0; a < addresses; ++a)
            for (int i = 0; i < admitted; ++i) {
                QTcpSocket &c = clients.open(g, from(a));
                QVERIFY(waitUntil([&] { return g.serverSide(c); }, 5000));
                g.guard.admitted(QHostAddress(from(a)), c.localPort());
            }
        for (int a = 0; a < addresses; ++a)
            for (int i = 0; i < waiting; ++i)
                clients.open(g, from(a));
        const int tried = addresses * (admitted + waiting);
        QVERIFY(waitUntil([&] { return g.guard.connectionCount() + g.guard.refusedCount() == tried; }, 5000));
        QCOMPARE(g.guard.connectionCount(), kept);
        QCOMPARE(g.guard.refusedCount(), tried - kept);
        QVERIFY(waitUntil([&] { return clients.connected() == kept; }, 5000));
        for (int a = 0; a < addresses; ++a)
            QVERIFY(g.guard.waitingFrom(QHostAddress(from(a))) <= ConnectionGuard::MaxWaitingPerAddress);
    }

    void deadline_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("stays");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a request answered") << "answered" << false;
        QTest::newRow("upgraded") << "upgraded" << true;
        QTest::newRow("admitted") << "admitted" << true;
    }

    // A connection has its time from its start or its last answer; a WebSocket's page has its
    // own, and an admitted page none.
    void deadline()
    {
        QFETCH(QString, then);
        QFETCH(bool, stays);
        constexpr int Timeout = 400;
        Guarded g(Timeout);
        QVERIFY(g.listen());
        Clients clients;
        QTcpSocket &c = clients.open(g, QStringLiteral("127.0.0.2"));
        QVERIFY(waitUntil([&] { return g.serverSide(c); }, 5000));
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(Timeout * 3 / 4);
        const QHostAddress peer("127.0.0.2");
        if (then == "answered")
            g.guard.requestHandled(g.serverSide(c));
        else if (then == "upgraded")
            g.guard.upgraded(peer, c.localPort());
        else if (then == "admitted")
            g.guard.admitted(peer, c.localPort());
        QTest::qWait(Timeout / 2);
        // Past the first time-out: only the plain connection has gone.
        QCOMPARE(g.guard.connectionCount(), then.isEmpty() ? 0 : 1);
        waitUntil([&] { return g.guard.connectionCount() == 0; }, Timeout * 3);
        QCOMPARE(g.guard.connectionCount(), stays ? 1 : 0);
        QCOMPARE(g.guard.timedOutCount(), stays ? 0 : 1);
        if (!stays)
            QVERIFY(waitUntil([&] { return c.state() == QAbstractSocket::UnconnectedState; }, 5000));
    }

    // The socket reads no more ahead than a request head may be.
    void readsAheadOnlyAHead()
    {
        Guarded g;
        QVERIFY(g.listen());
        Clients clients;
        QTcpSocket &c = clients.open(g, QStringLiteral("127.0.0.2"));
        QVERIFY(waitUntil([&] { return g.serverSide(c); }, 5000));
        c.write(QByteArray(1 << 20, 'a'));
        QVERIFY(waitUntil([&] { return g.guard.bufferedBytes() >= ConnectionGuard::MaxHeadBytes; }, 5000));
        QTest::qWait(200);
        QCOMPARE(g.guard.bufferedBytes(), ConnectionGuard::MaxHeadBytes);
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
        QVERIFY(waitUntil([&] { return g.serverSide(c); }, 5000));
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
        QVERIFY(waited < ConnectionGuard::MaxUnsentBytes + answer.size());
        QCOMPARE(server->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(g.guard.connectionCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConnectionGuard)
#include "tst_connectionguard.moc"
