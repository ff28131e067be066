// Which requests are this machine's own page's: the Host and the Origin, exactly.
#include "web/hostpolicy.h"
#include "web/serveaddress.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTest>

using namespace hp;

// Drives the host policy through two data-driven tests. One builds a policy from fixed names and
// addresses and compares the verdict for pairs of Host and Origin values; the other lets the
// policy be built from server settings and probes it with this computer's real names and interface
// addresses. Each test reads the rows its _data function filled in, matched by column name. The
// declaration here lets the verdict enum travel through those rows as a value.
Q_DECLARE_METATYPE(HostPolicy::Verdict)

class TestHostPolicy : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        using V = HostPolicy::Verdict;
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("origin"); // "-": none (a program)
        QTest::addColumn<V>("verdict");
        QTest::newRow("name and port") << QByteArray("localhost:8080") << QByteArray("-") << V::Allowed;
        QTest::newRow("name in capitals") << QByteArray("LocalHost:8080") << QByteArray("-") << V::Allowed;
        QTest::newRow("name without port") << QByteArray("mount") << QByteArray("-") << V::Allowed;
        QTest::newRow("given name") << QByteArray("observatory.example:80") << QByteArray("-") << V::Allowed;
        QTest::newRow("address") << QByteArray("127.0.0.1:8080") << QByteArray("-") << V::Allowed;
        QTest::newRow("network address") << QByteArray("192.168.1.20:8080") << QByteArray("-") << V::Allowed;
        QTest::newRow("IPv6 in brackets") << QByteArray("[::1]:8080") << QByteArray("-") << V::Allowed;
        QTest::newRow("foreign name") << QByteArray("evil.example:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("own name as a prefix") << QByteArray("localhost.evil.example:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("own address as a prefix") << QByteArray("127.0.0.1.evil.example") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("own name as a suffix") << QByteArray("evil-localhost:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("other address") << QByteArray("10.0.0.1:8080") << QByteArray("-") << V::ForeignHost;
        // The address itself is on the policy's list, so the row fails only for its missing
        // brackets.
        QTest::newRow("IPv6 without brackets") << QByteArray("::1") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("IPv4 in brackets") << QByteArray("[127.0.0.1]:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("user part") << QByteArray("evil@localhost:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("trailing dot") << QByteArray("localhost.:8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("port not a number") << QByteArray("localhost:80a") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("port alone") << QByteArray(":8080") << QByteArray("-") << V::ForeignHost;
        QTest::newRow("no host") << QByteArray() << QByteArray("-") << V::ForeignHost;
        QTest::newRow("own origin") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1:8080") << V::Allowed;
        QTest::newRow("own origin, other case") << QByteArray("localhost:8080") << QByteArray("http://LOCALHOST:8080") << V::Allowed;
        QTest::newRow("own origin, no port") << QByteArray("mount") << QByteArray("http://mount") << V::Allowed;
        // The literal text "null", which browsers send for an opaque origin; it is a present
        // header, not a missing one.
        QTest::newRow("null origin") << QByteArray("127.0.0.1:8080") << QByteArray("null") << V::ForeignOrigin;
        // An empty value still counts as an Origin, unlike "-", which stands for no header at all.
        QTest::newRow("empty origin") << QByteArray("127.0.0.1:8080") << QByteArray("") << V::ForeignOrigin;
        QTest::newRow("foreign origin") << QByteArray("127.0.0.1:8080") << QByteArray("http://evil.example") << V::ForeignOrigin;
        QTest::newRow("own origin with a suffix") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1:8080.evil.example") << V::ForeignOrigin;
        QTest::newRow("own address in a foreign name") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1.evil.example:8080") << V::ForeignOrigin;
        QTest::newRow("origin a prefix of own") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1") << V::ForeignOrigin;
        QTest::newRow("origin with a path") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1:8080/") << V::ForeignOrigin;
        QTest::newRow("other port") << QByteArray("127.0.0.1:8080") << QByteArray("http://127.0.0.1:9090") << V::ForeignOrigin;
        QTest::newRow("https origin") << QByteArray("127.0.0.1:8080") << QByteArray("https://127.0.0.1:8080") << V::ForeignOrigin;
        // Both names are on the policy's list, yet the origin must match the Host of the same
        // request, not just any accepted name.
        QTest::newRow("another of our names") << QByteArray("localhost:8080") << QByteArray("http://127.0.0.1:8080") << V::ForeignOrigin;
        // Host and Origin agree with each other here, so comparing the two would find nothing
        // wrong. The expected verdict also pins that the Host is judged before the Origin.
        QTest::newRow("rebound: foreign host first") << QByteArray("evil.example:8080") << QByteArray("http://evil.example:8080") << V::ForeignHost;
    }

    void requests()
    {
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, origin);
        QFETCH(HostPolicy::Verdict, verdict);
        // The lists hold no ports, so "mount" alone, "observatory.example:80" and "localhost:8080"
        // can all pass against the same policy.
        const HostPolicy policy({"localhost", "mount", "mount.local", "observatory.example"},
                                {QHostAddress("127.0.0.1"), QHostAddress("::1"), QHostAddress("192.168.1.20")});
        // Turns the "-" marker into an absent optional; an empty origin stays a present, empty
        // value.
        const auto o = origin == "-" ? std::nullopt : std::optional<QByteArray>(origin);
        QCOMPARE(policy.check(host, o), verdict);
        // A policy with no names or addresses refuses every row, even those allowed above, and
        // gives ForeignHost whatever the origin is.
        QCOMPARE(HostPolicy().check(host, o), HostPolicy::Verdict::ForeignHost);
    }

    void machineNames_data()
    {
        QTest::addColumn<QString>("listen");
        QTest::addColumn<QString>("name");
        QTest::newRow("loopback") << "127.0.0.1" << "";
        QTest::newRow("loopback by a name") << "127.0.0.1" << "observatory.example";
        QTest::newRow("every address") << "0.0.0.0" << "";
        QTest::newRow("every IPv6 address") << "::" << "";
    }

    // This machine's names and the addresses it listens on; nothing else.
    void machineNames()
    {
        QFETCH(QString, listen);
        QFETCH(QString, name);
        const HostPolicy policy = HostPolicy::forServer({QHostAddress(listen), 8080, name});
        // Read at run time, so the expected names follow the computer the test runs on.
        const QString host = QHostInfo::localHostName();
        for (const QString &n : {QStringLiteral("localhost"), host, host + QStringLiteral(".local")})
            QVERIFY2(policy.allowsHost((n + ":8080").toUtf8()), qPrintable(n));
        // The extra name is accepted only in the row that configures it, so it is not built in.
        QCOMPARE(policy.allowsHost("observatory.example:8080"), !name.isEmpty());
        QVERIFY(policy.allowsHost("127.0.0.1:8080"));
        QVERIFY(!policy.allowsHost("192.0.2.1:8080"));
        QVERIFY(!policy.allowsHost("evil.example:8080"));
        const bool any = QHostAddress(listen).isEqual(QHostAddress::AnyIPv4) || QHostAddress(listen) == QHostAddress::AnyIPv6;
        for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
            if (a.isLoopback() || !a.scopeId().isEmpty())
                continue;
            // An IPv6 address needs brackets to keep its own colons apart from the one before the
            // port.
            const QString text = a.protocol() == QAbstractSocket::IPv6Protocol ? "[" + a.toString() + "]" : a.toString();
            QCOMPARE(policy.allowsHost((text + ":8080").toUtf8()), any);
        }
    }
};

QTEST_GUILESS_MAIN(TestHostPolicy)
#include "tst_hostpolicy.moc"
