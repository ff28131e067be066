// The faults of a night at the telescope, over real pseudo-terminals: a peer that stops reading,
// a port opened and closed many times while frames flow, line noise, a device that goes away in
// the middle of a frame, a port another program holds.
#include "support/formfixture.h"
#include "support/program.h"
#include "support/residentmemory.h"
#include "link/seriallink.h"
#include "support/wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextEdit>
#include <QThread>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int LineBytesPerMs = 23; // 230400 baud, ten bits a byte

QByteArray statusFrame(const QString &line1)
{
    return testframes::status(line1, QStringLiteral("DEC +22 00 00"), QStringLiteral("Tracking"),
                              1, 1, 2, 0, 0);
}

// What each open file descriptor leads to ("/dev/pts/3", "socket:"), sorted. Qt's pool threads
// (drawing a picture scaled starts them, as many as the machine's load lets it) each hold an
// event descriptor until they expire: they are ended first, so that only what stays is counted.
QStringList openFileDescriptors()
{
    QThreadPool::globalInstance()->waitForDone();
    QStringList out;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::Dirs))
        out << QFile::symLinkTarget(fds.filePath(fd)).replace(QRegularExpression(QStringLiteral("\\[\\d+\\]$")), QString());
    out.sort();
    return out;
}

long residentKiB()
{
    const long long bytes = residentBytes();
    return bytes < 0 ? -1 : long(bytes / 1024);
}

// Bytes that are not a frame, at the line rate: random, but with the markers far more often than
// chance so that frames are started, cut short and run past their length.
QByteArray noise(QRandomGenerator &random, int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (char &c : b) {
        const quint32 r = random.bounded(16u);
        c = r == 0 ? char(250) : r == 1 ? char(251) : r == 2 ? 'R' : char(random.bounded(256u));
    }
    return b;
}

