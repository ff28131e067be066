// Telling ports apart, their stable names, and what an opening that fails tells the user.
#include "link/openfailure.h"
#include "link/portlist.h"
#include "link/pty.h"
#include "link/seriallink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;

// Checks how ports are described and followed when their device names change, and how a failed
// opening is put into words. The text functions are tested on made-up facts from data tables; the
// link functions run against real pseudo-terminals, temporary files and symbolic links. No serial
// adapter is needed. The last tests open a SerialLink themselves, so the path from a real failure
// to its message is covered too.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void details_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all") << "FT232R USB UART" << "FTDI" << "A12345"
                             << "FT232R USB UART, FTDI, serial A12345";
        // A maker already contained in the description is not repeated, and empty parts leave no
        // stray comma behind.
        QTest::newRow("maker in description") << "FTDI FT232R" << "FTDI" << ""
                                              << "FTDI FT232R";
        QTest::newRow("serial only") << "" << "" << "0001" << "serial 0001";
        QTest::newRow("nothing known") << "" << "" << "" << "";
    }
    void details()
    {
        QFETCH(QString, description);
        QFETCH(QString, maker);
        QFETCH(QString, serial);
        QFETCH(QString, expected);
        PortEntry e{QStringLiteral("ttyUSB0"), description, maker, serial, {}};
        QCOMPARE(portlist::details(e), expected);
    }

    // A directory of links stands in for /dev/serial/by-id.
    void stableNames()
    {
        // Two pseudo-terminals give two distinct device paths, so the link can later be moved from
        // one to the other.
        PtyPair first, second;
        QVERIFY(first.open());
        QVERIFY(second.open());
        QTemporaryDir byId;
        QVERIFY(byId.isValid());
        const QString link = byId.filePath(QStringLiteral("usb-Maker_Adapter_A1-if00-port0"));
        QVERIFY(QFile::link(first.slavePath(), link));

        QCOMPARE(portlist::stableNameFor(first.slavePath(), byId.path()), link);
        // A device without a link gives an empty string, not its own path, so a caller can tell
        // that there is no stable name.
        QCOMPARE(portlist::stableNameFor(second.slavePath(), byId.path()), QString());
        QCOMPARE(portlist::stableNameFor(link, byId.path()), link); // a link is its own
        QCOMPARE(portlist::stableNameFor(QStringLiteral("/dev/handpad-none"), byId.path()),
                 QString());

        // The adapter came back under another name: the remembered port follows its link.
        QCOMPARE(portlist::currentName(first.slavePath(), link), first.slavePath());
        // QFile::link() does not replace an existing file, so the old link has to go before the
        // new one is made.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(second.slavePath(), link));
        // The link wins over the remembered path, even though the first terminal still exists.
        QCOMPARE(portlist::currentName(first.slavePath(), link), second.slavePath());
        QVERIFY(QFile::remove(link));
        // With the link gone, the remembered path is returned unchanged, so a lost link does not
        // lose the port.
        QCOMPARE(portlist::currentName(first.slavePath(), link), first.slavePath());
        // Without a stable name, the remembered text passes through as it is, and that includes an
        // address that is no device path.
        QCOMPARE(portlist::currentName(QStringLiteral("tcp://mount:4030"), QString()),
                 QStringLiteral("tcp://mount:4030"));
    }

    void explain_data()
    {
        QTest::addColumn<int>("trouble");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QStringList>("says");
        const QStringList culprits{"/dev/ttyUSB0 is in use by another program",
                                   "another mount program", "ModemManager", "brltty", "gpsd",
                                   "press \"Initialize\" again"};
        QTest::newRow("busy") << int(DeviceFacts::Busy) << "" << QStringList() << culprits;
        // A known holder is named with its pid, and the general list of culprits still follows.
        QTest::newRow("busy, holder seen")
            << int(DeviceFacts::Busy) << "" << QStringList{"gpsd (pid 812)"}
            << QStringList{"in use by another program: gpsd (pid 812).", "ModemManager"};
        // The group's name goes into both the explanation and the command to run.
        QTest::newRow("no permission")
            << int(DeviceFacts::NoPermission) << "dialout" << QStringList()
            << QStringList{"no permission to open /dev/ttyUSB0", "group \"dialout\"",
                           "sudo usermod -aG dialout $USER", "log out and in again"};
        // Without a group there is no usermod command to suggest, so the text points to the
        // administrator instead.
        QTest::newRow("no permission, no group")
            << int(DeviceFacts::NoPermission) << "" << QStringList()
            << QStringList{"no permission", "Ask the administrator"};
        QTest::newRow("not serial") << int(DeviceFacts::NotSerial) << "" << QStringList()
                                    << QStringList{"/dev/ttyUSB0 is not a serial device",
                                                   "Choose the adapter's port from the list"};
        QTest::newRow("missing") << int(DeviceFacts::Missing) << "" << QStringList()
                                 << QStringList{"There is no device /dev/ttyUSB0",
                                                "plugged in", "\"Refresh\""};
        // The system's own error text is set in every row, but only this one expects to find it in
        // the message.
        QTest::newRow("other") << int(DeviceFacts::Other) << "" << QStringList()
                               << QStringList{"could not be opened: Input/output error",
                                              "Check the cable"};
    }
    void explain()
    {
        QFETCH(int, trouble);
        QFETCH(QString, group);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, says);
        DeviceFacts f;
        // The table carries the enum as an int, so it is cast back here.
        f.trouble = DeviceFacts::Trouble(trouble);
        f.path = QStringLiteral("/dev/ttyUSB0");
        f.group = group;
        f.holders = holders;
        f.systemText = QStringLiteral("Input/output error");
        const QString text = openfailure::explain(f);
        // Only fragments are looked for, so the wording around them may change without breaking
        // the test. A failure prints the whole text.
        for (const QString &part : says)
            QVERIFY2(text.contains(part), qPrintable(text));
    }

    // Real devices and files that are no serial port, through the serial link itself.
    void openingFailsInPlainWords()
    {
        QTemporaryDir dir;
        const QString plainFile = dir.filePath(QStringLiteral("notes.txt"));
        QFile f(plainFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Three different failures: a character device that is no terminal, a regular file, and a
        // path that does not exist. The first two exist, so they must not be reported as missing.
        const QList<QPair<QString, QString>> cases{
            {QStringLiteral("/dev/null"), QStringLiteral("/dev/null is not a serial device")},
            {plainFile, plainFile + QStringLiteral(" is not a serial device")},
            {dir.filePath(QStringLiteral("gone")), QStringLiteral("There is no device")},
        };
        for (const auto &[name, expected] : cases) {
            SerialLink link;
            QString error;
            QVERIFY(!link.open(name, &error));
            QVERIFY2(error.contains(expected), qPrintable(error));
        }

        // Held by another opener: busy, with the usual culprits named.
        PtyPair pty;
        QVERIFY(pty.open());
        // The holder has to stay in scope while the second link tries: destroying it earlier would
        // leave nothing for the second one to collide with.
        SerialLink holder, second;
        QString error;
        QVERIFY(holder.open(pty.slavePath(), &error));
        QVERIFY(!second.open(pty.slavePath(), &error));
        QVERIFY2(error.contains(QStringLiteral("in use by another program"))
                     && error.contains(QStringLiteral("ModemManager")),
                 qPrintable(error));
    }

    // A pseudo-terminal refuses low-latency mode; the opening goes on regardless.
    void lowLatencyRefusalIsSilent()
    {
        PtyPair pty;
        QVERIFY(pty.open());
        SerialLink link;
        QString error;
        QVERIFY2(link.open(pty.slavePath(), &error), qPrintable(error));
        // The refusal shows only in this flag; open() has already returned true.
        QVERIFY(!link.lowLatency());
        // The literal is split because 'A' is a hex digit: written in one piece, the escape would
        // run on as \xFAA and not end at \xFA.
        QVERIFY(link.write(QByteArray("\xFA" "Aq\xFB"), &error));
        QCOMPARE(pty.readMasterAtLeast(4, 2000), QByteArray("\xFA" "Aq\xFB"));
    }
};

// Nothing here uses a widget, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
