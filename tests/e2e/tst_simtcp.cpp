// handpad-sim --listen: the simulated controller served over TCP on the loopback address, one
// client at a time, as a serial-to-network bridge serves its line.
#include "keys/keycommands.h"
#include "link/framereceiver.h"
#include "link/tcplink.h"
#include "support/program.h"
#include "support/wait.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace hp;

namespace {

// A client as Handpad is one: the TCP link and the frame receiver, screens counted by code.
class Client
{
public:
    TcpLink link;
    QList<char> screens; // the code byte of each frame received
    qint64 bytes = 0;
    int lost = 0;

    // Both lambdas capture this and write to members, so a Client has to stay at the address where
    // it was built for as long as the link can emit.
    Client()
    {
        QObject::connect(&link, &Link::bytesReceived, [this](const QByteArray &b) {
            // Counted before parsing, so data that never forms a frame still shows up here; the
            // refused client is checked against this total.
            bytes += b.size();
            m_rx.feed(b);
        });
        QObject::connect(&link, &Link::deviceLost, [this] { ++lost; });
    }

    bool connectTo(const QString &name)
    {
        QSignalSpy opened(&link, &Link::opened);
        QString error;
        return link.open(name, &error) && (opened.count() || opened.wait(30000));
    }

    // True means that the write was accepted; whether the simulator reacted is seen through
    // sees().
    bool press(HandKey key, int mode)
    {
        QString error;
        return link.write(keyCommand(key, mode).frame, &error);
    }

    bool sees(char code, int timeoutMs = 30000)
    {
        return waitUntil([&] { return screens.contains(code); }, timeoutMs);
    }

private:
    FrameReceiver m_rx{[this](const ReceivedFrame &f) { screens << char(f.Rxarray[2]); }};
};

constexpr char StatusCode = 'A';
constexpr char MenuCode = '2';

class Sim
{
public:
    QProcess process;
    QString name;

    bool start(const QStringList &args)
    {
        program::start(process, QStringLiteral(HANDPAD_SIM_PATH), args);
        if (!process.waitForStarted(30000))
            return false;
        static const QRegularExpression line(QStringLiteral("connect to: (tcp://\\S+)"));
        QString out;
        waitUntil([&] {
            out += QString::fromLocal8Bit(process.readAllStandardOutput());
            return line.match(out).hasMatch() || process.state() == QProcess::NotRunning;
        });
        name = line.match(out).captured(1);
        return !name.isEmpty();
    }

    // Waiting for the end frees the port and keeps QProcess from being destroyed while its program
    // still runs.
    ~Sim()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
};

} // namespace

class TestSimTcp : public QObject
{
    Q_OBJECT

private slots:
    void oneClientAtATime()
    {
        Sim sim;
        QVERIFY(sim.start({QStringLiteral("--listen"), QStringLiteral("0"), QStringLiteral("--paced")}));
        QVERIFY2(sim.name.startsWith(QLatin1String("tcp://127.0.0.1:")), qPrintable(sim.name));

        Client first;
        QVERIFY(first.connectTo(sim.name));
        QVERIFY(first.sees(StatusCode));
        QVERIFY(first.press(HandKey::Select1, 10)); // "Menu"
        QVERIFY(first.sees(MenuCode));

        // A second client while the first is connected: closed by the far side, told once,
        // given nothing.
        Client second;
        QSignalSpy secondLost(&second.link, &Link::deviceLost);
        QSignalSpy secondFailed(&second.link, &Link::openFailed);
        QString error;
        QVERIFY(second.link.open(sim.name, &error));
        QVERIFY(waitUntil([&] { return secondLost.count() + secondFailed.count() > 0; }));
        const QString reason = secondLost.isEmpty() ? secondFailed.at(0).at(0).toString()
                                                    : secondLost.at(0).at(0).toString();
        QVERIFY2(reason.contains(QLatin1String("another program")), qPrintable(reason));
        QCOMPARE(second.bytes, 0);
        QByteArray said;
        QVERIFY(waitUntil([&] {
            said += sim.process.readAllStandardError();
            return said.contains("another client is connected");
        }));

        // The first goes on undisturbed.
        first.screens.clear();
        QVERIFY(first.press(HandKey::Down, 2));
        QVERIFY(first.sees(MenuCode));
        QCOMPARE(first.lost, 0);
        // Told once: nothing more came for it while the first went on.
        QCOMPARE(secondLost.count() + secondFailed.count(), 1);

        // Once the first has left, the second gets in and finds the screen the mount shows.
        QVERIFY(first.link.close(&error));
        QVERIFY(waitUntil([&] {
            said += sim.process.readAllStandardError();
            // Its line ends as the system's do (CR LF on Windows).
            return said.contains(" left\n") || said.contains(" left\r\n");
        }));
        QVERIFY(second.connectTo(sim.name));
        QVERIFY(second.sees(MenuCode));
        QVERIFY(second.press(HandKey::Select3, 2)); // "Top"
        QVERIFY(second.sees(StatusCode));
    }

    void badListenAddress_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("phrase");
        // 65535 is the largest 16-bit port number, so 65536 is the first value refused.
        QTest::newRow("port too big") << "65536" << "not a port number";
        QTest::newRow("no port") << "127.0.0.1" << "port is missing";
        // This text is also a complete IPv6 address, so the port cannot be told from the last
        // group without brackets.
        QTest::newRow("IPv6 without brackets") << "::1:4000" << "brackets";
    }

    void badListenAddress()
    {
        QFETCH(QString, value);
        QFETCH(QString, phrase);
        QProcess process;
        program::start(process, QStringLiteral(HANDPAD_SIM_PATH), {QStringLiteral("--listen"), value});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(err.contains(phrase), qPrintable(err));
    }

    // The port taken: said, and the program ends.
    void portInUse()
    {
        Sim first;
        QVERIFY(first.start({QStringLiteral("--listen"), QStringLiteral("0")}));
        const QString port = first.name.section(QLatin1Char(':'), -1);
        QProcess second;
        program::start(second, QStringLiteral(HANDPAD_SIM_PATH), {QStringLiteral("--listen"), port});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("cannot open port " + port.toLatin1()));
    }
};

QTEST_GUILESS_MAIN(TestSimTcp)
#include "tst_simtcp.moc"
