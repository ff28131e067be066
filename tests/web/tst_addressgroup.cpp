// Which clients the per-address bounds count as one.
#include "web/addressgroup.h"

#include <QTest>

using namespace hp;

// Runs pairs of addresses through addressGroup and checks whether both land in the same group, and
// that grouping a group again changes nothing.
class TestAddressGroup : public QObject
{
    Q_OBJECT

private slots:
    void group_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("one IPv4 address") << "192.168.1.20" << "192.168.1.20" << true;
        QTest::newRow("IPv4 neighbours") << "192.168.1.20" << "192.168.1.21" << false;
        // Cut to 64 bits as IPv6, every mapped IPv4 address would share the same zero prefix.
        QTest::newRow("IPv4 on a dual-stack socket") << "::ffff:192.168.1.20" << "192.168.1.20" << true;
        QTest::newRow("one /64, other hosts") << "2001:db8:1:2::1" << "2001:db8:1:2:ffff:ffff:ffff:ffff" << true;
        QTest::newRow("neighbouring /64s") << "2001:db8:1:2::1" << "2001:db8:1:3::1" << false;
        QTest::newRow("link-local with another scope") << "fe80::1%1" << "fe80::2%2" << true;
        // Both have 64 leading zero bits, so the prefix alone cannot tell them apart.
        QTest::newRow("the IPv6 loopback is not the unspecified address") << "::1" << "::" << false;
        // The IPv4 address has the IPv6 one's first four bytes: 0x20, 0x01, 0x0d, 0xb8 are 32, 1,
        // 13, 184.
        QTest::newRow("IPv4 and IPv6 apart") << "2001:db8::1" << "32.1.13.184" << false;
    }

    void group()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(addressGroup(QHostAddress(a)) == addressGroup(QHostAddress(b)), same);
        // A group is its own group.
        QCOMPARE(addressGroup(addressGroup(QHostAddress(a))), addressGroup(QHostAddress(a)));
    }
};

QTEST_GUILESS_MAIN(TestAddressGroup)
#include "tst_addressgroup.moc"
