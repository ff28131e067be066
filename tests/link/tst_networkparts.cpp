// The network parts registered once, when first wanted, and a TCP link that cannot be made
// saying why. Built without the linked-in parts: this program holds only the serial links.
#include "link/linkfactory.h"
#include "link/networkparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace hp;

namespace {

int registrations = 0;

void registerCounting()
{
    ++registrations;
}

} // namespace

class TestNetworkParts : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing is linked in and no module lies beside this program.
    void withoutThemATcpLinkSaysWhy()
    {
        QVERIFY(!NetworkParts::isLoaded());
        QString why;
        QVERIFY(!NetworkParts::load(&why));
        QVERIFY2(why.startsWith(QStringLiteral("Handpad's network parts could not be loaded: ")),
                 qPrintable(why));
        const QStringList paths = NetworkParts::modulePaths();
        if (!paths.isEmpty()) // the reason names where the module was looked for
            QVERIFY2(why.contains(paths.constLast()), qPrintable(why));

        const std::unique_ptr<Link> link = makeLink(QStringLiteral("tcp://127.0.0.1:4001"));
        QString error;
        QVERIFY(!link->open(QStringLiteral("tcp://127.0.0.1:4001"), &error));
        QCOMPARE(error, why);
        QVERIFY(!link->isOpen());
        QVERIFY(!link->write("x", &error));
        QCOMPARE(error, why);
        // A serial port is no network part.
        QCOMPARE(linkKindFor(QStringLiteral("/dev/ttyUSB0")), LinkKind::Serial);
        QVERIFY(makeLink(LinkKind::Serial) != nullptr);
    }

    void modulePathsBesideTheProgramFirst()
    {
        const QStringList paths = NetworkParts::modulePaths();
#ifdef HANDPAD_NETWORK_MODULE
        QCOMPARE(paths.size(), 2);
        QCOMPARE(QFileInfo(paths.first()).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY(QDir::isAbsolutePath(paths.last()));
        QCOMPARE(QFileInfo(paths.first()).fileName(), QFileInfo(paths.last()).fileName());
#else
        QVERIFY(paths.isEmpty());
#endif
    }

    // Linked in, they are registered at the first load and not again.
    void linkedInRegisteredOnce()
    {
        NetworkParts::linkedIn(&registerCounting);
        QCOMPARE(registrations, 0);
        QVERIFY(NetworkParts::load());
        QVERIFY(NetworkParts::load());
        QCOMPARE(registrations, 1);
        QVERIFY(NetworkParts::isLoaded());
    }
};

QTEST_GUILESS_MAIN(TestNetworkParts)
#include "tst_networkparts.moc"
