// The serial link against a real pseudo-terminal.
#include "link/pty.h"
#include "link/seriallink.h"

#include <QSignalSpy>
#include <QTest>

using namespace hp;

// Runs a SerialLink on the slave end of a pseudo-terminal while the test plays the device at the
// master end. Each test makes its own link, so none depends on what another left open. The pair is
// opened before its slave path is used, and signal spies are set up before the event they are to
// catch.
class TestSerial : public QObject
{
    Q_OBJECT

private slots:
    void opensWithLineSettingsAndWrites()
    {
        PtyPair pty;
        QVERIFY2(pty.open(), qPrintable(pty.errorString()));
        SerialLink link;
        QString error;
        QVERIFY2(link.open(pty.slavePath(), &error), qPrintable(error));
        QVERIFY(link.isOpen());
        const QSerialPort &port = link.port();
        QCOMPARE(port.baudRate(), 230400);
        QCOMPARE(port.dataBits(), QSerialPort::Data8);
        QCOMPARE(port.parity(), QSerialPort::NoParity);
        QCOMPARE(port.stopBits(), QSerialPort::OneStop);
        // Flow control must be off because frame bodies carry raw binary values, and XON/XOFF
        // would take the bytes 17 and 19 as signals.
        QCOMPARE(port.flowControl(), QSerialPort::NoFlowControl);

        const QByteArray frame("\xFA\x41\x71\xFB", 4);
        QVERIFY2(link.write(frame, &error), qPrintable(error));
        QCOMPARE(pty.readMasterAtLeast(4, 2000), frame);

        // Bytes from the mount arrive through readyRead, whole, in order.
        QSignalSpy received(&link, &SerialLink::bytesReceived);
        const QByteArray screen("\xFA" "R1\xFB", 4);
        QVERIFY(pty.writeMaster(screen));
        QByteArray got;
        // The four bytes may come in several signals. count() is looked at first because wait()
        // reports only new ones, and a time-out ends the loop with got too short for the check
        // below.
        while (got.size() < screen.size() && (received.count() || received.wait(2000))) {
            for (const auto &args : received)
                got += args.at(0).toByteArray();
            received.clear();
        }
        QCOMPARE(got, screen);

        QVERIFY(link.close(&error));
        QVERIFY(!link.isOpen());
        QVERIFY(!link.write(frame, &error));
        QVERIFY(!error.isEmpty());
        // The refused write must put nothing on the line.
        QVERIFY(pty.readMaster(50).isEmpty());

        // And again after a close.
        QVERIFY2(link.open(pty.slavePath(), &error), qPrintable(error));
        QVERIFY(link.write(frame, &error));
        QCOMPARE(pty.readMasterAtLeast(4, 2000), frame);
    }

    void deviceGoneIsReportedOnce()
    {
        PtyPair pty;
        QVERIFY(pty.open());
        SerialLink link;
        QString error;
        QVERIFY(link.open(pty.slavePath(), &error));
        QSignalSpy lost(&link, &SerialLink::deviceLost);
        QSignalSpy received(&link, &SerialLink::bytesReceived);
        pty.closeMaster();
        QVERIFY(lost.wait(3000));
        QTest::qWait(300); // time for an error loop to show itself
        QCOMPARE(lost.count(), 1);
        QVERIFY(!lost.at(0).at(0).toString().isEmpty());
        QVERIFY(!link.isOpen());
        QCOMPARE(received.count(), 0);
    }

    void secondOpenerIsRefused()
    {
        PtyPair pty;
        QVERIFY(pty.open());
        SerialLink first, second;
        QString error;
        QVERIFY(first.open(pty.slavePath(), &error));
        QVERIFY(!second.open(pty.slavePath(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!second.isOpen());
        QVERIFY(first.isOpen());
        // The literal is split because \xFAA would be read as one hex escape, too big for a char.
        QVERIFY(first.write("\xFA" "Am\xFB", &error));
        QCOMPARE(pty.readMasterAtLeast(4, 2000), QByteArray("\xFA" "Am\xFB"));
    }

    // Nobody reads the line: the write gives up after its time-out and leaves no tail behind.
    void stuckWriteTimesOut()
    {
        PtyPair pty;
        QVERIFY(pty.open());
        SerialLink link;
        QString error;
        QVERIFY(link.open(pty.slavePath(), &error));
        // 1 MiB is far more than the terminal buffers, so the write cannot finish while the master
        // end is not read.
        QVERIFY(!link.write(QByteArray(1 << 20, 'x'), &error));
        QVERIFY(!error.isEmpty());
        // Bytes still queued would go out ahead of the next frame.
        QCOMPARE(link.port().bytesToWrite(), 0);
        QVERIFY(link.isOpen());
    }

    void missingDeviceIsDescribed()
    {
        SerialLink link;
        QString error;
        QVERIFY(!link.open(QStringLiteral("/dev/handpad-no-such-device"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!link.isOpen());
    }
};

// wait() and the port's signals need the event loop that the QCoreApplication made here provides.
QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
