// Where the web handpad listens, as typed on the command line or in the setup view.
#include "web/serveaddress.h"

#include <QTest>

using namespace hp;

// Each row's text goes through parseServeAddress once. An empty host column marks a text that must
// be refused with an error message; for the others the host, port and name are compared one by
// one.
class TestServeAddress : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("name"); // given for the host, kept for the page's Host
        QTest::newRow("port alone is loopback") << "8080" << "127.0.0.1" << 8080 << "";
        QTest::newRow("spaces around") << " 8080 " << "127.0.0.1" << 8080 << "";
        QTest::newRow("local network") << "0.0.0.0:8080" << "0.0.0.0" << 8080 << "";
        QTest::newRow("one address") << "192.168.1.20:80" << "192.168.1.20" << 80 << "";
        // The brackets part the colons of the address from the one before the port. Without them
        // "::1:8080" is itself a valid IPv6 address, so the row below expects a refusal.
        QTest::newRow("IPv6 in brackets") << "[::1]:9000" << "::1" << 9000 << "";
        QTest::newRow("a name") << "localhost:8080" << "127.0.0.1" << 8080 << "localhost";
        QTest::newRow("highest port") << "65535" << "127.0.0.1" << 65535 << "";
        QTest::newRow("IPv6 without brackets") << "::1:8080" << "" << 0 << "";
        QTest::newRow("port 0") << "0" << "" << 0 << "";
        // Ports have 16 bits, so 65535 is the last one; 65536 cut to 16 bits would turn into 0.
        QTest::newRow("port too high") << "65536" << "" << 0 << "";
        QTest::newRow("no port") << "localhost:" << "" << 0 << "";
        QTest::newRow("empty") << "" << "" << 0 << "";
        QTest::newRow("words") << "no such address" << "" << 0 << "";
        QTest::newRow("signed port") << "+8080" << "" << 0 << "";
    }

    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, name);
        QString error;
        const auto a = parseServeAddress(text, &error);
        if (host.isEmpty()) {
            QVERIFY(!a);
            QVERIFY(!error.isEmpty());
            // A refused text has no result to look into, so the row ends before the dereferences
            // below.
            return;
        }
        QVERIFY2(a, qPrintable(error));
        QCOMPARE(a->host, QHostAddress(host));
        QCOMPARE(int(a->port), port);
        QCOMPARE(a->name, name);
    }
};

QTEST_GUILESS_MAIN(TestServeAddress)
#include "tst_serveaddress.moc"
