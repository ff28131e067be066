// The TCP link against servers on the loopback address: names, connecting, the bytes both
// ways, every failure in words, a far side that goes away, and frames cut across segments.
#include "link/framereceiver.h"
#include "link/tcpaddress.h"
#include "link/tcplink.h"
#include "support/bridge.h"
#include "support/frames.h"
#include "support/received.h"
#include "support/silentlistener.h"
#include "support/wait.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace hp;

// Runs TcpLink and its name parser through Qt Test: first the text forms alone, then live
// connections on the loopback address. The data methods feed rows to the tests of the same name.
// In the live tests a Bridge listens, the link opens the bridge's name, and signal spies record
// what the link reports while the event loop runs. Since link and bridge share one thread, nothing
// moves until a test waits, so each step is followed by a wait before its result is checked. The
// last two tests pass the received bytes on to a FrameReceiver and compare whole frames.
class TestTcp : public QObject
{
    Q_OBJECT

private slots:
    // An empty host marks a name that must be refused. In those rows the port is a filler that
    // names() does not compare; in the accepted rows it is the error that goes unread.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("error"); // a phrase of the refusal

        QTest::newRow("IPv4") << "tcp://192.168.1.20:4001" << "192.168.1.20" << 4001 << "";
        QTest::newRow("name") << "tcp://observatory-pi.local:2000" << "observatory-pi.local" << 2000 << "";
        QTest::newRow("scheme in capitals") << "TCP://bridge:23" << "bridge" << 23 << "";
        QTest::newRow("IPv6") << "tcp://[fe80::1]:4001" << "fe80::1" << 4001 << "";
        QTest::newRow("IPv6 loopback") << "tcp://[::1]:65535" << "::1" << 65535 << "";
        // Without brackets the last colon is ambiguous: 4001 could be the port or one more group
        // of the address. The name is refused rather than guessed at.
        QTest::newRow("IPv6 unbracketed") << "tcp://fe80::1:4001" << "" << 0 << "goes in brackets";
        QTest::newRow("no port") << "tcp://bridge" << "" << 0 << "port is missing";
        // A host holding %1 would be spoilt if the name were put together by chained
        // QString::arg() calls, the later one filling the port into the zone. The round trip in
        // names() would show it.
        QTest::newRow("IPv6 scope like a placeholder") << "tcp://[e8::%1]:1" << "e8::%1" << 1 << "";
        QTest::newRow("empty port") << "tcp://bridge:" << "" << 0 << "not a port number";
        // The one row that checks the range in the message as well. With 65535 accepted above and
        // 65536 refused below, both ends of the range are held.
        QTest::newRow("port 0") << "tcp://bridge:0" << "" << 0 << "not a port number (1 to 65535)";
        QTest::newRow("port too big") << "tcp://bridge:65536" << "" << 0 << "not a port number";
        // What follows the port's colon must be a number to its end, so "4001/x" is refused, not
        // cut down to 4001.
        QTest::newRow("port with a path") << "tcp://bridge:4001/x" << "" << 0 << "not a port number";
        QTest::newRow("no host") << "tcp://:4001" << "" << 0 << "host is missing";
        QTest::newRow("space in host") << "tcp://my bridge:4001" << "" << 0 << "not a host name";
        QTest::newRow("user part") << "tcp://me@bridge:4001" << "" << 0 << "not a host name";
        QTest::newRow("bracket unclosed") << "tcp://[::1:4001" << "" << 0 << "no closing bracket";
        QTest::newRow("bracketed IPv4") << "tcp://[10.0.0.1]:4001" << "" << 0 << "not an IPv6 address";
        QTest::newRow("serial name") << "/dev/ttyUSB0" << "" << 0 << "tcp://HOST:PORT";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, error);

        QString reason;
        const auto address = parseTcpName(name, &reason);
        // A refusal is expected exactly where the row has no host, so a name wrongly accepted
        // fails here as surely as one wrongly refused.
        QCOMPARE(address.has_value(), !host.isEmpty());
        if (address) {
            QCOMPARE(address->host, host);
            QCOMPARE(int(address->port), port);
            // And back to a name that parses to the same.
            const auto again = parseTcpName(tcpName(address->host, address->port), nullptr);
            QVERIFY(again);
            QCOMPARE(again->host, host);
            return;
        }
        QVERIFY2(reason.contains(error), qPrintable(reason));
        // A name that cannot be tried is refused by open() at once, with the same words.
        TcpLink link;
        QSignalSpy failed(&link, &Link::openFailed);
        QString openError;
        // The refusal comes as the return value and the text alone. No attempt has begun, so
        // openFailed() must stay silent, or a caller would tell the user twice.
        QVERIFY(!link.open(name, &openError));
        QCOMPARE(openError, reason);
        QVERIFY(!link.isConnecting());
        QCOMPARE(failed.count(), 0);
    }

    // The brackets' check needs no network module: it agrees with QHostAddress on the forms
    // people write, and on the near misses.
    void ipv6Addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipv6");

        QTest::newRow("loopback") << "::1" << true;
        QTest::newRow("any") << "::" << true;
        QTest::newRow("link-local") << "fe80::1" << true;
        QTest::newRow("capitals") << "FE80::ABCD" << true;
        QTest::newRow("eight groups") << "2001:db8:0:0:1:0:0:1" << true;
        QTest::newRow("four-digit groups") << "2001:0db8:85a3:0000:0000:8a2e:0370:7334" << true;
        QTest::newRow("gap at the end") << "2001:db8::" << true;
        // Seven groups are written out, so the gap stands for a single zero group, the least it
        // may stand for.
        QTest::newRow("gap for one group") << "1::2:3:4:5:6:7" << true;
        QTest::newRow("seven groups and a gap") << "::1:2:3:4:5:6:7" << true;
        QTest::newRow("IPv4-mapped") << "::ffff:192.168.1.20" << true;
        // A dotted IPv4 tail fills two of the eight groups: six and two make eight, with no gap
        // needed. In the next row five and two make seven, and the gap supplies the last.
        QTest::newRow("IPv4 after six groups") << "1:2:3:4:5:6:1.2.3.4" << true;
        QTest::newRow("IPv4 after a gap") << "1:2:3:4:5::0.0.0.0" << true;
        QTest::newRow("zone by name") << "fe80::1%eth0" << true;
        QTest::newRow("zone by number") << "fe80::1%3" << true;
        QTest::newRow("zone after IPv4") << "::ffff:10.0.0.1%wlan0" << true;

        QTest::newRow("empty") << "" << false;
        QTest::newRow("IPv4") << "10.0.0.1" << false;
        QTest::newRow("name") << "bridge" << false;
        QTest::newRow("bracketed") << "[::1]" << false;
        QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false;
        QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << false;
        // Eight groups already fill the address, which leaves the gap nothing to stand for.
        QTest::newRow("eight groups and a gap") << "::1:2:3:4:5:6:7:8" << false;
        QTest::newRow("two gaps") << "1::2::3" << false;
        QTest::newRow("three colons") << ":::" << false;
        QTest::newRow("one colon") << ":" << false;
        QTest::newRow("leading colon") << ":1::" << false;
        QTest::newRow("trailing colon") << "1:2:3:4:5:6:7:" << false;
        QTest::newRow("five hex digits") << "12345::" << false;
        // The limit is on digits written, not on value: five zeros are refused though they amount
        // to 0.
        QTest::newRow("leading zeros past four") << "00000::1" << false;
        QTest::newRow("not hex") << "g::1" << false;
        // Seven groups and the two of the IPv4 tail make nine, one too many. In the next row six
        // and two make eight, so there is no room for the gap.
        QTest::newRow("IPv4 too many groups") << "1:2:3:4:5:6:7:1.2.3.4" << false;
        QTest::newRow("IPv4 and a gap too many") << "1::2:3:4:5:6:1.2.3.4" << false;
        QTest::newRow("IPv4 first") << "1.2.3.4::" << false;
        QTest::newRow("IPv4 of three") << "::ffff:1.2.3" << false;
        QTest::newRow("IPv4 of five") << "::ffff:1.2.3.4.5" << false;
        QTest::newRow("IPv4 past 255") << "::ffff:256.2.3.4" << false;
        QTest::newRow("IPv4 leading zero") << "::ffff:1.2.3.04" << false;
        QTest::newRow("IPv4 empty part") << "::ffff:1..3.4" << false;
        QTest::newRow("two zones") << "fe80::1%e%th0" << false;
        QTest::newRow("zone twice marked") << "fe80::1%%" << false;
        QTest::newRow("host and port") << "::1]:4001" << false;
    }

    void ipv6Addresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, ipv6);
        QCOMPARE(isIPv6Address(text), ipv6);
        // Both are held to the row's own answer, not just to each other. If a Qt release judged a
        // form differently, this line would fail and the one above would not.
        QCOMPARE(QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol, ipv6);
    }

    void connectsAndCarriesBytes()
    {
        Bridge bridge;
        QVERIFY(bridge.listen());
        TcpLink link;
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy received(&link, &Link::bytesReceived);
        QString error;
        // The second round opens the same link again after close(), so anything left over from the
        // first connection would show.
        for (int round = 0; round < 2; ++round) {
            opened.clear();
            // Connecting never blocks: open() returns before the far side has answered.
            QVERIFY2(link.open(bridge.name(), &error), qPrintable(error));
            // Checked before the event loop has run again, so the link must still be between
            // closed and open here.
            QVERIFY(link.isConnecting());
            QVERIFY(!link.isOpen());
            QVERIFY(opened.wait(3000));
            QCOMPARE(opened.count(), 1);
            QVERIFY(link.isOpen());
            QCOMPARE(link.portName(), bridge.name());
            // Low delay turns off the gathering of small writes, which could hold back a key frame
            // of four bytes. Keep-alive has the system probe a quiet connection, so a vanished far
            // side can be noticed.
            QCOMPARE(link.socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
            QCOMPARE(link.socketOption(QAbstractSocket::KeepAliveOption).toInt(), 1);
            // The link can be open before this call: the system completes the handshake for a
            // listening socket, and the bridge takes the waiting connection afterwards.
            QVERIFY(bridge.accept());

            const QByteArray key("\xFA\x41\x71\xFB", 4);
            QVERIFY2(link.write(key, &error), qPrintable(error));
            QCOMPARE(bridge.read(key.size()), key);

            received.clear();
            const QByteArray screen = testframes::noText();
            bridge.send(screen);
            // TCP keeps no message bounds, so one frame may come in several bytesReceived()
            // signals. The joined size is awaited, not a number of signals.
            QVERIFY(waitUntil([&] { return joined(received).size() >= screen.size(); }, 3000));
            QCOMPARE(joined(received), screen);

            // Closed by us: the bridge sees the end, nothing is reported as lost.
            QSignalSpy lost(&link, &Link::deviceLost);
            QVERIFY(link.close(&error));
            QVERIFY(!link.isOpen());
            QVERIFY(!link.write(key, &error));
            QCOMPARE(error, QStringLiteral("The connection is closed."));
            QVERIFY(waitUntil([&] { return bridge.client->state() == QAbstractSocket::UnconnectedState; }, 3000));
            // Leaves time for a late deviceLost() to arrive before the count is read.
            QTest::qWait(50);
            QCOMPARE(lost.count(), 0);
        }
    }

    // Each failure ends the attempt once, in words that say what to do.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("refused") << "refused"
                                 << QStringList{"refused the connection", "Is the bridge running",
                                                "is the port right"};
        QTest::newRow("no answer") << "silent" << QStringList{"did not answer within 0.3 seconds",
                                                              "switched on", "firewall"};
        QTest::newRow("closed at once") << "closing" << QStringList{"closed the connection",
                                                                    "another program"};
    }

    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, phrases);

        Bridge bridge;
        QVERIFY(bridge.listen());
        const QString name = bridge.name();
        // Name and port are taken while the server listens; once it is closed, serverPort()
        // returns 0.
        const quint16 port = bridge.server.serverPort();
        SilentListener silent;
        if (kind == QLatin1String("refused")) {
            bridge.server.close(); // the port is free again: nothing listens there
        } else if (kind == QLatin1String("silent")) {
            if (!SilentListener::supported())
                QSKIP("needs a listener with a full queue");
            // Frees the port so that the silent listener can take it, and the name read above
            // leads there.
            bridge.server.close();
            QVERIFY(silent.start(port));
        } else {
            QObject::connect(&bridge.server, &QTcpServer::newConnection, [&] {
                bridge.server.nextPendingConnection()->close();
            });
        }

        TcpLink link;
        // Gives the "0.3 seconds" of the expected phrase, and keeps the silent case well inside
        // the 3000 ms wait below.
        link.setConnectTimeout(300);
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy failed(&link, &Link::openFailed);
        QSignalSpy lost(&link, &Link::deviceLost);
        QString error;
        QVERIFY2(link.open(name, &error), qPrintable(error));
        // Either signal may end the attempt: when the bridge closes at once, the link may already
        // have reported itself open, and the end is then told as a loss.
        QVERIFY(waitUntil([&] { return failed.count() + lost.count() > 0; }, 3000));
        QTest::qWait(400); // past the time-out: nothing more may come
        // A bridge that accepts and closes at once looks connected for a moment.
        const QString reason = failed.isEmpty() ? lost.at(0).at(0).toString()
                                                : failed.at(0).at(0).toString();
        QCOMPARE(failed.count() + lost.count(), 1);
        QVERIFY(opened.count() <= 1);
        for (const QString &p : phrases)
            QVERIFY2(reason.contains(p), qPrintable(reason));
        QVERIFY(reason.contains(name));
        QVERIFY(!link.isOpen());
        QVERIFY(!link.isConnecting());
    }

    // Pressing again while connecting gives up: no message, and the link can try again.
    void givingUpWhileConnecting()
    {
        Bridge bridge;
        QVERIFY(bridge.listen());
        TcpLink link;
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy failed(&link, &Link::openFailed);
        QString error;
        QVERIFY(link.open(bridge.name(), &error));
        QVERIFY(link.isConnecting());
        QVERIFY(link.close(&error));
        QVERIFY(!link.isConnecting());
        // The bridge is listening and would have answered, so an attempt not really dropped would
        // show as opened() within this time.
        QTest::qWait(200);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!link.isOpen());
        QVERIFY(link.open(bridge.name(), &error));
        QVERIFY(opened.wait(3000));
    }

    // The far side closing in the middle of a frame: what came is handed on, the loss is told
    // once, and a new connection starts a clean stream.
    void farSideClosesMidFrame()
    {
        Bridge bridge;
        QVERIFY(bridge.listen());
        TcpLink link;
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy lost(&link, &Link::deviceLost);
        QList<QByteArray> frames;
        FrameReceiver rx([&](const ReceivedFrame &f) {
            frames << f.bytes();
        });
        connect(&link, &Link::bytesReceived, [&](const QByteArray &b) { rx.feed(b); });
        QString error;
        QVERIFY(link.open(bridge.name(), &error));
        QVERIFY(opened.wait(3000));
        QVERIFY(bridge.accept());
        const QByteArray menu = testframes::menu({"Go to coordinates", "Catalogues"}, 1);
        // One whole frame, then the first 40 bytes of the same frame again: only the whole one may
        // come out of the receiver.
        bridge.send(menu + menu.left(40));
        // Unlike abort(), this sends what is still waiting to be written before it closes, so the
        // cut piece reaches the link too.
        bridge.client->disconnectFromHost();
        QVERIFY(lost.wait(3000));
        QTest::qWait(200);
        QCOMPARE(lost.count(), 1);
        QVERIFY(lost.at(0).at(0).toString().contains(QStringLiteral("closed the connection")));
        QVERIFY(!link.isOpen());
        QCOMPARE(frames, QList<QByteArray>{menu});

        // The bridge back: the next stream's first frame arrives whole.
        QVERIFY(link.open(bridge.name(), &error));
        QVERIFY(opened.wait(3000));
        QVERIFY(bridge.accept());
        // The test does not reset the receiver, which was last fed the 40 bytes of a cut frame.
        // They must not swallow or spoil this one.
        bridge.send(menu);
        QVERIFY(waitUntil([&] { return frames.size() == 2; }, 3000));
        QCOMPARE(frames.at(1), menu);
    }

    // The receiver sees a stream: cut at any byte across TCP segments, every frame arrives whole.
    void framesCutAcrossSegments()
    {
        Bridge bridge;
        QVERIFY(bridge.listen());
        TcpLink link;
        QSignalSpy opened(&link, &Link::opened);
        QString error;
        QVERIFY(link.open(bridge.name(), &error));
        QVERIFY(opened.wait(3000));
        QVERIFY(bridge.accept());

        QList<QByteArray> frames;
        FrameReceiver rx([&](const ReceivedFrame &f) {
            frames << f.bytes();
        });
        qsizetype arrived = 0;
        int reads = 0;
        connect(&link, &Link::bytesReceived, [&](const QByteArray &b) {
            rx.feed(b);
            arrived += b.size();
            ++reads;
        });
        const QByteArray first = testframes::yesNo("Park the mount?", "Yes / No");
        const QByteArray second = testframes::noText();
        const QByteArray stream = first + second;
        // Starts at 1 and stops short of the full size so that both pieces hold at least one byte.
        // The cut at first.size() falls exactly between the two frames. Connection and receiver
        // are kept from pass to pass; only the tallies start again.
        for (qsizetype cut = 1; cut < stream.size(); ++cut) {
            frames.clear();
            arrived = 0;
            reads = 0;
            bridge.send(stream.left(cut));
            // The first piece is read before the rest is sent, so they cannot share a read.
            QVERIFY(waitUntil([&] { return arrived == cut; }, 3000));
            bridge.send(stream.mid(cut));
            QVERIFY(waitUntil([&] { return arrived == stream.size(); }, 3000));
            // Shows that the stream really came in pieces; in a single read the pass would prove
            // nothing about cuts. The message gives the cut that failed.
            QVERIFY2(reads >= 2, qPrintable(QString::number(cut)));
            QCOMPARE(frames, (QList<QByteArray>{first, second}));
        }
    }
};

// The guiless main makes a QCoreApplication: sockets and waits have their event loop, and no
// display is needed.
QTEST_GUILESS_MAIN(TestTcp)
#include "tst_tcp.moc"
