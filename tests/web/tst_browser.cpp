// The web handpad in a real browser: headless Chromium under WebDriver opens the page, sees a
// menu sent on the pseudo-terminal, and a tap on the up key arrives on the line.
#include "options/commandline.h"
#include "app/webwiring.h"
#include "support/formfixture.h"
#include "web/webhandpad.h"
#include "webdriver.h"

#include <QFile>
#include <QRegularExpression>

using namespace hp;
using namespace testframes;

namespace {

const QString Code = QStringLiteral("2704158836");
constexpr int PhoneWidth = 412; // CSS pixels of a phone held upright
constexpr int PhoneHeight = 915;
constexpr int MinTouchTarget = 48;

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT

    FormFixture fx;
    std::unique_ptr<WebHandpad> web;
    std::unique_ptr<WebDriver> browser;

    // What Handpad wrote, the event loop running meanwhile so that the browser's key comes in.
    QByteArray keysWritten(int atLeast)
    {
        QByteArray got;
        waitUntil([&] { got += fx.pty.readMaster(0); return got.size() >= atLeast; }, 10000);
        return got;
    }

    QString pageUrl(const QString &query = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(web->address().port).arg(query);
    }

    bool waitForText(const QString &css, const QString &text)
    {
        return waitUntil([&] {
            const QString id = browser->element(css);
            return !id.isEmpty() && browser->text(id).contains(text);
        }, 20000);
    }

private slots:
    void initTestCase()
    {
        browser = std::make_unique<WebDriver>();
        if (!browser->start(PhoneWidth, PhoneHeight)) {
            const QString why = QStringLiteral("No browser could start (%1): the real-browser test is "
                                               "skipped. scripts/setup installs chromium and "
                                               "chromium-driver.")
                                    .arg(browser->error);
            if (qEnvironmentVariableIntValue("HANDPAD_REQUIRE_BROWSER"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        QVERIFY(fx.start());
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

    // Without the code the page shows only the code prompt.
    void codePromptFirst()
    {
        QVERIFY(browser->open(pageUrl()));
        QVERIFY(waitUntil([&] { return browser->displayed(browser->element("#codeForm")); }, 20000));
        QVERIFY(!browser->displayed(browser->element("#richTxtRx")));
        QVERIFY(!browser->displayed(browser->element("#btnUp")));
        QCOMPARE(web->pageCount(), 0);
    }

    // The code in the address admits the page; the menu on the line shows; the up key's tap
    // is the key frame on the line.
    void menuAndKeyThroughTheBrowser()
    {
        QVERIFY2(browser->open(pageUrl("?code=" + Code)), qPrintable(browser->error));
        QVERIFY(waitUntil([&] { return web->pageCount() == 1; }, 20000));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 2)));
        QVERIFY2(waitForText("#richTxtRx", "Go to coordinates"), qPrintable(browser->error));
        QVERIFY(waitForText("#richTxtRx .hl", "Catalogues"));
        QVERIFY(waitForText("#btnSelect2", "Enter"));
        // The code does not stay in the address bar.
        QVERIFY(!browser->call("GET", "/url", {}).toString().contains(Code));

        // Keys a thumb can hit.
        for (const char *key : {"btnUp", "btnDown", "btnLeft", "btnRight", "btnSelect1",
                                "btnSelect2", "btnSelect3"}) {
            const QRect r = browser->rect(browser->element(QStringLiteral("#%1").arg(key)));
            QVERIFY2(r.width() >= MinTouchTarget && r.height() >= MinTouchTarget,
                     qPrintable(QStringLiteral("%1 is %2x%3").arg(key).arg(r.width()).arg(r.height())));
            QVERIFY2(r.right() < PhoneWidth, key);
        }

        QVERIFY(browser->click(browser->element("#btnUp")));
        QCOMPARE(keysWritten(4), raw({250, 'A', 'q', 251}));

        if (const QString shot = qEnvironmentVariable("HANDPAD_BROWSER_SHOT"); !shot.isEmpty()) {
            QFile out(shot);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(browser->screenshot());
        }
    }

    // The browser keeps its token: the page opens again without the code.
    void rememberedWithoutTheCode()
    {
        QVERIFY(browser->open(pageUrl()));
        QVERIFY(waitForText("#richTxtRx", "Go to coordinates"));
        QVERIFY(!browser->displayed(browser->element("#codeForm")));
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitForText("#label14", "Enter Coordinates"));
        QVERIFY(waitForText("#btnSelect3", "Cancel"));
        QVERIFY(!browser->displayed(browser->element("#btnSelect1")));
        QVERIFY(browser->click(browser->element("#btnSelect3")));
        QCOMPARE(keysWritten(4), raw({250, 'B', 'C', 251}));
    }

    // A new code sends the page back to the prompt; wrong codes typed there are answered, and
    // the wait after too many is shown; the new code, typed after the wait, admits.
    void newCodeThenWrongCodes()
    {
        web->renewCode();
        QVERIFY(waitForText("#codeMessage", "new access code"));
        QVERIFY(browser->displayed(browser->element("#codeForm")));
        const auto submit = [&](const QString &code) {
            const QString box = browser->element("#code");
            return browser->type(box, code) && browser->click(browser->element("#codeSubmit"));
        };
        // Guesses until one comes while the address waits (the waits double, so one soon does).
        bool waited = false;
        for (int i = 0; i < 8 && !waited; ++i) {
            const int before = web->wrongCodes();
            QVERIFY(submit(QStringLiteral("0000000000")));
            QVERIFY(waitUntil([&] {
                waited = browser->text(browser->element("#codeMessage")).contains("Too many wrong codes");
                return waited || web->wrongCodes() > before;
            }, 20000));
        }
        QVERIFY(waited);
        QCOMPARE(web->pageCount(), 0);
        const QString message = browser->text(browser->element("#codeMessage"));
        static const QRegularExpression seconds(QStringLiteral("try again in (\\d+) s"));
        const auto m = seconds.match(message);
        QVERIFY2(m.hasMatch(), qPrintable(message));
        QTest::qWait(m.captured(1).toInt() * 1000);
        QVERIFY(submit(web->code()));
        QVERIFY(waitUntil([&] { return web->pageCount() == 1; }, 20000));
        QVERIFY(waitUntil([&] { return browser->displayed(browser->element("#richTxtRx")); }, 20000));
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
