// The access code and tokens: who may use the web handpad, and how guessing is slowed, on a
// clock of the test's own.
#include "web/accesscode.h"
#include "web/webaccess.h"

#include <QSet>
#include <QTest>

using namespace hp;

namespace {

const QString Right = QStringLiteral("4829137306");
const QString Wrong = QStringLiteral("0000000000");
using V = WebAccess::Verdict;

// One try in a scripted run: at this time, from this address, the right or a wrong code, and
// what the answer must be.
struct Try {
    qint64 atMs;
    QString from;
    bool right;
    V verdict;
    int waitMs;
};

} // namespace

Q_DECLARE_METATYPE(Try)

class TestWebAccess : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("kept");
        QTest::newRow("ten digits") << "0123456789" << true;
        QTest::newRow("six digits") << "012345" << true;
        QTest::newRow("seven digits") << "1234567" << true;
        QTest::newRow("sixty-four digits") << QString(64, QLatin1Char('7')) << true;
        QTest::newRow("none") << "" << false;
        QTest::newRow("five digits") << "12345" << false;
        QTest::newRow("letters") << "12a4567890" << false;
        QTest::newRow("sign") << "+123456789" << false;
        QTest::newRow("inner space") << "12345 67890" << false;
        QTest::newRow("sixty-five digits") << QString(65, QLatin1Char('7')) << false;
    }

    // A code given is used as it is; anything else gets a fresh random ten-digit code.
    void codes()
    {
        QFETCH(QString, given);
        QFETCH(bool, kept);
        const WebAccess access(given);
        QVERIFY(AccessCode::isCode(access.code()));
        QCOMPARE(AccessCode::isCode(given), kept);
        if (kept)
            QCOMPARE(access.code(), given);
        else
            QCOMPARE(access.code().size(), AccessCode::CodeDigits);
    }

    // Fresh codes differ from start to start (a fixed or clock-seeded code would repeat), and
    // every digit place varies (two halves joined: neither may be stuck).
    void randomCodes()
    {
        QSet<QString> seen;
        QList<QSet<QChar>> digitsAt(AccessCode::CodeDigits);
        for (int i = 0; i < 200; ++i) {
            const QString c = AccessCode::randomCode();
            QCOMPARE(c.size(), AccessCode::CodeDigits);
            QVERIFY(AccessCode::isCode(c));
            seen.insert(c);
            for (int d = 0; d < c.size(); ++d)
                digitsAt[d].insert(c[d]);
        }
        QVERIFY(seen.size() > 195);
        for (int d = 0; d < AccessCode::CodeDigits; ++d)
            QVERIFY2(digitsAt[d].size() >= 8, qPrintable(QString::number(d)));
    }

    // The sums the ceiling is built for: ten digits stay under one chance in 100,000 a day
    // for any number of addresses; six digits cost about one in twelve.
    void guessChance()
    {
        QVERIFY(AccessCode::guessChancePerDay(AccessCode::CodeDigits) < 1e-5);
        QCOMPARE(qRound(1.0 / AccessCode::guessChancePerDay(6)), 12);
        QCOMPARE(qRound(1.0 / AccessCode::guessChancePerDay(10)), 115727);
    }

    void tokens()
    {
        WebAccess access(Right);
        const QHostAddress home(QStringLiteral("192.168.1.20"));
        const auto a = access.tryCode(Right, home, 0);
        const auto b = access.tryCode(Right, home, 0);
        QCOMPARE(a.verdict, V::Admitted);
        QVERIFY(a.token.size() >= 40);
        QVERIFY(a.token != b.token);
        QVERIFY(access.admits(a.token));
        QVERIFY(access.admits(b.token));
        QVERIFY(!access.admits(QString()));
        QVERIFY(!access.admits(Right));
        QString altered = a.token;
        altered[altered.size() - 1] = altered.back() == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QVERIFY(!access.admits(altered));
        QVERIFY(!access.admits(a.token.left(a.token.size() - 1)));
        // Another run knows none of them.
        QVERIFY(!WebAccess(Right).admits(a.token));
    }

    // A new code: the old code and every token admitted with it are worth nothing; the new
    // code admits.
    void newCodeRetiresTokens()
    {
        WebAccess access(Right);
        const QHostAddress home(QStringLiteral("192.168.1.20"));
        const QString t1 = access.tryCode(Right, home, 0).token;
        const QString t2 = access.tryCode(Right, home, 0).token;
        access.renew();
        QVERIFY(access.code() != Right);
        QCOMPARE(access.code().size(), AccessCode::CodeDigits);
        QVERIFY(!access.admits(t1));
        QVERIFY(!access.admits(t2));
        QCOMPARE(access.tryCode(Right, home, 0).verdict, V::Wrong);
        const auto r = access.tryCode(access.code(), home, 0);
        QCOMPARE(r.verdict, V::Admitted);
        QVERIFY(access.admits(r.token));
        QVERIFY(!access.admits(t1));
    }

    void tries_data()
    {
        QTest::addColumn<QList<Try>>("tries");
        const QString a = QStringLiteral("203.0.113.5"), b = QStringLiteral("198.51.100.7");
        const QString a6 = QStringLiteral("2001:db8::5");
        QTest::newRow("free tries, then doubling to a minute, right code waits too")
            << QList<Try>{{0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 1000},
                          {999, a, true, V::Wait, 1},
                          {1000, a, false, V::Wrong, 2000},
                          {3000, a, false, V::Wrong, 4000},
                          {7000, a, false, V::Wrong, 8000},
                          {15000, a, false, V::Wrong, 16000},
                          {31000, a, false, V::Wrong, 32000},
                          {63000, a, false, V::Wrong, 60000},
                          {64000, a, true, V::Wait, 59000},
                          {123000, a, false, V::Wrong, 60000},
                          {183000, a, true, V::Admitted, 0},
                          // The right code starts the address afresh.
                          {183000, a, false, V::Wrong, 0}};
        QTest::newRow("tries while waiting are not looked at and do not lengthen the wait")
            << QList<Try>{{0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 1000},
                          {10, a, false, V::Wait, 990},
                          {20, a, false, V::Wait, 980},
                          {500, a, true, V::Wait, 500},
                          {1000, a, true, V::Admitted, 0}};
        QTest::newRow("another address is not slowed by one address's guessing")
            << QList<Try>{{0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 1000},
                          {1000, a, false, V::Wrong, 2000},
                          {3000, a, false, V::Wrong, 4000},
                          {3000, b, true, V::Admitted, 0},
                          {3001, b, false, V::Wrong, 0},
                          {3002, a, true, V::Wait, 3998}};
        QTest::newRow("an IPv4 client on a dual-stack socket is the same client")
            << QList<Try>{{0, a, false, V::Wrong, 0},
                          {0, "::ffff:" + a, false, V::Wrong, 0},
                          {0, a, false, V::Wrong, 1000},
                          {0, "::ffff:" + a, true, V::Wait, 1000}};
        QTest::newRow("IPv6 addresses apart")
            << QList<Try>{{0, a6, false, V::Wrong, 0},
                          {0, a6, false, V::Wrong, 0},
                          {0, a6, false, V::Wrong, 1000},
                          {0, a, false, V::Wrong, 0},
                          {0, a6, false, V::Wait, 1000}};
        QTest::newRow("one IPv6 /64 is one guesser, whichever of its addresses it takes")
            << QList<Try>{{0, a6, false, V::Wrong, 0},
                          {0, "2001:db8::6", false, V::Wrong, 0},
                          {0, "2001:db8::ffff:1", false, V::Wrong, 1000},
                          {0, "2001:db8::7", true, V::Wait, 1000},
                          {0, "2001:db8:0:1::5", true, V::Admitted, 0}};
        // Fresh addresses in a burst: after the ceiling's burst each must wait its turn, a
        // second apart, whoever asks (the owner too, for at most a second).
        QList<Try> burst;
        for (int i = 0; i < WebAccess::CeilingBurst; ++i)
            burst.append({0, QStringLiteral("10.0.0.%1").arg(i), false, V::Wrong, 0});
        burst.append({0, QStringLiteral("10.0.1.1"), false, V::Wait, 1000});
        burst.append({400, b, true, V::Wait, 600});
        burst.append({1000, QStringLiteral("10.0.1.1"), false, V::Wrong, 0});
        burst.append({1000, QStringLiteral("10.0.1.2"), false, V::Wait, 1000});
        // A right code costs the ceiling nothing.
        burst.append({2000, b, true, V::Admitted, 0});
        burst.append({2000, QStringLiteral("10.0.1.2"), false, V::Wrong, 0});
        QTest::newRow("ceiling over all addresses") << burst;
    }

    void tries()
    {
        QFETCH(QList<Try>, tries);
        WebAccess access(Right);
        int wrong = 0;
        for (int i = 0; i < tries.size(); ++i) {
            const Try &t = tries[i];
            const auto r = access.tryCode(t.right ? Right : Wrong, QHostAddress(t.from), t.atMs);
            const QString where = QStringLiteral("try %1 at %2 ms from %3").arg(i).arg(t.atMs).arg(t.from);
            QVERIFY2(r.verdict == t.verdict, qPrintable(where + QStringLiteral(": verdict %1").arg(int(r.verdict))));
            QVERIFY2(r.waitMs == t.waitMs, qPrintable(where + QStringLiteral(": wait %1").arg(r.waitMs)));
            QCOMPARE(r.token.isEmpty(), r.verdict != V::Admitted);
            wrong += r.verdict == V::Wrong;
        }
        // Only codes looked at count as wrong.
        QCOMPARE(access.wrongTries(), wrong);
    }

    // A token that admits nobody is a guess as a wrong code is: counted, and slowing its
    // address (a good token and the right code with it) as wrong codes do; other addresses
    // are not slowed.
    void tokensCountAsGuesses()
    {
        WebAccess access(Right);
        const QHostAddress home(QStringLiteral("192.168.1.20")), guesser(QStringLiteral("10.0.0.9"));
        const QString good = access.tryCode(Right, home, 0).token;
        QVERIFY(!good.isEmpty());
        WebAccess::Result last;
        for (int i = 0; i < WebAccess::FreeTries; ++i) {
            last = access.tryToken(QStringLiteral("forged-%1").arg(i), guesser, 0);
            QCOMPARE(last.verdict, V::Wrong);
        }
        QVERIFY(last.waitMs > 0);
        QCOMPARE(access.wrongTries(), WebAccess::FreeTries);
        QCOMPARE(access.tryToken(good, guesser, last.waitMs - 1).verdict, V::Wait);
        QCOMPARE(access.tryCode(Right, guesser, last.waitMs - 1).verdict, V::Wait);
        QCOMPARE(access.tryToken(good, home, last.waitMs - 1).verdict, V::Admitted);
        QCOMPARE(access.tryToken(good, guesser, last.waitMs).verdict, V::Admitted);
        QCOMPARE(access.wrongTries(), WebAccess::FreeTries);
    }

    // Many addresses, each guessing as fast as it may, for ten minutes: at most one wrong code
    // a second over all of them (and the burst), yet the ceiling does pass one a second.
    void ceilingHoldsOverManyAddresses()
    {
        WebAccess access(Right);
        constexpr qint64 runMs = 10 * 60 * 1000;
        constexpr int addresses = 5000; // more than are remembered
        std::vector<qint64> nextTry(addresses, 0);
        int looked = 0;
        for (qint64 now = 0; now < runMs; now += 50)
            for (int i = int(now / 50) % 50; i < addresses; i += 50) {
                if (now < nextTry[std::size_t(i)])
                    continue;
                const QHostAddress from(quint32(0x0a000000 + i));
                const auto r = access.tryCode(Wrong, from, now);
                QVERIFY(r.verdict != V::Admitted);
                looked += r.verdict == V::Wrong;
                nextTry[std::size_t(i)] = now + r.waitMs;
            }
        const int ceiling = int(runMs / WebAccess::CeilingIntervalMs) + WebAccess::CeilingBurst;
        QVERIFY2(looked <= ceiling, qPrintable(QString::number(looked)));
        QVERIFY2(looked >= ceiling - 2, qPrintable(QString::number(looked)));
        QCOMPARE(access.wrongTries(), looked);
        // The owner, from an address of its own, waits for the ceiling at most an interval.
        const QHostAddress owner(QStringLiteral("192.168.1.20"));
        auto r = access.tryCode(Right, owner, runMs);
        QVERIFY(r.verdict != V::Wrong);
        if (r.verdict == V::Wait) {
            QVERIFY(r.waitMs <= WebAccess::CeilingIntervalMs);
            r = access.tryCode(Right, owner, runMs + r.waitMs);
        }
        QCOMPARE(r.verdict, V::Admitted);
    }

    void constantTimeCompare()
    {
        QVERIFY(constantTimeEqual("abc", "abc"));
        QVERIFY(constantTimeEqual("", ""));
        QVERIFY(!constantTimeEqual("abc", "abd"));
        QVERIFY(!constantTimeEqual("abc", "ab"));
        QVERIFY(!constantTimeEqual("xbc", "abc"));
    }
};

QTEST_APPLESS_MAIN(TestWebAccess)
#include "tst_webaccess.moc"
