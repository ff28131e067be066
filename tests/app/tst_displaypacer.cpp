// The window's display at a reader's pace: which screens are drawn at once, which wait to be
// merged, and what a merged one leaves on the window.
#include "app/displaypacer.h"
#include "support/wait.h"

#include <QTest>

using namespace hp;

namespace {

ScreenUpdate status(const QString &text)
{
    ScreenUpdate u;
    u.code = ScreenCode::Status;
    u.complete = true;
    u.showSoftKeysUnlessAbout = true;
    u.clearsPanels = true;
    u.displayText = text;
    return u;
}

ScreenUpdate menu(const QString &text)
{
    ScreenUpdate u;
    u.code = ScreenCode::Menu;
    u.complete = true;
    u.displayText = text;
    u.captions = {QStringLiteral("Back"), QStringLiteral("Enter"), QStringLiteral("Cancel")};
    return u;
}

ScreenUpdate entry()
{
    ScreenUpdate u;
    u.code = ScreenCode::Coordinates;
    u.complete = true;
    u.panel = EntryPanel::Coordinates;
    u.entryTitle = QStringLiteral("Enter Coordinates");
    return u;
}

} // namespace

class TestDisplayPacer : public QObject
{
    Q_OBJECT

private slots:
    // Screens offered at the given times (ms): which are drawn when offered, in order, and
    // what is still held at the end. s = status, m = menu, e = entry panel; each screen's
    // text is its index.
    void pace_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("drawnAtOnce");
        QTest::addColumn<int>("heldAtTheEnd"); // index of the screen held, -1: none
        QTest::newRow("20 ms apart: each at once") << "ssss" << QList<int>{0, 20, 40, 60}
                                                   << QList<int>{0, 1, 2, 3} << -1;
        QTest::newRow("at the line rate: the first, then one held")
            << "ssssss" << QList<int>{0, 4, 9, 13, 17, 22} << QList<int>{0} << 5;
        QTest::newRow("after a quiet spell at once, with what was held")
            << "sss" << QList<int>{0, 4, 30} << QList<int>{0, 2} << -1;
        QTest::newRow("another screen at once, after the held one")
            << "sssm" << QList<int>{0, 4, 9, 12} << QList<int>{0, 2, 3} << -1;
        QTest::newRow("an entry panel at once") << "sse" << QList<int>{0, 4, 8}
                                                << QList<int>{0, 1, 2} << -1;
        QTest::newRow("a menu scrolled fast is paced too")
            << "mmmm" << QList<int>{0, 5, 10, 15} << QList<int>{0} << 3;
    }

    void pace()
    {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, drawnAtOnce);
        QFETCH(int, heldAtTheEnd);
        DisplayPacer pacer;
        qint64 now = 0;
        pacer.setClock([&] { return now; });
        QList<int> drawn;
        connect(&pacer, &DisplayPacer::show, this,
                [&](const ScreenUpdate &u) { drawn << u.displayText.value_or(QString()).toInt(); });
        for (int i = 0; i < kinds.size(); ++i) {
            now = times[i];
            const QString text = QString::number(i);
            pacer.offer(kinds[i] == 's' ? status(text) : kinds[i] == 'm' ? menu(text) : entry());
        }
        // The entry screen has no text: it reads as 0.
        QList<int> expected = drawnAtOnce;
        for (int &i : expected)
            if (kinds[i] == 'e')
                i = 0;
        QCOMPARE(drawn, expected);
        QCOMPARE(pacer.holding(), heldAtTheEnd >= 0);
        if (heldAtTheEnd >= 0) {
            // Held, then drawn by the pacer's own timer: the latest text.
            QVERIFY(waitUntil([&] { return drawn.size() == expected.size() + 1; }, 2000));
            QCOMPARE(drawn.last(), heldAtTheEnd);
            QVERIFY(!pacer.holding());
        }
    }

    // One update for two of the same screen leaves the window as both would: the later text,
    // or the earlier with both frames' highlights; each indicator from the last frame that set
    // it.
    void mergedLeavesWhatBothWould()
    {
        ScreenUpdate earlier = status(QStringLiteral("first"));
        earlier.formats = {{0, 3, true}};
        earlier.coordinates = QStringLiteral("RA 10h");
        earlier.tracking = QStringLiteral("On");
        ScreenUpdate later = status(QStringLiteral("second"));
        later.tracking = QStringLiteral("Off");
        later.slewDirection = 2;
        QVERIFY(DisplayPacer::mergeable(earlier, later));
        ScreenUpdate m = DisplayPacer::merged(earlier, later);
        QCOMPARE(m.displayText, std::optional<QString>(QStringLiteral("second")));
        QVERIFY(m.formats.empty());
        QCOMPARE(m.coordinates, std::optional<QString>(QStringLiteral("RA 10h")));
        QCOMPARE(m.tracking, std::optional<QString>(QStringLiteral("Off")));
        QCOMPARE(m.slewDirection, std::optional<int>(2));

        later.displayText.reset();
        later.formats = {{4, 8, true}};
        m = DisplayPacer::merged(earlier, later);
        QCOMPARE(m.displayText, std::optional<QString>(QStringLiteral("first")));
        QCOMPARE(m.formats, (std::vector<LineFormat>{{0, 3, true}, {4, 8, true}}));
    }

    // Only the same screen doing the same to the keys and panels is merged: otherwise the
    // earlier one is drawn first.
    void mergeableOnlyWhenTheKeysAndPanelsAgree_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("another caption") << 0;
        QTest::newRow("cut short") << 1;
        QTest::newRow("btnSelect1 hidden") << 2;
        QTest::newRow("soft keys left alone") << 3;
        QTest::newRow("panels left alone") << 4;
    }

    void mergeableOnlyWhenTheKeysAndPanelsAgree()
    {
        QFETCH(int, change);
        const ScreenUpdate earlier = menu(QStringLiteral("a"));
        ScreenUpdate later = menu(QStringLiteral("b"));
        QVERIFY(DisplayPacer::mergeable(earlier, later));
        switch (change) {
        case 0: later.captions[1] = QStringLiteral("Select"); break;
        case 1: later.complete = false; break;
        case 2: later.select1 = Select1Visibility::Hide; break;
        case 3: later.showSoftKeysUnlessAbout = true; break;
        case 4: later.clearsPanels = true; break;
        }
        QVERIFY(!DisplayPacer::mergeable(earlier, later));

        DisplayPacer pacer;
        qint64 now = 0;
        pacer.setClock([&] { return now; });
        int drawn = 0;
        connect(&pacer, &DisplayPacer::show, this, [&] { ++drawn; });
        pacer.offer(earlier);
        now = 4;
        pacer.offer(later);
        QCOMPARE(drawn, 2);
        QVERIFY(!pacer.holding());
    }
};

QTEST_GUILESS_MAIN(TestDisplayPacer)
#include "tst_displaypacer.moc"
