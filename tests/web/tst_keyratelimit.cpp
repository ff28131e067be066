// The rate limits on a clock of the test's own: at most 20 keys in any second over all pages, at most
// 10 of a page's other requests.
#include "web/keyratelimit.h"

#include <QTest>

using namespace hp;

namespace {

// count keys, the first at startMs, stepMs apart.
QList<qint64> evenly(int count, qint64 startMs, qint64 stepMs)
{
    QList<qint64> t;
    for (int i = 0; i < count; ++i)
        t << startMs + i * stepMs;
    return t;
}

} // namespace

class TestKeyRateLimit : public QObject
{
    Q_OBJECT

private slots:
    void limit_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<int>("allowed");
        const int max = KeyRateLimit::MaxKeys;
        QTest::newRow("a finger: ten a second for a minute") << max << evenly(600, 0, 100) << 600;
        QTest::newRow("exactly the limit, evenly") << max << evenly(3 * max, 5, 1000 / max) << 3 * max;
        QTest::newRow("a burst at one instant") << max << evenly(2000, 0, 0) << max;
        QTest::newRow("a burst over a second") << max << evenly(2000, 0, 0) + evenly(2000, 999, 0) << max;
        QTest::newRow("a burst, then the next second")
            << max << evenly(2000, 0, 0) + evenly(2000, 1000, 0) << 2 * max;
        QTest::newRow("a script at 1 ms for 3 s") << max << evenly(3000, 0, 1) << 3 * max;
        QTest::newRow("a clock starting far on") << max << evenly(100, 1'000'000'000'000, 0) << max;
        // A page's requests other than keys and typing.
        QTest::newRow("ten a second: a burst") << 10 << evenly(2000, 0, 0) << 10;
        QTest::newRow("ten a second: a script at 1 ms for 3 s") << 10 << evenly(3000, 0, 1) << 30;
        QTest::newRow("ten a second: one every 100 ms") << 10 << evenly(50, 0, 100) << 50;
    }

    // What passes, and never more than the limit in any window of a second.
    void limit()
    {
        QFETCH(int, max);
        QFETCH(QList<qint64>, times);
        QFETCH(int, allowed);
        KeyRateLimit limit(max);
        QList<qint64> passed;
        for (qint64 t : times)
            if (limit.allow(t))
                passed << t;
        QCOMPARE(passed.size(), allowed);
        for (qsizetype i = max; i < passed.size(); ++i)
            QVERIFY2(passed[i] - passed[i - max] >= KeyRateLimit::WindowMs,
                     qPrintable(QString::number(i)));
    }

    // Refused keys are not counted: a page that keeps pressing is not kept out longer.
    void refusedKeysDoNotCount()
    {
        KeyRateLimit limit;
        for (int i = 0; i < KeyRateLimit::MaxKeys; ++i)
            QVERIFY(limit.allow(0));
        for (int ms = 0; ms < 1000; ++ms)
            QVERIFY(!limit.allow(ms));
        QVERIFY(limit.allow(1000));
    }
};

QTEST_APPLESS_MAIN(TestKeyRateLimit)
#include "tst_keyratelimit.moc"
