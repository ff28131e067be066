// What the page shows, in a real browser (headless Chromium under WebDriver): its port list as
// the window's, its first field empty whenever it comes to an entry screen afresh, its layout
// on a phone upright and on its side, and its night look red on black, ticked boxes included.
#include "app/webwiring.h"
#include "core/phrasebook.h"
#include "entry/fields.h"
#include "options/commandline.h"
#include "support/formfixture.h"
#include "web/webhandpad.h"
#include "webdriver.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace hp;
using namespace testframes;

namespace {

const QString Code = QStringLiteral("5140926637");
constexpr int PhoneWidth = 390;
constexpr int PhoneHeight = 844;
constexpr int MostGreenOrBlue = 8; // as the window's night look allows

} // namespace

class TestPageView : public QObject
{
    Q_OBJECT

    FormFixture fx;
    std::unique_ptr<WebHandpad> web;
    std::unique_ptr<WebDriver> browser;
    QString browserLanguages; // what the running browser was started with
    Phrasebook words; // the page's words in every language, as the programs serve them

    QString pageUrl(const QString &query = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(web->address().port).arg(query);
    }

    bool startBrowser(const QString &languages = {})
    {
        browser.reset();
        // The page of the browser that went leaves the handpad.
        if (web && !waitUntil([&] { return web->pageCount() == 0; }, 20000))
            return false;
        browser = std::make_unique<WebDriver>();
        browserLanguages = languages;
        return browser->start(PhoneWidth, PhoneHeight, true, languages);
    }

    bool displayed(const QString &css)
    {
        const QString id = browser->element(css);
        return !id.isEmpty() && browser->displayed(id);
    }

    QString value(const QString &css)
    {
        return browser->execute(QStringLiteral("const e = document.querySelector('%1'); return e ? e.value : null;")
                                    .arg(css)).toString();
    }

    QString activeId() { return browser->execute("return document.activeElement.id").toString(); }

    QString windowText(const QString &control) const
    {
        return fx.form->field(*fieldByControl(control))->text();
    }

    // The page opened afresh (with the code unless the browser keeps its token), admitted and
    // showing the handpad.
    bool openPage(bool withCode = true)
    {
        if (!browser->open(withCode ? pageUrl("?code=" + Code) : pageUrl()))
            return false;
        return waitUntil([&] { return web->pageCount() == 1 && displayed("#richTxtRx"); }, 20000);
    }

    bool setScreen(int width, int height)
    {
        return browser->setScreen(width, height)
               && waitUntil([&] {
                      return browser->execute("return window.innerWidth").toInt() == width
                             && browser->execute("return window.innerHeight").toInt() == height;
                  }, 20000);
    }

