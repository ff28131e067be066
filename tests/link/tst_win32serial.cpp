// The Win32 serial link against a pseudo-terminal that Wine shows as a COM port, with
// tests/support/comport-host.py on the other end as the mount: it echoes every byte and checks
// the line settings on its side; told to, it pulls the line.
#include "link/envelope.h"
#include "link/win32seriallink.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace hp;

class TestWin32Serial : public QObject
{
    Q_OBJECT

    QString m_com = qEnvironmentVariable("HANDPAD_TEST_COM");
    Win32SerialLink m_link;
    QByteArray m_received;

private slots:
    void initTestCase()
    {
        QVERIFY2(!m_com.isEmpty(), "HANDPAD_TEST_COM names no port");
        connect(&m_link, &Link::bytesReceived, this, [this](const QByteArray &b) { m_received += b; });
    }

    // Windows lists the port (Wine, from its Ports key) as it names it.
    void listed()
    {
        const auto listed = [this] {
            const auto ports = Win32SerialLink::ports();
            return std::any_of(ports.begin(), ports.end(),
                               [this](const hp::PortEntry &p) { return p.name == m_com; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), 5000);
        // What the reconnection watch asks about a lost port, once a second.
        QVERIFY(Win32SerialLink::isPresent(m_com));
        QVERIFY(Win32SerialLink::isPresent(m_com.toLower()));
        QVERIFY(!Win32SerialLink::isPresent(QStringLiteral("COM199")));
        QCOMPARE(Win32SerialLink::devicePath(QStringLiteral("COM12")), QStringLiteral("\\\\.\\COM12"));
    }

    void missingPortSaysSo()
    {
        Win32SerialLink other;
        QString error;
        QVERIFY(!other.open(QStringLiteral("COM199"), &error));
        QVERIFY2(error.contains(QLatin1String("no port COM199")), qPrintable(error));
        QVERIFY(!other.isOpen());
    }

    void opensAt230400NoFlowControl()
    {
        QSignalSpy opened(&m_link, &Link::opened);
        QString error;
        QVERIFY2(m_link.open(m_com, &error), qPrintable(error));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_link.portName(), m_com);
        const DCB dcb = m_link.lineSettings();
        QCOMPARE(dcb.BaudRate, DWORD(230400));
        QCOMPARE(int(dcb.ByteSize), 8);
        QCOMPARE(int(dcb.Parity), NOPARITY);
        QCOMPARE(int(dcb.StopBits), ONESTOPBIT);
        QVERIFY(!dcb.fOutxCtsFlow && !dcb.fOutxDsrFlow && !dcb.fOutX && !dcb.fInX);
        // Neither modem line paces the line. (Whether they are low cannot be read back here: a
        // pseudo-terminal has no modem lines, and Wine reports them from the device.)
        QVERIFY(dcb.fRtsControl != RTS_CONTROL_HANDSHAKE && dcb.fRtsControl != RTS_CONTROL_TOGGLE);
        QVERIFY(dcb.fDtrControl != DTR_CONTROL_HANDSHAKE);
        // A second open of the same link is refused; the first stays.
        QVERIFY(!m_link.open(m_com, &error));
        QVERIFY(m_link.isOpen());
    }

    // Every frame the PC sends, and every byte value, out and back unchanged.
    void framesBothWays()
    {
        QVERIFY(m_link.isOpen());
        QList<QByteArray> frames = {keyFrame(KeyCode::Up), keyFrame(KeyCode::Select3), cancelFrame(),
                                    coordinatesFrame(5, 35, 17, true, 5, 23, 28),
                                    catalogue4Frame({1, 2, 3, 4}), catalogue3Frame({1, 1, 1}),
                                    dateTimeFrame(15, 3, 2024, 21, 30, 5)};
        LocationValues site;
        site.name = QByteArray("Home site     ");
        site.timeZoneCode = 13;
        site.longitudeEast = true;
        site.longitudeDegrees = 11;
        site.latitudeDegrees = 48;
        frames << locationFrame(site);
        QByteArray everyValue;
        for (int v = 0; v < 256; ++v)
            everyValue += char(v);
        frames << everyValue;

        QByteArray sent;
        for (const QByteArray &f : frames) {
            QString error;
            QVERIFY2(m_link.write(f, &error), qPrintable(error));
            sent += f;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_received.size(), sent.size(), 10000);
        QCOMPARE(m_received.toHex(' '), sent.toHex(' '));
    }

    // The other end goes away: the link closes and says so once; writing then says it is closed.
    void pulledLineReportedOnce()
    {
        QVERIFY(m_link.isOpen());
        QSignalSpy lost(&m_link, &Link::deviceLost);
        QString error;
        QVERIFY2(m_link.write("pull the line\n", &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
        QVERIFY(!m_link.isOpen());
        QVERIFY(!lost.first().first().toString().isEmpty());
        QTest::qWait(1000);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!m_link.write("after", &error));
        QCOMPARE(error, QStringLiteral("The port is closed."));
    }
};

QTEST_GUILESS_MAIN(TestWin32Serial)
#include "tst_win32serial.moc"
