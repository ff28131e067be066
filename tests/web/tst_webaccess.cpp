// The access code and tokens: who may use the web handpad, and how guessing is slowed.
#include "web/webaccess.h"

#include <QSet>
#include <QTest>

using namespace hp;

class TestWebAccess : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("kept");
        QTest::newRow("six digits") << "012345" << true;
        QTest::newRow("none") << "" << false;
        QTest::newRow("five digits") << "12345" << false;
        QTest::newRow("letters") << "12a456" << false;
        QTest::newRow("seven digits") << "1234567" << false;
    }

    // A code given is used as it is; anything else gets a fresh random six-digit code.
    void codes()
    {
        QFETCH(QString, given);
        QFETCH(bool, kept);
        const WebAccess access(given);
        QVERIFY(WebAccess::isCode(access.code()));
        if (kept)
            QCOMPARE(access.code(), given);
    }

    // Fresh codes differ from start to start (a fixed or clock-seeded code would repeat).
    void randomCodesDiffer()
    {
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i)
            seen.insert(WebAccess::randomCode());
        QVERIFY(seen.size() > 45);
    }

    void tokens()
    {
        WebAccess access(QStringLiteral("123456"));
        const auto a = access.tryCode(QStringLiteral("123456"), 0);
        const auto b = access.tryCode(QStringLiteral("123456"), 0);
        QCOMPARE(a.verdict, WebAccess::Verdict::Admitted);
        QVERIFY(a.token.size() >= 40);
        QVERIFY(a.token != b.token);
        QVERIFY(access.admits(a.token));
        QVERIFY(access.admits(b.token));
        QVERIFY(!access.admits(QString()));
        QVERIFY(!access.admits(QStringLiteral("123456")));
        QString altered = a.token;
        altered[altered.size() - 1] = altered.back() == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QVERIFY(!access.admits(altered));
        QVERIFY(!access.admits(a.token.left(a.token.size() - 1)));
        // Another run knows none of them.
        QVERIFY(!WebAccess(QStringLiteral("123456")).admits(a.token));
    }

    // A few wrong codes cost nothing; then each try waits, twice as long each time, up to a
    // minute. While waiting even the right code is not looked at.
    void wrongCodesSlowDown()
    {
        WebAccess access(QStringLiteral("123456"));
        const QString wrong = QStringLiteral("000000");
        qint64 now = 1000;
        for (int i = 1; i < WebAccess::FreeTries; ++i) {
            const auto r = access.tryCode(wrong, now);
            QCOMPARE(r.verdict, WebAccess::Verdict::Wrong);
            QCOMPARE(r.waitMs, 0);
        }
        int expected = WebAccess::FirstDelayMs;
        for (int i = 0; i < 10; ++i) {
            const auto r = access.tryCode(wrong, now);
            QCOMPARE(r.verdict, WebAccess::Verdict::Wrong);
            QCOMPARE(r.waitMs, expected);
            const auto early = access.tryCode(QStringLiteral("123456"), now + r.waitMs - 1);
            QCOMPARE(early.verdict, WebAccess::Verdict::Wait);
            QCOMPARE(early.waitMs, 1);
            now += r.waitMs;
            expected = std::min(expected * 2, WebAccess::MaxDelayMs);
        }
        QCOMPARE(access.wrongTries(), WebAccess::FreeTries + 9);
        const auto right = access.tryCode(QStringLiteral("123456"), now);
        QCOMPARE(right.verdict, WebAccess::Verdict::Admitted);
        // The right code starts the count afresh.
        QCOMPARE(access.tryCode(wrong, now).waitMs, 0);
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