    void shoot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("HANDPAD_BROWSER_SHOTS");
        if (dir.isEmpty())
            return;
        QFile out(QDir(dir).filePath(name + ".png"));
        if (out.open(QIODevice::WriteOnly))
            out.write(browser->screenshot());
    }

    // Of the elements css finds, those not shown whole in the viewport as it stands (scrolled to
    // the top): empty when none.
    QString outsideViewport(const QString &css)
    {
        const QJsonValue found = browser->execute(QStringLiteral(R"(
            window.scrollTo(0, 0);
            const out = [];
            for (const e of document.querySelectorAll('%1')) {
              const r = e.getBoundingClientRect();
              if (r.width === 0 && r.height === 0) continue;
              if (r.left < -0.5 || r.top < -0.5 || r.right > window.innerWidth + 0.5
                  || r.bottom > window.innerHeight + 0.5)
                out.push((e.id || e.className) + ' at ' + Math.round(r.left) + ',' + Math.round(r.top)
                         + '-' + Math.round(r.right) + ',' + Math.round(r.bottom));
            }
            if (document.documentElement.scrollWidth > window.innerWidth)
              out.push('page ' + document.documentElement.scrollWidth + ' wide');
            return out.join(', ');)").arg(css));
        return found.isString() ? found.toString() : QStringLiteral("no answer: ") + browser->error;
    }

private slots:
    void initTestCase()
    {
        if (!startBrowser()) {
            const QString why = QStringLiteral("No browser could start (%1): the real-browser test is "
                                               "skipped. scripts/setup installs chromium and "
                                               "chromium-driver.")
                                    .arg(browser->error);
            if (qEnvironmentVariableIntValue("HANDPAD_REQUIRE_BROWSER"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        QVERIFY(words.install(QString::fromLatin1(Phrasebook::English)));
        // The simulated mount opened in the window before the web handpad is on, as a user
        // who switches the web handpad on later does.
        QVERIFY(fx.start(false));
        fx.click("button4");
        fx.child<QComboBox>("portBox")->setEditText(Connection::simulatedPortName());
        fx.click("btnInit");
        QVERIFY(QTest::qWaitFor([&] { return fx.form->connection().isOpen(); }, 10000));
        web = std::make_unique<WebHandpad>(Code);
        attachWebHandpad(*fx.form, *web, Options{});
        QString error;
        QVERIFY2(web->start({QHostAddress(QHostAddress::LocalHost), 0}, &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        browser.reset();
        web.reset();
    }

    // The page's port list selects the port the window has open, by the name the window shows
    // (never the device behind the simulated mount); closed from the page, it still does.
    void portListAsTheWindow()
    {
        QVERIFY(openPage());
        QVERIFY(browser->click(browser->element("#button4")));
        QVERIFY(displayed("#setupView"));
        const QString open = Connection::simulatedPortName();
        QVERIFY2(waitUntil([&] { return value("#portBox") == open; }, 20000),
                 qPrintable(QStringLiteral("the page selects \"%1\"").arg(value("#portBox"))));
        const auto offered = [&] {
            return browser->execute("return [...document.querySelectorAll('#portBox option')].map((o) => o.value).join('|')")
                .toString();
        };
        QVERIFY2(!offered().contains(QLatin1String("pts")), qPrintable(offered()));
        shoot("ports-open");

        QVERIFY(browser->click(browser->element("#btnInit"))); // "Close"
        QVERIFY(QTest::qWaitFor([&] { return !fx.form->connection().isOpen(); }, 10000));
        QVERIFY(waitUntil([&] { return browser->text(browser->element("#btnInit")) == "Initialize"; }, 20000));
        QCOMPARE(value("#portBox"), open);
        QCOMPARE(fx.child<QComboBox>("portBox")->currentText(), open);
        shoot("ports-closed");
        QVERIFY(browser->click(browser->element("#button5")));
    }

    // Coming to an entry screen afresh (the page reloaded, or admitted anew), the page's first
    // field is empty and takes what is typed from nothing, as when the screen opened.
    void firstFieldEmptyAfresh_data()
    {
        QTest::addColumn<bool>("newAdmission");
        QTest::newRow("reload") << false;
        QTest::newRow("new admission") << true;
    }

    void firstFieldEmptyAfresh()
    {
        QFETCH(bool, newAdmission);
        // The test's own line, where its screens come from.
        QString ignored;
        if (fx.form->connection().isOpen() && !fx.line.isOpen())
            QVERIFY(fx.form->connection().close(&ignored));
        if (!fx.form->connection().isOpen())
            QVERIFY(fx.openPort());
        fx.click("button5"); // the window's setup view holds the entry screens' focus
        QVERIFY(openPage());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitUntil([&] { return activeId() == "textBox28"; }, 20000));
        QVERIFY(browser->type(browser->element("#textBox28"), "07"));
        QVERIFY(waitUntil([&] { return windowText("textBox28") == "07"; }, 10000));

        if (newAdmission) {
            browser->execute("localStorage.clear()");
            QVERIFY(openPage(true));
        } else {
            QVERIFY(openPage(false));
        }
        QVERIFY(waitUntil([&] { return activeId() == "textBox28" && displayed("#textBox28"); }, 20000));
        QVERIFY2(waitUntil([&] { return value("#textBox28").isEmpty() && windowText("textBox28").isEmpty(); }, 10000),
                 qPrintable(QStringLiteral("the page has \"%1\", the handpad \"%2\"")
                                .arg(value("#textBox28"), windowText("textBox28"))));
        QVERIFY(browser->type(browser->element("#textBox28"), "12"));
        QVERIFY2(waitUntil([&] { return windowText("textBox28") == "12"; }, 10000),
                 qPrintable(windowText("textBox28")));
        QCOMPARE(value("#textBox28"), QStringLiteral("12"));
    }

    // The display, the seven keys and the shown panel's fields in the viewport at once, on a
    // phone held on its side as upright, in the languages whose words run longest.
    void withinTheViewport_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("screen");
        const struct {
            const char *name;
            QByteArray frame;
        } screens[] = {{"coordinates", entry('3')}, {"date and time", entry('8')},
                       {"location", entry('7')}, {"catalogue", entry('4')},
                       {"status", status("RA 05h35m17s DEC -05d23m", "AZ 123d45m06s ALT +45d12",
                                         "Tracking", 42, 1, 1, 1, 0)}};
        for (const char *languages : {"de-DE,de", "fr-FR,fr"})
            for (const auto &screen : screens)
                QTest::addRow("%s, 844 x 390, %s", languages, screen.name)
                    << QString::fromLatin1(languages) << 844 << 390 << screen.frame;
    }

    void withinTheViewport()
    {
        QFETCH(QString, languages);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, screen);
        if (browserLanguages != languages)
            QVERIFY2(startBrowser(languages), qPrintable(browser->error));
        QString ignored;
        if (fx.form->connection().isOpen() && !fx.line.isOpen())
            QVERIFY(fx.form->connection().close(&ignored));
        if (!fx.form->connection().isOpen())
            QVERIFY(fx.openPort());
        fx.click("button5");
        QVERIFY(openPage());
        QVERIFY(setScreen(width, height));
        QVERIFY(fx.screen(screen));
        const bool entryScreen = screen.at(2) != 'A';
        QVERIFY(waitUntil([&] { return displayed("#entry") == entryScreen; }, 20000));
        shoot(QStringLiteral("%1-%2x%3-%4").arg(languages.left(2)).arg(width).arg(height)
                  .arg(QString::fromLatin1(QTest::currentDataTag()).section(", ", -1).replace(' ', '-')));
        QCOMPARE(outsideViewport(QStringLiteral(
                     "#pnlTxtBox, #btnUp, #btnDown, #btnLeft, #btnRight, #btnSelect1, #btnSelect2, "
                     "#btnSelect3, #entry .panel:not([hidden]) input")),
                 QString());
    }

    // Each object's line whole in the list, its coordinates included, on the narrowest phone.
    void objectListWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("360 upright") << 360 << 740;
        QTest::newRow("390 upright") << 390 << 844;
        QTest::newRow("844 x 390 on its side") << 844 << 390;
    }

    void objectListWhole()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QString ignored;
        if (fx.form->connection().isOpen() && !fx.line.isOpen())
            QVERIFY(fx.form->connection().close(&ignored));
        if (!fx.form->connection().isOpen())
            QVERIFY(fx.openPort());
        fx.click("button5");
        QVERIFY(openPage());
        QVERIFY(setScreen(width, height));
        QVERIFY(fx.screen(entry('3')));
        fx.form->handpad().importUserObjectData(
            "M31,Andromeda Galaxy,004244,N411609\r\nNGC 7000,North America Nebula,205900,N441200\r\n");
        fx.form->handpad().setListMode(true);
        QVERIFY(waitUntil([&] { return displayed("#listBox1"); }, 20000));
        QVERIFY(waitUntil([&] {
            return browser->execute("return document.querySelectorAll('#listBox1 .object').length").toInt() == 2;
        }, 20000));
        shoot(QStringLiteral("objects-%1x%2").arg(width).arg(height));
        const QJsonValue cut = browser->execute(R"(
            const list = document.getElementById('listBox1');
            const box = list.getBoundingClientRect();
            const out = [];
            if (list.scrollWidth > list.clientWidth) out.push('the list scrolls: ' + list.scrollWidth + ' in ' + list.clientWidth);
            for (const row of list.querySelectorAll('.object')) {
              const range = document.createRange();
              range.selectNodeContents(row);
              const r = range.getBoundingClientRect();
              if (r.right > box.right + 0.5 || r.right > window.innerWidth)
                out.push('"' + row.textContent + '" to ' + r.right + ' of ' + box.right);
            }
            return out.join(', ');)");
        fx.form->handpad().setListMode(false);
        QCOMPARE(cut.toString(), QString());
    }

    // The page's night look on its setup view, boxes ticked and not: red on black and nothing
    // else (no white tick), and a ticked box tells itself from an unticked one.
    void setupRedOnBlack()
    {
        if (!fx.form->connection().isOpen())
            QVERIFY(fx.openPort());
        QVERIFY(openPage());
        QVERIFY(setScreen(PhoneWidth, PhoneHeight));
        QVERIFY(browser->click(browser->element("#button4")));
        QVERIFY(displayed("#setupView"));
        fx.form->connection().setReconnect(false);
        QVERIFY(waitUntil([&] { return browser->property(browser->element("#reconnectBox"), "checked") == "false"; }, 20000));
        QVERIFY(browser->click(browser->element("#nightVision")));
        QVERIFY(browser->execute("return document.body.classList.contains('night')").toBool());
        // The slider's track part filled, part not.
        browser->execute("const b = document.getElementById('brightness'); b.value = '60';"
                         "b.dispatchEvent(new Event('input', { bubbles: true }));");
        // The caret and any focus ring out of the picture.
        browser->execute("document.activeElement.blur(); window.scrollTo(0, 0)");
        // Where a box is in the picture (the driver's own rect drops a place that is not whole).
        const auto box = [&](const char *id) {
            const QJsonArray r = browser->execute(QStringLiteral(
                "const r = document.getElementById('%1').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height].map(Math.round);").arg(QLatin1String(id))).toArray();
            return QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        };
        const QImage shot = QImage::fromData(browser->screenshot()).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!shot.isNull());
        shoot("setup-night");
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qGreen(p) > MostGreenOrBlue || qBlue(p) > MostGreenOrBlue)
                    ++coloured;
            }
        const auto meanRed = [&](const QRect &r) {
            qint64 sum = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += qRed(shot.pixel(x, y));
            return double(sum) / (qint64(r.width()) * r.height());
        };
        const double ticked = meanRed(box("nightVision"));
        const double unticked = meanRed(box("reconnectBox"));
        // Off again, for the tests after.
        browser->execute("const b = document.getElementById('brightness'); b.value = '100';"
                         "b.dispatchEvent(new Event('input', { bubbles: true }));");
        QVERIFY(browser->click(browser->element("#nightVision")));
        fx.form->connection().setReconnect(true);
        QVERIFY(browser->click(browser->element("#button5")));
        QCOMPARE(coloured, 0);
        QVERIFY2(ticked - unticked >= 40, qPrintable(QStringLiteral("ticked %1, unticked %2").arg(ticked).arg(unticked)));
    }
};

QTEST_MAIN(TestPageView)
#include "tst_pageview.moc"
