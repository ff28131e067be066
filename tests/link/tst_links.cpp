// The one link interface over both of its implementations, as the window holds it: the same
// steps against a pseudo-terminal and a loopback TCP bridge, chosen by the name alone.
#include "link/anylink.h"
#include "link/pty.h"
#include "link/seriallink.h"
#include "link/tcpaddress.h"
#include "link/tcplink.h"
#include "support/bridge.h"
#include "support/frames.h"
#include "support/received.h"
#include "support/wait.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace hp;

namespace {

// The mount's end of the line.
class Peer
{
public:
    virtual ~Peer() = default;
    virtual bool start() = 0;
    virtual QString name() const = 0;
    // Called once the link is open.
    virtual bool attach() { return true; }
    virtual bool send(const QByteArray &bytes) = 0;
    virtual QByteArray read(int count) = 0;
    virtual void hangUp() = 0;
    // A name of this kind where nothing answers.
    virtual QString deadName() const = 0;
};

class PtyPeer : public Peer
{
public:
    bool start() override { return m_pty.open(); }
    QString name() const override { return m_pty.slavePath(); }
    bool send(const QByteArray &bytes) override { return m_pty.writeMaster(bytes); }
    QByteArray read(int count) override { return m_pty.readMasterAtLeast(count, 3000); }
    void hangUp() override { m_pty.closeMaster(); }
    QString deadName() const override { return QStringLiteral("/dev/handpad-no-such-port"); }

private:
    PtyPair m_pty;
};

class TcpPeer : public Peer
{
public:
    bool start() override { return m_bridge.listen(); }
    QString name() const override { return m_bridge.name(); }
    bool attach() override { return m_bridge.accept(3000); }
    bool send(const QByteArray &bytes) override { return m_bridge.send(bytes); }
    QByteArray read(int count) override { return m_bridge.read(count); }
    void hangUp() override { m_bridge.hangUp(); }
    QString deadName() const override
    {
        // A port that was just free: nothing listens there now.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return tcpName(QStringLiteral("127.0.0.1"), probe.serverPort());
    }

private:
    Bridge m_bridge;
};

std::unique_ptr<Peer> makePeer(const QString &kind)
{
    if (kind == QLatin1String("tcp"))
        return std::make_unique<TcpPeer>();
    return std::make_unique<PtyPeer>();
}

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void implementations_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("implementation");
        if (PtyPair::supported())
            QTest::newRow("serial over a pseudo-terminal") << "pty" << "hp::SerialLink";
        QTest::newRow("TCP over loopback") << "tcp" << "hp::TcpLink";
    }

    void implementations()
    {
        QFETCH(QString, kind);
        QFETCH(QString, implementation);

        auto peer = makePeer(kind);
        QVERIFY(peer->start());
        AnyLink link;
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy failed(&link, &Link::openFailed);
        QSignalSpy received(&link, &Link::bytesReceived);
        QSignalSpy lost(&link, &Link::deviceLost);
        QString error;

        // Opened: at once or a little later, told by opened() either way.
        QVERIFY2(link.open(peer->name(), &error), qPrintable(error));
        QVERIFY(link.current());
        QCOMPARE(link.current()->metaObject()->className(), implementation.toLatin1());
        QVERIFY(waitUntil([&] { return opened.count() == 1; }, 3000));
        QVERIFY(link.isOpen());
        QVERIFY(!link.isConnecting());
        QCOMPARE(failed.count(), 0);
        QVERIFY(peer->attach());
        QVERIFY(!link.open(peer->name(), &error)); // already open

        // Frames both ways, byte for byte.
        const QByteArray key("\xFA\x41\x71\xFB", 4);
        QVERIFY2(link.write(key, &error), qPrintable(error));
        QCOMPARE(peer->read(key.size()), key);
        const QByteArray screen = testframes::menu({"Go to coordinates", "Catalogues"}, 2);
        QVERIFY(peer->send(screen));
        QVERIFY(waitUntil([&] { return joined(received).size() >= screen.size(); }, 3000));
        QCOMPARE(joined(received), screen);

        // The far end gone: told once, closed, writes refused in words.
        peer->hangUp();
        QVERIFY(lost.wait(3000));
        QTest::qWait(200);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!lost.at(0).at(0).toString().isEmpty());
        QVERIFY(!link.isOpen());
        QVERIFY(!link.write(key, &error));
        QVERIFY(!error.isEmpty());

        // A name where nothing answers: refused at once, or the attempt fails; never both,
        // never silence.
        opened.clear();
        error.clear();
        const bool started = link.open(peer->deadName(), &error);
        if (started)
            QVERIFY(waitUntil([&] { return failed.count() == 1; }, 6000));
        const QString reason = started ? failed.at(0).at(0).toString() : error;
        QVERIFY(!reason.isEmpty());
        QTest::qWait(100);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!link.isOpen());
        QVERIFY(!link.isConnecting());
    }

    // One link, names of either kind in turn: each open goes to the implementation its name asks.
    void switchesByName()
    {
        AnyLink link;
        QSignalSpy opened(&link, &Link::opened);
        QString error;
        QStringList order;
        for (const QString &kind : {QStringLiteral("tcp"), QStringLiteral("pty"), QStringLiteral("tcp")}) {
            if (kind == QLatin1String("pty") && !PtyPair::supported())
                continue;
            auto peer = makePeer(kind);
            QVERIFY(peer->start());
            opened.clear();
            QVERIFY2(link.open(peer->name(), &error), qPrintable(error));
            QVERIFY(waitUntil([&] { return opened.count() == 1; }, 3000));
            QVERIFY(peer->attach());
            const QByteArray key("\xFA\x41\x72\xFB", 4);
            QVERIFY(link.write(key, &error));
            QCOMPARE(peer->read(key.size()), key);
            order << link.current()->metaObject()->className();
            QVERIFY(link.close(&error));
        }
        QStringList expected{QStringLiteral("hp::TcpLink"), QStringLiteral("hp::SerialLink"),
                             QStringLiteral("hp::TcpLink")};
        if (!PtyPair::supported())
            expected.removeAt(1);
        QCOMPARE(order, expected);
    }
};

QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
