// The entry panels from a page against the window: the same input, once typed into the window's
// fields and once sent as a page's messages, gives the same bytes on the line, the same reports
// (on the page that acted, never in the window) and the same focus after "Next".
#include "support/entryexamples.h"
#include "web/pageactions.h"
#include "webclient.h"
#include "webfixture.h"

#include <QJsonArray>

using namespace hp;
using namespace testframes;

namespace {

// Each case is played twice, once by clicks and keys on the widgets and once by a page client's
// JSON messages, and each run is boiled down to an Outcome. The window's run goes first and is the
// reference, so the rows hold only input and never the expected bytes or report texts. Both runs
// build a fixture of their own, so nothing typed in one reaches the other. An empty tabFrom means
// a submission through btnSelect2; otherwise it names the field that "Next" leaves. The spinner
// test compares field texts and the form's number directly, with a second page looking on.
struct Outcome {
    QByteArray written;
    QStringList reports;
    QString focus; // after "Next"
};

// A page that focuses each field (emptying it) and sends what it types, as the page does.
void pageFill(WebClient &page, const QStringList &entries)
{
    for (const QString &e : entries) {
        // Entries have the form "id=text", cut at the first equals sign: "textBox28=24" gives the
        // id textBox28 and the text "24". The text is all that follows, so it may be empty or hold
        // further equals signs.
        const QString id = e.section(QLatin1Char('='), 0, 0);
        page.sendJson({{"type", "focus"}, {"id", id}});
        page.sendJson({{"type", "field"}, {"id", id}, {"text", e.section(QLatin1Char('='), 1)}});
    }
}

QStringList reportLines(const QJsonObject &report)
{
    // A message without a "lines" array gives an empty list, which byPage takes as no report yet.
    QStringList lines;
    for (const QJsonValue &v : report.value(QStringLiteral("lines")).toArray())
        lines << v.toString();
    return lines;
}

} // namespace

class TestPageEntry : public QObject
{
    Q_OBJECT

    // Through the window's widgets.
    Outcome byWindow(const QByteArray &screen, const QStringList &typed, const QString &tabFrom)
    {
        WebFixture fx;
        Outcome out;
        if (!fx.start() || !fx.screen(screen) || !fill(fx, typed))
            return out;
        if (tabFrom.isEmpty()) {
            fx.click("btnSelect2");
            out.written = fx.writtenBefore(fx.mark());
        } else {
            QWidget *start = fx.child<QWidget>(tabFrom.toLatin1());
            start->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(start, Qt::Key_Tab);
            out.focus = focusName();
        }
        out.reports = fx.messages;
        return out;
    }

    // Through a page's messages, the window standing by.
    Outcome byPage(const QByteArray &screen, const QStringList &typed, const QString &tabFrom)
    {
        WebFixture fx;
        WebClient page;
        Outcome out;
        if (!fx.start() || page.admit(fx.port(), Code).isEmpty() || !fx.screen(screen))
            return out;
        pageFill(page, typed);
        // The page's focus is where the user tapped last; tapping another field first focuses it.
        if (!tabFrom.isEmpty() && (typed.isEmpty() || !typed.last().startsWith(tabFrom + "=")))
            page.sendJson({{"type", "focus"}, {"id", tabFrom}});
        if (tabFrom.isEmpty()) {
            page.key(QStringLiteral("btnSelect2"));
        } else {
            page.sendJson({{"type", "tab"}, {"from", tabFrom}});
        }
        // Either answer ends it: the line's bytes, a report, or where the focus goes.
        waitUntil([&] {
            out.written += fx.line.readMaster(0);
            for (const QJsonObject &m : std::as_const(page.received)) {
                const QString type = m.value(QStringLiteral("type")).toString();
                if (type == QLatin1String("report"))
                    out.reports = reportLines(m);
                else if (type == QLatin1String("focus"))
                    out.focus = m.value(QStringLiteral("id")).toString();
            }
            return !out.written.isEmpty() || !out.reports.isEmpty() || !out.focus.isEmpty();
        });
        // The rest of what its handling wrote.
        out.written += fx.writtenBefore(fx.mark());
        // The page's reports are the page's: the window shows none of them.
        if (!fx.messages.isEmpty())
            out.reports << QStringLiteral("(in the window) ") + fx.messages.join(QLatin1Char('|'));
        return out;
    }

private slots:
    void submissions_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QStringList>("typed");