QString displayText(const FormFixture &fx)
{
    return fx.child<QTextEdit>("richTxtRx")->toPlainText();
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    // The mount's side stops reading and the line fills up: a key press gives up after the
    // write time-out and says so; once the line drains, the window works as before.
    void peerStopsReading()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(statusFrame(QStringLiteral("before"))));

        // Fill the line from a second opener until the kernel takes no more.
        const int filler = ::open(fx.line.slavePath().toLocal8Bit().constData(),
                                  O_WRONLY | O_NOCTTY | O_NONBLOCK);
        QVERIFY2(filler >= 0, std::strerror(errno));
        const QByteArray block(4096, 'x');
        // The kernel moves queued bytes on to the master's side in the background and so makes
        // room again: fill until a pause frees nothing more.
        qint64 filled = 0;
        for (qint64 round = 1; round > 0;) {
            round = 0;
            for (ssize_t n; (n = ::write(filler, block.constData(), size_t(block.size()))) > 0;)
                round += n;
            filled += round;
            QThread::msleep(50);
        }
        ::close(filler);
        QVERIFY(filled > 0);

        QElapsedTimer timer;
        timer.start();
        fx.click("btnUp");
        const qint64 waited = timer.elapsed();
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(!fx.messages.first().isEmpty(), "the failure is described");
        QVERIFY2(waited >= hp::SerialLink::WriteTimeoutMs - 100,
                 qPrintable(QStringLiteral("gave up after %1 ms").arg(waited)));
        QVERIFY(fx.form->connection().link().isOpen());

        // The peer reads again: what is still queued holds no piece of the failed key frame,
        // and the next key arrives whole.
        QByteArray drained;
        while (true) {
            const QByteArray got = fx.line.readMaster(200);
            if (got.isEmpty())
                break;
            drained += got;
        }
        QVERIFY(!drained.contains(char(250)));
        fx.messages.clear();
        fx.click("btnDown");
        QCOMPARE(fx.written(4), QByteArray("\xFA" "Az\xFB", 4));
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(fx.screen(statusFrame(QStringLiteral("after"))));
        QVERIFY(displayText(fx).contains(QLatin1String("after")));
    }

    // Fifty times open, a few frames, close, with the mount sending all along: each open works,
    // each connection shows its frames, and no file descriptor is left behind.
    void openCloseCycles()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        QTimer sender;
        int sent = 0;
        QObject::connect(&sender, &QTimer::timeout, [&] {
            if (fx.form->connection().link().isOpen())
                fx.line.writeMaster(statusFrame(QStringLiteral("frame %1").arg(++sent)));
        });
        sender.start(5);

        auto cycle = [&](int n) {
            if (!fx.openPort())
                return QStringLiteral("open %1 failed: %2").arg(n).arg(fx.messages.join(' '));
            const auto before = fx.form->connection().framesReceived();
            if (!waitUntil([&] { return fx.form->connection().framesReceived() >= before + 3; }, 5000))
                return QStringLiteral("no frames on connection %1").arg(n);
            fx.click("button4");
            fx.click("btnInit");
            if (fx.form->connection().link().isOpen())
                return QStringLiteral("close %1 failed").arg(n);
            return QString();
        };
        // One cycle first, so that what Qt opens once and keeps is not counted; and the setup
        // view drawn once, as a later cycle may draw it (the faces it first draws stay open).
        QCOMPARE(cycle(0), QString());
        fx.click("button4");
        fx.form->grab();
        const QStringList fdsBefore = openFileDescriptors();
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(cycle(n), QString());
        sender.stop();
        const QStringList fdsAfter = openFileDescriptors();
        QVERIFY2(fdsAfter == fdsBefore, qPrintable(QStringLiteral("before: %1; after: %2")
                                                        .arg(fdsBefore.join(u' '), fdsAfter.join(u' '))));
        QVERIFY(fx.messages.isEmpty());
    }

    // Noise at the line rate, then one good frame: the good frame is what the display shows.
    // HANDPAD_SOAK_SECONDS makes this a soak (scripts/soak), printing resident memory.
    void noiseThenGoodFrame()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        const int seconds = qEnvironmentVariableIntValue("HANDPAD_SOAK_SECONDS");
        const qint64 noiseMs = seconds > 0 ? qint64(seconds) * 1000 : 1000;
        QRandomGenerator random(20261213);

        QElapsedTimer clock;
        clock.start();
        const long rssStart = residentKiB();
        qint64 sentBytes = 0, lastReport = 0;
        while (clock.elapsed() < noiseMs) {
            // Pace by the clock so the line never runs ahead of 230400 baud.
            const qint64 due = clock.elapsed() * LineBytesPerMs - sentBytes;
            if (due > 0) {
                QVERIFY(fx.line.writeMaster(noise(random, int(due))));
                sentBytes += due;
            }
            waitUntil([] { return false; }, 5);
            if (seconds > 0 && clock.elapsed() - lastReport >= 60000) {
                lastReport = clock.elapsed();
                std::printf("soak: %lld s, %lld bytes of noise, %lld frames taken, RSS %ld KiB\n",
                            lastReport / 1000, sentBytes,
                            static_cast<long long>(fx.form->connection().framesReceived()), residentKiB());
                std::fflush(stdout);
            }
        }
        // Let the receiver take in what is still on the line before the good frame.
        QVERIFY(waitUntil([&] { return fx.line.readMaster(0).isEmpty(); }, 1000));
        waitUntil([] { return false; }, 50);
        const long rssEnd = residentKiB();
        if (seconds > 0)
            std::printf("soak: %lld bytes of noise in %d s; RSS start %ld KiB, end %ld KiB\n",
                        sentBytes, seconds, rssStart, rssEnd);

        QVERIFY(fx.line.writeMaster(statusFrame(QStringLiteral("GOOD FRAME"))));
        QVERIFY(waitUntil([&] { return displayText(fx).contains(QLatin1String("GOOD FRAME")); },
                          3000));
        QVERIFY(fx.form->connection().link().isOpen());
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(sentBytes >= noiseMs * LineBytesPerMs * 9 / 10);
    }

    // The device goes away with half a frame read: the loss is reported once, the half frame is
    // never shown, and the next connection starts clean, even when its first bytes are the tail
    // of a frame.
    void deviceGoneMidFrame()
    {
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(statusFrame(QStringLiteral("first"))));
        const QByteArray half = statusFrame(QStringLiteral("HALF")).left(50);
        QVERIFY(fx.line.writeMaster(half));
        waitUntil([] { return false; }, 100);
        fx.line.closeMaster();
        QVERIFY(waitUntil([&] { return !fx.messages.isEmpty(); }, 3000));
        waitUntil([] { return false; }, 300); // an error loop would show itself here
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY(!fx.form->connection().link().isOpen());
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QStringLiteral("Initalize"));
        QVERIFY(displayText(fx).contains(QLatin1String("first")));

        // A new device; its first bytes are the end of a frame it was in the middle of.
        hp::PtyPair next;
        QVERIFY(next.open());
        fx.messages.clear();
        fx.click("button4");
        fx.form->findChild<QComboBox *>(QStringLiteral("portBox"))->setEditText(next.slavePath());
        fx.click("btnInit");
        QVERIFY2(fx.form->connection().link().isOpen(), qPrintable(fx.messages.join(' ')));
        fx.click("button5");
        const QByteArray whole = statusFrame(QStringLiteral("SECOND"));
        QVERIFY(next.writeMaster(whole.mid(50)));
        waitUntil([] { return false; }, 100);
        QVERIFY(!displayText(fx).contains(QLatin1String("HALF")));
        const auto before = fx.form->connection().framesReceived();
        QVERIFY(next.writeMaster(whole));
        QVERIFY(waitUntil([&] { return fx.form->connection().framesReceived() > before; }, 3000));
        QVERIFY(displayText(fx).contains(QLatin1String("SECOND")));
        QVERIFY(!displayText(fx).contains(QLatin1String("HALF")));
        QVERIFY(fx.messages.isEmpty());
    }

    // Another program has the port: the window says so and stays closed; once the other program
    // lets go, the same port opens.
    void portHeldByAnotherProgram()
    {
#ifndef HANDPAD_SIM_PATH
        QSKIP("needs handpad-sim as the other program");
#else
        FormFixture fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        QProcess other;
        other.setProcessChannelMode(QProcess::MergedChannels);
        program::start(other, QStringLiteral(HANDPAD_SIM_PATH), {QStringLiteral("--port"), fx.line.slavePath()});
        QVERIFY2(other.waitForStarted(5000), qPrintable(other.errorString()));
        // The simulator greets the line once it has the port.
        QVERIFY(!fx.line.readMasterAtLeast(1, 5000).isEmpty());

        QVERIFY(!fx.openPort());
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages.first().contains(QLatin1String("in use by another program")),
                 qPrintable(fx.messages.first()));
        QVERIFY(fx.child<QPushButton>("btnInit")->text() != QStringLiteral("Close"));

        other.terminate();
        QVERIFY(other.waitForFinished(5000));
        fx.messages.clear();
        QVERIFY2(fx.openPort(), qPrintable(fx.messages.join(' ')));
        QVERIFY(fx.screen(statusFrame(QStringLiteral("mine now"))));
        QVERIFY(displayText(fx).contains(QLatin1String("mine now")));
#endif
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