        QTest::newRow("coordinates RA 5 35 17 DEC S 5 23 28") << entry('3') << GoodCoordinates;
        QTest::newRow("site Backyard") << entry('7') << BackyardFields;
        QTest::newRow("15 March 2024 21:30:05")
            << entry('8')
            << QStringList{"textBox9=2024", "textBox10=3", "textBox11=15", "textBox12=21", "textBox13=30", "textBox14=5"};
        QTest::newRow("catalogue 0001") << entry('4') << QStringList{"textBox27=0001"};
        QTest::newRow("catalogue 110") << entry('9') << QStringList{"textBox29=110"};

        QTest::newRow("RA hours 24") << entry('3') << replaced(GoodCoordinates, "textBox28=24");
        // The sum is made before the streaming: the first two entries of the changed list, then
        // the good ones from the fourth on. The third entry is left out, so its field is never
        // typed into.
        QTest::newRow("conversion failure first")
            << entry('3') << replaced(GoodCoordinates, "textBox28=24").mid(0, 2) + GoodCoordinates.mid(3);
        // The inner call's list feeds the outer one, so both bad values are in the same
        // submission.
        QTest::newRow("small n, DEC 95")
            << entry('3') << replaced(replaced(GoodCoordinates, "textBox3=n"), "textBox4=95");
        QTest::newRow("time zone 13") << entry('7') << replaced(BackyardFields, "textBox16=13");
        QTest::newRow("year 2021")
            << entry('8')
            << QStringList{"textBox9=2021", "textBox10=3", "textBox11=15", "textBox12=21", "textBox13=30", "textBox14=5"};
        QTest::newRow("catalogue 0000") << entry('4') << QStringList{"textBox27=0000"};
        QTest::newRow("catalogue 111") << entry('9') << QStringList{"textBox29=111"};
    }

    void submissions()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, typed);
        const Outcome window = byWindow(screen, typed, {});
        // Every row says something: a frame or a report.
        QVERIFY(!window.written.isEmpty() || !window.reports.isEmpty());
        const Outcome page = byPage(screen, typed, {});
        QCOMPARE(page.written, window.written);
        // A report that reached the window during the page's run carries the "(in the window)"
        // prefix by now, so it fails here.
        QCOMPARE(page.reports, window.reports);
    }

    // A page's text holds no control character, which the window's typing never gives, and no
    // more than a field can hold: past that it is refused and the field keeps what it had.
    void pageTextsKeptToFields_data()
    {
        QTest::addColumn<QString>("onPage");
        QTest::addColumn<QString>("inWindow");
        QTest::newRow("control characters") << QString::fromUtf8("Back\x01" "yard\x1b") << "Backyard";
        QTest::newRow("NUL and DEL") << QString::fromUtf8("Ba\x00" "ck\x7f" "yard", 10) << "Backyard";
        QTest::newRow("line breaks and tabs") << "Back\r\nya\trd" << "Backyard";
        QTest::newRow("65 characters") << QString(65, QLatin1Char('A')) << "";
    }

    void pageTextsKeptToFields()
    {
        QFETCH(QString, onPage);
        QFETCH(QString, inWindow);
        const Outcome window = byWindow(entry('7'), replaced(BackyardFields, "textBox8=" + inWindow), {});
        QVERIFY(!window.written.isEmpty() || !window.reports.isEmpty());
        const Outcome page = byPage(entry('7'), replaced(BackyardFields, "textBox8=" + onPage), {});
        QCOMPARE(page.written, window.written);
        QCOMPARE(page.reports, window.reports);
    }

    void next_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("from");

        QTest::newRow("RA hours 23 moves on") << entry('3') << QStringList{"textBox28=23"} << "textBox28";
        QTest::newRow("RA hours 24 stays") << entry('3') << QStringList{"textBox28=24"} << "textBox28";
        // With nothing typed, byPage itself has to send the focus message for textBox28 before the
        // tab.
        QTest::newRow("RA hours as opened") << entry('3') << QStringList{} << "textBox28";
        QTest::newRow("small n in DEC sign") << entry('3') << QStringList{"textBox3=n"} << "textBox3";
        QTest::newRow("DEC seconds back to RA hours") << entry('3') << QStringList{"textBox28=5", "textBox6=59"} << "textBox6";
        QTest::newRow("name of 11") << entry('7') << QStringList{"textBox8=Observatory"} << "textBox8";
        QTest::newRow("time-zone minutes 30") << entry('7') << QStringList{"textBox17=30"} << "textBox17";
        // This row and the next differ only in the year: 2024 is a leap year and has a 29
        // February, 2023 has none.
        QTest::newRow("29 Feb 2023") << entry('8') << QStringList{"textBox9=2023", "textBox10=2", "textBox11=29"} << "textBox11";
        QTest::newRow("29 Feb 2024") << entry('8') << QStringList{"textBox9=2024", "textBox10=2", "textBox11=29"} << "textBox11";
    }

    void next()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, typed);
        QFETCH(QString, from);
        const Outcome window = byWindow(screen, typed, from);
        QVERIFY(!window.focus.isEmpty());
        const Outcome page = byPage(screen, typed, from);
        QCOMPARE(page.reports, window.reports);
        // A refused value keeps the focus where it was: the page is told no new place.
        QCOMPARE(page.focus.isEmpty() ? from : page.focus, window.focus);
        // "Next" sends nothing down the line. The window's run does not read the line in this
        // case, so the page's bytes are held against an empty array.
        QCOMPARE(page.written, QByteArray());
    }

    // A spinner button on the page steps the field as the window's does, and every face shows it.
    void spinners_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("up");
        QTest::newRow("RA minutes 42 down") << entry('3') << "textBox1" << "42" << "button22" << false;
        // The empty text makes the entry "textBox3=", so the field is focused and sent an empty
        // text before the step.
        QTest::newRow("DEC sign fresh up") << entry('3') << "textBox3" << "" << "button27" << true;
        QTest::newRow("4 digits 0999 up") << entry('4') << "textBox27" << "0999" << "button73" << true;
        QTest::newRow("year fresh down") << entry('8') << "textBox9" << "" << "button34" << false;
        QTest::newRow("time-zone minutes 30 down") << entry('7') << "textBox17" << "30" << "button50" << false;
    }

    void spinners()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(bool, up);

        WebFixture windowFx;
        QVERIFY(windowFx.start());
        QVERIFY(windowFx.screen(screen));
        QVERIFY(fill(windowFx, {field + "=" + text}));
        windowFx.click(button.toLatin1());
        const QString stepped = box(windowFx, field)->text();

        WebFixture fx;
        WebClient page;
        WebClient other;
        QVERIFY(fx.start());
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        QVERIFY(!other.admit(fx.port(), Code).isEmpty());
        QVERIFY(fx.screen(screen));
        pageFill(page, {field + "=" + text});
        page.sendJson({{"type", "spin"}, {"id", field}, {"up", up}});
        const auto shown = [&](WebClient &c) {
            QString last;
            waitUntil([&] {
                for (const QJsonObject &m : std::as_const(c.received))
                    if (m.value("type") == "field" && m.value("id") == field)
                        last = m.value("text").toString();
                return last == stepped;
            });
            return last;
        };
        QCOMPARE(shown(page), stepped);
        QCOMPARE(shown(other), stepped);
        QCOMPARE(box(fx, field)->text(), stepped);
        QCOMPARE(fx.form->num(), windowFx.form->num());
    }
};

QTEST_MAIN(TestPageEntry)
#include "tst_pageentry.moc"
