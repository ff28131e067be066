// The web handpad in a real browser: headless Chromium under WebDriver, at a phone's size with
// touch, opens the page, sees a menu sent on the pseudo-terminal, and a tap on the up key arrives
// on the line; every entry screen is filled on the page and sends what the window sends.
#include "options/commandline.h"
#include "app/webwiring.h"
#include "entry/fields.h"
#include "support/formfixture.h"
#include "support/freeport.h"
#include "web/pageactions.h"
#include "userobjects/userobjects.h"
#include "web/pagetexts.h"
#include "web/webhandpad.h"
#include "web/connectionguard.h"
#include "core/phrasebook.h"
#include "tcprelay.h"
#ifdef HEADLESS_BINARY
#include "support/service.h"
#endif
#include "webdriver.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

using namespace hp;
using namespace testframes;

namespace {

const QString Code = QStringLiteral("2704158836");
constexpr int PhoneWidth = 390; // CSS pixels of a phone held upright
constexpr int PhoneHeight = 844;
constexpr int MinTouchTarget = 48;
constexpr int MinFieldTarget = 44; // entry fields, spinners and the entry panels' buttons

const QStringList BackyardFields{"textBox8=Backyard", "textBox15=W", "textBox16=5", "textBox17=0",
                                 "textBox18=W", "textBox19=71", "textBox20=3", "textBox21=42",
                                 "textBox22=N", "textBox23=42", "textBox24=21", "textBox25=30",
                                 "textBox26=15"};
const QByteArray CoordinatesFrame = raw({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251});

QStringList replaced(QStringList fields, const QString &entry)
{
    const QString name = entry.section(QLatin1Char('='), 0, 0);
    for (QString &f : fields)
        if (f.section(QLatin1Char('='), 0, 0) == name)
            f = entry;
    return fields;
}

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT

    FormFixture fx;
    std::unique_ptr<WebHandpad> web;
    std::unique_ptr<WebDriver> browser;
    Phrasebook words; // the page's words in every language, as the programs serve them

    // What Handpad wrote, the event loop running meanwhile so that the browser's key comes in.
    QByteArray keysWritten(int atLeast)
    {
        QByteArray got;
        waitUntil([&] { got += fx.line.readMaster(0); return got.size() >= atLeast; }, 10000);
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

    bool displayed(const QString &css)
    {
        const QString id = browser->element(css);
        return !id.isEmpty() && browser->displayed(id);
    }

    // The page opened afresh with the code (at url, else Handpad's own address), admitted, the
    // only page; else openFailure says why.
    QString openFailure;
    bool openPage(const QString &url = {})
    {
        const auto shown = [&] { return web->pageCount() == 1 && displayed("#richTxtRx"); };
        // Opened a second time when the first stays blank: under load the browser has been seen
        // to leave the first navigation after another test's start script went (an empty page
        // that asked nothing of Handpad).
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!browser->open(url.isEmpty() ? pageUrl("?code=" + web->code()) : url)) {
                openFailure = "the browser did not open the page: " + browser->error;
                return false;
            }
            if (waitUntil(shown, 20000))
                return true;
            if (web->pageCount() != 0
                || !browser->execute("return document.body.innerText").toString().trimmed().isEmpty())
                break;
        }
        const ConnectionGuard *guard = web->guard();
        openFailure = QStringLiteral("%1 pages admitted, the display %2, the page says \"%3\"; "
                                     "the server refused %4, evicted %5 and timed out %6 "
                                     "connections, %7 wait from loopback")
                          .arg(web->pageCount())
                          .arg(displayed("#richTxtRx") ? "shown" : "not shown")
                          .arg(browser->execute("return document.body.innerText").toString()
                                   .simplified().left(300))
                          .arg(guard->refusedCount())
                          .arg(guard->evictedCount())
                          .arg(guard->timedOutCount())
                          .arg(guard->waitingFrom(QHostAddress(QHostAddress::LocalHost)));
        return false;
    }

    QString activeId() { return browser->execute("return document.activeElement.id").toString(); }

    QString windowText(const QString &control) const
    {
        return fx.form->field(*fieldByControl(control))->text();
    }
    QStringList windowTexts(const QStringList &controls) const
    {
        QStringList texts;
        for (const QString &c : controls)
            texts << windowText(c);
        return texts;
    }
    // Typed away in the window: the core and every page have them empty.
    void emptyInWindow(const QStringList &controls)
    {
        for (const QString &c : controls)
            fx.form->field(*fieldByControl(c))->clear();
    }

    // "textBox1=35": tap the field on the page (it empties), then type; the handpad has the text.
    bool fill(const QStringList &entries)
    {
        for (const QString &e : entries) {
            const QString name = e.section(QLatin1Char('='), 0, 0);
            const QString text = e.section(QLatin1Char('='), 1);
            const QString box = browser->element("#" + name);
            if (box.isEmpty() || !browser->click(box)) {
                qWarning("%s: no field to tap (%s)", qPrintable(name), qPrintable(browser->error));
                return false;
            }
            if (!waitUntil([&] {
                    return windowText(name).isEmpty() && browser->property(box, "value").isEmpty();
                }, 5000)) {
                qWarning("%s: not emptied by the tap", qPrintable(name));
                return false;
            }
            if (!browser->type(box, text)
                || !waitUntil([&] { return windowText(name) == text; }, 5000)) {
                qWarning("%s: the handpad has \"%s\", not \"%s\"", qPrintable(name),
                         qPrintable(windowText(name)), qPrintable(text));
                return false;
            }
        }
        return true;
    }

    // What on the page is too small for a thumb or sticks out at the side: empty when nothing.
    QString misfits()
    {
        const QJsonValue found = browser->execute(QStringLiteral(R"(
            const out = [];
            if (document.documentElement.scrollWidth > window.innerWidth)
              out.push('page ' + document.documentElement.scrollWidth + ' wide');
            for (const e of document.querySelectorAll('button, input, select, .object')) {
              const r = e.getBoundingClientRect();
              if (r.width === 0 && r.height === 0) continue;
              if (r.width < %1 || r.height < %1 || r.right > window.innerWidth)
                out.push((e.id || e.className) + ' ' + Math.round(r.width) + 'x' + Math.round(r.height)
                         + ' right ' + Math.round(r.right));
            }
            return out.join(', ');)").arg(MinFieldTarget));
        return found.isString() ? found.toString() : QStringLiteral("no answer: ") + browser->error;
    }

    bool notLive()
    {
        return browser->execute("return document.body.classList.contains('notLive')").toBool();
    }

    // The display's lines as the page shows them, without the spaces that end them.
    QStringList displayLines()
    {
        QStringList lines;
        for (const QJsonValue v : browser->execute(R"(
                return [...document.querySelectorAll('#richTxtRx .line')]
                  .map((line) => line.textContent.trimEnd());)").toArray())
            lines << v.toString();
        return lines;
    }

    // Display lines that wrap or stick out of the display, and a widest line that leaves
    // much of it empty: empty when none.
    QString displayMisfits()
    {
        const QJsonValue found = browser->execute(R"(
            const display = document.getElementById('richTxtRx');
            const box = display.getBoundingClientRect();
            const out = [];
            let widest = 0;
            for (const line of display.querySelectorAll('.line')) {
              if (!line.textContent.trim()) continue;
              const text = () => '"' + line.textContent.trimEnd() + '" ';
              const lineHeight = parseFloat(getComputedStyle(line).lineHeight);
              const height = line.getBoundingClientRect().height;
              const range = document.createRange();
              range.selectNodeContents(line);
              const r = range.getBoundingClientRect();
              widest = Math.max(widest, r.width);
              if (height > lineHeight * 1.5)
                out.push(text() + height + ' px high, its lines ' + lineHeight);
              if (line.scrollWidth > line.clientWidth || r.left < box.left - 0.5 || r.right > box.right + 0.5)
                out.push(text() + 'cut: ' + line.scrollWidth + ' in ' + line.clientWidth + ', '
                         + r.left + '-' + r.right + ' in ' + box.left + '-' + box.right);
            }
            if (widest < display.clientWidth * 0.9)
              out.push('the widest line ' + widest + ' px of ' + display.clientWidth);
            if (document.documentElement.scrollWidth > window.innerWidth)
              out.push('page ' + document.documentElement.scrollWidth + ' wide');
            return out.join(', ');)");
        return found.isString() ? found.toString() : QStringLiteral("no answer: ") + browser->error;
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

private slots:
    void initTestCase()
    {
        browser = std::make_unique<WebDriver>();
        if (!browser->start(PhoneWidth, PhoneHeight, true)) {
            const QString why = QStringLiteral("No browser could start (%1): the real-browser test is "
                                               "skipped. scripts/setup installs chromium and "
                                               "chromium-driver.")
                                    .arg(browser->error);
            if (qEnvironmentVariableIntValue("HANDPAD_REQUIRE_BROWSER"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        QVERIFY(words.install(QString::fromLatin1(Phrasebook::English)));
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

    // New code in the window sends the page back to the prompt. Wrong codes make every code wait, the
    // right one too: the page says why, counts the wait down and tries the code again by
    // itself. The page's own script plays a quick user (a wrong code again at once, the right
    // one as soon as the address is told to wait 4 s or more), so the right code comes while
    // the address waits, whatever the machine's pace.
    void rightCodeRetriedAfterTheWait()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        web->setCodeWhere(
            [] { return QStringLiteral("on the computer at the mount: sudo cat /etc/handpad/access-code"); });
        // New code in the window's setup view.
        auto *newCode = fx.form->findChild<QPushButton *>(QStringLiteral("btnNewCode"));
        QVERIFY(newCode && newCode->isEnabled());
        newCode->click();
        QVERIFY(waitForText("#codeMessage", "new access code"));
        // Where to find it, as the program that serves says.
        QVERIFY(waitForText("#codeMessage", "sudo cat /etc/handpad/access-code"));
        QVERIFY(browser->displayed(browser->element("#codeForm")));
        QVERIFY(!browser->execute(QStringLiteral(R"(
            const message = document.getElementById('codeMessage');
            const tryCode = (code) => {
              document.getElementById('code').value = code;
              document.getElementById('codeForm').requestSubmit();
            };
            window.codeMessages = [];
            window.rightCodeAt = -1;
            new MutationObserver(() => {
              window.codeMessages.push(message.textContent);
              const wrong = /^Wrong code\. Try again(?: in (\d+) s)?\.$/.exec(message.textContent);
              if (!wrong || window.rightCodeAt >= 0) return;
              if (Number(wrong[1] || 0) < 4) { tryCode('0000000000'); return; }
              window.rightCodeAt = window.codeMessages.length;
              tryCode('%1');
            }).observe(message, { childList: true, characterData: true, subtree: true });
            tryCode('0000000000');
            return true;)").arg(web->code())).isUndefined());
        const auto messages = [&] {
            return QString::fromUtf8(QJsonDocument(browser->execute("return window.codeMessages")
                                                       .toArray()).toJson());
        };
        QVERIFY2(waitUntil([&] { return web->pageCount() == 1 && displayed("#richTxtRx"); }, 60000),
                 qPrintable(messages()));

        // From the right code on, only the wait counted down: never a wrong code, and no
        // second press.
        const QJsonArray seen = browser->execute("return window.codeMessages").toArray();
        const int rightAt = browser->execute("return window.rightCodeAt").toInt();
        QVERIFY2(rightAt > 0, qPrintable(messages()));
        static const QRegularExpression counting(QStringLiteral(
            "^Many wrong codes were tried on this handpad, from this device or others: trying "
            "your code again in (\\d+) s\\.$"));
        QList<int> seconds;
        for (qsizetype i = rightAt; i < seen.size(); ++i) {
            const auto m = counting.match(seen.at(i).toString());
            QVERIFY2(m.hasMatch(), qPrintable(messages()));
            if (!seconds.isEmpty())
                QVERIFY2(m.captured(1).toInt() < seconds.last(), qPrintable(messages()));
            seconds << m.captured(1).toInt();
        }
        QVERIFY2(seconds.size() >= 2, qPrintable(messages()));
    }

    // A wrong code's wait counts down on the code form, a second at a time, and then the form
    // asks again; the page does not try a wrong code again by itself. The page's own script
    // plays the user: a wrong code whenever the form asks again, until one must wait 2 s or
    // more, whatever wrong codes came before.
    void wrongCodeWaitCountsDown()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        fx.form->findChild<QPushButton *>(QStringLiteral("btnNewCode"))->click();
        QVERIFY(waitForText("#codeMessage", "new access code"));
        QVERIFY(!browser->execute(QStringLiteral(R"(
            const message = document.getElementById('codeMessage');
            const tryCode = (code) => {
              document.getElementById('code').value = code;
              document.getElementById('codeForm').requestSubmit();
            };
            window.waitMessages = [];
            window.counting = false;
            new MutationObserver(() => {
              const text = message.textContent;
              const wrong = /^Wrong code\. Try again(?: in (\d+) s)?\.$/.exec(text);
              if (!wrong) return;
              if (window.counting) { window.waitMessages.push(text); return; }
              if (Number(wrong[1] || 0) >= 2) { window.counting = true; window.waitMessages.push(text); return; }
              if (!wrong[1]) tryCode('0000000000');
            }).observe(message, { childList: true, characterData: true, subtree: true });
            tryCode('0000000000');
            return true;)")).isUndefined());
        const auto seen = [&] { return browser->execute("return window.waitMessages").toArray(); };
        const auto said = [&] { return QString::fromUtf8(QJsonDocument(seen()).toJson()); };
        QVERIFY2(waitUntil([&] {
            const QJsonArray m = seen();
            return !m.isEmpty() && m.last().toString() == QLatin1String("Wrong code. Try again.");
        }, 90000), qPrintable(said()));
        const QJsonArray messages = seen();
        static const QRegularExpression counting(QStringLiteral(R"(^Wrong code\. Try again in (\d+) s\.$)"));
        int before = -1;
        for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
            const auto m = counting.match(messages.at(i).toString());
            QVERIFY2(m.hasMatch(), qPrintable(said()));
            QVERIFY2(before < 0 || m.captured(1).toInt() == before - 1, qPrintable(said()));
            before = m.captured(1).toInt();
        }
        QVERIFY2(messages.size() >= 3 && before == 1, qPrintable(said()));
        QCOMPARE(web->pageCount(), 0);
        // The right code admits the page again once it is looked at.
        QVERIFY(browser->execute(QStringLiteral(R"(
            document.getElementById('code').value = '%1';
            document.getElementById('codeForm').requestSubmit();
            return true;)").arg(web->code())).toBool());
        QVERIFY(waitUntil([&] { return web->pageCount() == 1 && displayed("#richTxtRx"); }, 60000));
    }

    // All places for pages taken: the page says so, counts 10 s down and comes back by itself
    // with what it came with, its token kept. A start script stands in for a full handpad:
    // the page's first connection is answered "full" and never reaches the server.
    void fullThenBackByItself_data()
    {
        QTest::addColumn<bool>("withToken");
        QTest::newRow("token") << true;
        QTest::newRow("code") << false;
    }

    void fullThenBackByItself()
    {
        QFETCH(bool, withToken);
        QVERIFY2(openPage(), qPrintable(openFailure));
        const QString token = browser->execute("return localStorage.getItem('handpad-token')").toString();
        QVERIFY(!token.isEmpty());
        if (!withToken)
            QVERIFY(!browser->execute("localStorage.removeItem('handpad-token'); return true").isUndefined());
        const QString script = browser->addStartScript(QStringLiteral(R"(
            window.hellos = [];
            window.shown = [];
            const Real = window.WebSocket;
            let first = true;
            window.WebSocket = function (url) {
              if (!first) return new Real(url);
              first = false;
              const note = () => window.shown.push({
                form: !document.getElementById('codeForm').hidden,
                handpad: !document.getElementById('handpad').hidden,
                code: document.getElementById('code').value,
                codeMessage: document.getElementById('codeMessage').textContent,
                connection: document.getElementById('connection').textContent });
              new MutationObserver(note).observe(document.body,
                { attributes: true, childList: true, characterData: true, subtree: true });
              const fake = { readyState: Real.OPEN,
                send(text) {
                  window.hellos.push(JSON.parse(text));
                  setTimeout(() => fake.onmessage({ data: '{"type":"refused","reason":"full"}' }), 0);
                },
                close() { fake.readyState = Real.CLOSED; } };
              setTimeout(() => fake.onopen(), 0);
              return fake;
            };
            window.WebSocket.OPEN = Real.OPEN;)"));
        QVERIFY2(!script.isEmpty(), qPrintable(browser->error));
        const auto forget = qScopeGuard([&] { browser->removeStartScript(script); });
        QVERIFY(browser->open(pageUrl(withToken ? QString() : "?code=" + web->code())));
        const auto shown = [&] {
            return QString::fromUtf8(QJsonDocument(browser->execute("return window.shown")
                                                       .toArray()).toJson());
        };
        // Seen once blank with nothing shown: what the page and the server say of it then.
        const auto blank = [&] {
            const ConnectionGuard *guard = web->guard();
            return QStringLiteral("%1; the page says \"%2\", its script %3; the server refused %4, "
                                  "evicted %5 and timed out %6 connections")
                .arg(shown())
                .arg(browser->execute("return document.body.innerText").toString().simplified().left(300))
                .arg(browser->execute("return !(document.getElementById('codeForm').hidden "
                                      "&& document.getElementById('handpad').hidden)").toBool()
                         ? QStringLiteral("ran")
                         : QStringLiteral("never showed a form"))
                .arg(guard->refusedCount())
                .arg(guard->evictedCount())
                .arg(guard->timedOutCount());
        };
        QVERIFY2(waitUntil([&] {
            return web->pageCount() == 1
                   && !browser->execute("return document.body.classList.contains('notLive')").toBool()
                   && displayed("#richTxtRx");
        }, 60000), qPrintable(blank()));

        const QJsonArray hellos = browser->execute("return window.hellos").toArray();
        QCOMPARE(hellos.size(), 1);
        const QJsonObject hello = hellos.at(0).toObject();
        QCOMPARE(hello.value(withToken ? "token" : "code").toString(), withToken ? token : web->code());
        // The countdown where the page waits: on the handpad for a token, on the code form,
        // the code in its box, for a code.
        static const QRegularExpression counting(QStringLiteral(
            "^Handpad has as many pages open as it takes: close one on another device; trying "
            "again in (\\d+) s\\.$"));
        QList<int> seconds;
        for (const QJsonValue v : browser->execute("return window.shown").toArray()) {
            const QJsonObject s = v.toObject();
            const auto m = counting.match(s.value(withToken ? "connection" : "codeMessage").toString());
            if (!m.hasMatch() || (!seconds.isEmpty() && m.captured(1).toInt() == seconds.last()))
                continue;
            QCOMPARE(s.value("form").toBool(), !withToken);
            QCOMPARE(s.value("handpad").toBool(), withToken);
            if (!withToken)
                QCOMPARE(s.value("code").toString(), web->code());
            if (!seconds.isEmpty())
                QVERIFY2(m.captured(1).toInt() < seconds.last(), qPrintable(shown()));
            seconds << m.captured(1).toInt();
        }
        QVERIFY2(seconds.size() >= 2 && seconds.first() == 10, qPrintable(shown()));
        const QString kept = browser->execute("return localStorage.getItem('handpad-token')").toString();
        if (withToken)
            QCOMPARE(kept, token);
        else
            QVERIFY(!kept.isEmpty());
    }

    // Each entry screen filled on the page: the same frame on the line as the window sends for
    // the same input, or the window's report on the page and nothing on the line.
    void submissions_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("report");

        QTest::newRow("catalogue 1234") << entry('4') << "panel45" << QStringList{"textBox27=1234"}
                                        << raw({250, 66, 50, 1, 2, 3, 4, 251}) << "";
        QTest::newRow("coordinates RA 5 35 17 DEC S 5 23 28")
            << entry('3') << "pnlR3"
            << QStringList{"textBox28=5", "textBox1=35", "textBox2=17", "textBox3=S", "textBox4=5",
                           "textBox5=23", "textBox6=28"}
            << CoordinatesFrame << "";
        QTest::newRow("location with time zone 13")
            << entry('7') << "panel24" << replaced(BackyardFields, "textBox16=13") << QByteArray()
            << "Time Zone Time Invalid";
        QTest::newRow("15 March 2024 21:30:05")
            << entry('8') << "panel23"
            << QStringList{"textBox9=2024", "textBox10=3", "textBox11=15", "textBox12=21",
                           "textBox13=30", "textBox14=5"}
            << raw({250, 66, 52, 15, 3, 7, 232, 21, 30, 5, 251}) << "";
        QTest::newRow("catalogue 111") << entry('9') << "panel44" << QStringList{"textBox29=111"}
                                       << QByteArray() << "Catalog number must be 3 digits:  001-110";
    }

    void submissions()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, panel);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, frame);
        QFETCH(QString, report);
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(screen));
        QVERIFY(waitUntil([&] { return displayed("#" + panel); }, 20000));
        // Only this screen's panel.
        for (const char *other : {"pnlR3", "panel45", "panel44", "panel23", "panel24"})
            QCOMPARE(displayed(QStringLiteral("#%1").arg(other)), panel == QLatin1String(other));
        QCOMPARE(misfits(), QString());
        QVERIFY(fill(typed));
        shoot(panel);
        fx.line.readMaster(0);

        QVERIFY(browser->click(browser->element("#btnSelect2")));
        if (!frame.isEmpty()) {
            QCOMPARE(keysWritten(frame.size()), frame);
            QVERIFY(!displayed("#report"));
            return;
        }
        QVERIFY(waitForText("#report", report));
        QCOMPARE(fx.nothingWritten(), QByteArray());
        // Nothing else takes a tap meanwhile.
        QVERIFY(browser->execute("return document.getElementById('handpad').inert").toBool());
        QVERIFY(browser->click(browser->element("#reportOk")));
        QVERIFY(waitUntil([&] { return !displayed("#report"); }, 20000));
    }

    // "Next" moves the focus as the window's Tab does, emptying the field it lands in; a value
    // out of range is reported instead, and after OK the field that had the focus has it again,
    // empty.
    void nextAndTheFocusRule()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitUntil([&] { return displayed("#pnlR3"); }, 20000));
        QVERIFY(fill({"textBox28=5"}));
        QVERIFY(browser->click(browser->element("#btnNext")));
        QVERIFY(waitUntil([&] { return activeId() == "textBox1"; }, 20000));
        QVERIFY(browser->type(browser->element("#textBox1"), "35"));
        QVERIFY(waitUntil([&] { return windowText("textBox1") == "35"; }, 5000));
        QVERIFY(browser->click(browser->element("#btnNext")));
        QVERIFY(waitUntil([&] { return activeId() == "textBox2"; }, 20000));
        QVERIFY(browser->type(browser->element("#textBox2"), "75"));
        QVERIFY(waitUntil([&] { return windowText("textBox2") == "75"; }, 5000));
        QVERIFY(browser->click(browser->element("#btnNext")));
        QVERIFY(waitForText("#report", "RA SS (0 - 59)"));
        QVERIFY(browser->click(browser->element("#reportOk")));
        QVERIFY(waitUntil([&] {
            return !displayed("#report") && activeId() == "textBox2"
                   && browser->property(browser->element("#textBox2"), "value").isEmpty()
                   && windowText("textBox2").isEmpty();
        }, 20000));
        QCOMPARE(windowText("textBox1"), QStringLiteral("35"));
    }

    // An entry screen the mount opens puts the page's focus in its first field, which the core
    // emptied as it opened: what the window types there at once stays (the page's focus empties
    // nothing), and "Next" goes on from it without a tap on the field.
    void entryScreenFocus_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("second");

        QTest::newRow("coordinates") << entry('3') << "textBox28" << "5" << "textBox1";
        QTest::newRow("date and time") << entry('8') << "textBox9" << "2024" << "textBox10";
        QTest::newRow("location") << entry('7') << "textBox8" << "Backyard" << "textBox15";
    }

    void entryScreenFocus()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(QString, second);
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 0)));
        QVERIFY(waitForText("#richTxtRx", "Park the mount"));
        QVERIFY(!displayed("#entry"));

        QVERIFY(fx.screen(screen));
        fx.form->field(*fieldByControl(first))->setText(typed);
        QVERIFY2(waitUntil([&] {
            return activeId() == first
                   && browser->property(browser->element("#" + first), "value") == typed;
        }, 20000), qPrintable(activeId() + ": " + windowText(first)));
        QVERIFY(browser->click(browser->element("#btnNext")));
        QVERIFY(waitUntil([&] { return activeId() == second && windowText(first) == typed; }, 20000));
    }

    // A report on the page holds that page only: the window's keys still reach the mount, and
    // the report stays until the page closes it.
    void windowKeysPastAPageReport()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('4')));
        QVERIFY(waitUntil([&] { return displayed("#panel45"); }, 20000));
        fx.line.readMaster(0);
        QVERIFY(browser->click(browser->element("#btnSelect2"))); // no number: refused
        QVERIFY(waitForText("#report", "Please enter catalog number"));
        QCOMPARE(fx.nothingWritten(), QByteArray());

        fx.click("btnSelect3"); // the window's Cancel
        QCOMPARE(keysWritten(4), raw({250, 'B', 'C', 251}));
        QVERIFY(displayed("#report"));
        QVERIFY(browser->click(browser->element("#reportOk")));
        QVERIFY(waitUntil([&] { return !displayed("#report"); }, 20000));
    }

    // The line pulled while the page shows an entry screen: the page shows the computer's
    // report while the window's box is up, and greys as not live, saying why, until a port is
    // open again; then it says it waits for the mount until the mount sends.
    void aLostLineOnThePage()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitUntil([&] { return displayed("#pnlR3"); }, 20000));
        const auto lineDown = [&] {
            return browser->execute("return document.body.classList.contains('lineDown')").toBool();
        };
        QVERIFY(!lineDown());
        fx.form->connection().setReconnect(false);
        const auto recorder = fx.form->showMessage;
        bool onThePageWhileTheBoxWaits = false;
        fx.form->showMessage = [&](const QString &m) {
            recorder(m);
            onThePageWhileTheBoxWaits = waitForText("#report", "was lost");
        };
        const auto restore = qScopeGuard([&] {
            fx.form->showMessage = recorder;
            fx.form->connection().setReconnect(true);
        });
        fx.messages.clear();
        fx.line.closeMaster();
        QVERIFY(waitUntil([&] { return !fx.messages.isEmpty(); }, 10000));
        QVERIFY(onThePageWhileTheBoxWaits);
        QVERIFY(waitUntil(lineDown, 20000));
        QVERIFY(waitForText("#connection", "Not live: the port is closed."));
        shoot("line-lost");
        QVERIFY(browser->click(browser->element("#reportOk")));
        QVERIFY(waitUntil([&] { return !displayed("#report"); }, 20000));

        // Another opening: the start screen, and the line says it waits until the mount sends.
        QVERIFY(fx.openPort());
        QVERIFY(waitUntil([&] { return !lineDown(); }, 20000));
        QVERIFY(waitForText("#connection", "Waiting for the mount..."));
        shoot("waiting-for-the-mount");
        QVERIFY(waitUntil([&] { return !displayed("#entry") && displayLines().join("").trimmed().isEmpty(); }, 20000));
        QVERIFY(waitForText("#btnSelect2", "Cancel"));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 1)));
        QVERIFY(waitForText("#richTxtRx", "Park the mount"));
        QVERIFY(waitUntil([&] { return browser->text(browser->element("#connection")).isEmpty(); }, 20000));
    }

    // The phone's clock and time zone fill the fields as if typed.
    void thePhonesTimeAndZone()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('8')));
        QVERIFY(waitUntil([&] { return displayed("#btnPhoneTime"); }, 20000));
        QVERIFY(!displayed("#btnPhoneZone"));
        // Emptied first: what earlier tests left there must not pass for the phone's.
        const QStringList date{"textBox9", "textBox10", "textBox11"};
        const QStringList clock{"textBox12", "textBox13", "textBox14"};
        emptyInWindow(date + clock);
        const QDate today = QDate::currentDate();
        const QStringList expectedDate{QString::number(today.year()), QString::number(today.month()),
                                       QString::number(today.day())};
        static const QRegularExpression clockValue(QStringLiteral("^[0-9]{1,2}$"));
        QVERIFY(browser->click(browser->element("#btnPhoneTime")));
        QVERIFY2(waitUntil([&] {
            for (const QString &f : clock)
                if (!clockValue.match(windowText(f)).hasMatch())
                    return false;
            return windowTexts(date) == expectedDate;
        }, 5000), qPrintable(windowTexts(date + clock).join(' ')));
        // Which zone the phone's clock was read in: its offset and, where it has one, its name.
        const int minutes = browser->execute("return -new Date().getTimezoneOffset()").toInt();
        const QString zoneName =
            browser->execute("return Intl.DateTimeFormat().resolvedOptions().timeZone || ''").toString();
        QString utc = QStringLiteral("UTC%1%2:%3")
                          .arg(minutes < 0 ? '-' : '+')
                          .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
                          .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
        if (!zoneName.isEmpty())
            utc += QStringLiteral(" (%1)").arg(zoneName);
        QVERIFY(waitForText("#phoneTimeZone", QStringLiteral("Filled in with this phone's time, in its time zone %1.").arg(utc)));
        // Where the phone's user looks: by the button just tapped, under the fields it filled.
        const QJsonArray at = browser->execute(R"(
            const box = (id) => document.getElementById(id).getBoundingClientRect();
            const note = box('phoneTimeZone');
            return [note.top, note.bottom, note.right, box('textBox14').bottom, box('btnPhoneTime').top];)")
                                  .toArray();
        QVERIFY2(at.size() == 5 && at[0].toDouble() >= at[3].toDouble() && at[1].toDouble() <= at[4].toDouble()
                     && at[1].toDouble() > at[0].toDouble() && at[2].toDouble() <= PhoneWidth,
                 qPrintable(QString::fromUtf8(QJsonDocument(at).toJson(QJsonDocument::Compact))));
        shoot("page-phone-time");

        QVERIFY(fx.screen(entry('7')));
        QVERIFY(waitUntil([&] { return displayed("#btnPhoneZone"); }, 20000));
        QVERIFY(!displayed("#btnPhoneTime"));
        const QStringList zone{"textBox15", "textBox16", "textBox17"};
        emptyInWindow(zone);
        const int offset = browser->execute("return -new Date().getTimezoneOffset()").toInt();
        const QStringList expectedZone{offset < 0 ? "W" : "E", QString::number(qAbs(offset) / 60),
                                       QString::number(qAbs(offset) % 60)};
        QVERIFY(browser->click(browser->element("#btnPhoneZone")));
        QVERIFY2(waitUntil([&] { return windowTexts(zone) == expectedZone; }, 5000),
                 qPrintable(windowTexts(zone).join(' ')));
    }

    // Two pages show the same entry screen; what is typed on one shows on the other.
    void twoPagesShareTheFields()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('8')));
        QVERIFY(waitUntil([&] { return displayed("#panel23"); }, 20000));
        const QString first = browser->currentWindow();
        const QString second = browser->newWindow();
        QVERIFY2(!second.isEmpty(), qPrintable(browser->error));
        QVERIFY(browser->switchTo(second));
        QVERIFY(browser->open(pageUrl())); // the token kept by the first admits it
        QVERIFY(waitUntil([&] { return web->pageCount() == 2 && displayed("#panel23"); }, 20000));
        QVERIFY(browser->switchTo(first));
        QVERIFY(fill({"textBox9=2031"}));
        QVERIFY(browser->switchTo(second));
        QVERIFY(waitUntil([&] { return browser->property(browser->element("#textBox9"), "value") == "2031"; }, 20000));
        QVERIFY(browser->closeWindow());
        QVERIFY(browser->switchTo(first));
        QVERIFY(waitUntil([&] { return web->pageCount() == 1; }, 20000));
    }

    // A user-object file chosen on the phone: the list shows in place of the coordinates, a row
    // is taken into them and sent; a file over 1 MB is refused on the page.
    void userObjects()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("objects.csv");
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("M31,Andromeda Galaxy,004244,N411609\r\nM42,Orion Nebula,053517,S052328\r\n");
        csv.close();

        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitForText("#btnUserObject", "User Object"));
        QVERIFY(!displayed("#listBox1"));
        QVERIFY(browser->type(browser->element("#objectFile"), path));
        QVERIFY(waitForText("#listBox1", "Orion Nebula"));
        QVERIFY(waitForText("#btnUserObject", "Import"));
        QVERIFY(waitForText("#label14", "Import Coordinates"));
        QVERIFY(displayed("#btnUserObject2"));
        QVERIFY(!displayed("#textBox28"));
        QCOMPARE(misfits(), QString());
        shoot("objects");
        QVERIFY(browser->click(browser->element("#listBox1 .object[data-index=\"1\"]")));
        QVERIFY(browser->click(browser->element("#btnUserObject")));
        QVERIFY(waitUntil([&] { return windowText("textBox6") == "28"; }, 20000));
        QVERIFY(waitUntil([&] { return browser->property(browser->element("#textBox3"), "value") == "S"; }, 20000));
        fx.line.readMaster(0);
        QVERIFY(browser->click(browser->element("#btnSelect2")));
        QCOMPARE(keysWritten(CoordinatesFrame.size()), CoordinatesFrame);

        const QString big = dir.filePath("big.csv");
        QFile large(big);
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(QByteArray(1024 * 1024 + 1, 'x'));
        large.close();
        QVERIFY(browser->type(browser->element("#objectFile"), big));
        QVERIFY(waitForText("#notice", "larger than 1 MB"));
    }

    // The largest user-object list Handpad takes, picked on the page as one file within the
    // file's bound: every object in it arrives, in the window's handpad and in the page's list.
    void userObjectsUpToTheLimit()
    {
        // Lines of one length, each a distinct object, as long as the count lets the file be.
        const int count = int(MaxUserObjects);
        const qsizetype lineBytes = std::min<qsizetype>(PageActions::MaxImportBytes / count, 6 + 1 + 30 + 17);
        const auto line = [&](int i) {
            const QByteArray head = QStringLiteral("N%1,Object %1").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
            return head + QByteArray(lineBytes - head.size() - 17, '.') + ",053517,S052328\r\n";
        };
        QByteArray bytes;
        for (int i = 10000; i < 10000 + count; ++i)
            bytes += line(i);
        QCOMPARE(bytes.size(), count * lineBytes);
        QVERIFY(bytes.size() <= PageActions::MaxImportBytes);
        const QString lastName = QStringLiteral("N%1").arg(10000 + count - 1);
        QTemporaryDir dir;
        const QString path = dir.filePath("objects.csv");
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        QCOMPARE(csv.write(bytes), bytes.size());
        csv.close();

        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitUntil([&] { return displayed("#pnlR3"); }, 20000));
        QVERIFY(browser->type(browser->element("#objectFile"), path));
        const QStringList &objects = fx.form->handpad().userObjects();
        QVERIFY2(waitUntil([&] { return objects.size() == count; }, 60000),
                 qPrintable(QString::number(objects.size())));
        QVERIFY(objects.last().startsWith(lastName + ' '));
        QCOMPARE(QSet<QString>(objects.begin(), objects.end()).size(), count);
        const auto pageList = [&] {
            return browser->execute(R"(
                const rows = document.querySelectorAll('#listBox1 .object');
                return [rows.length, rows.length ? rows[rows.length - 1].textContent : ''];)").toArray();
        };
        QVERIFY2(waitUntil([&] { return pageList().at(0).toInt() == count; }, 60000),
                 qPrintable(QString::number(pageList().at(0).toInt())));
        QCOMPARE(pageList().at(1).toString(), objects.last());
        QVERIFY(waitForText("#listBox1", lastName));
        QVERIFY(!displayed("#report")); // nothing in the file was refused

        // A short list again: later pages need not take this one.
        fx.form->handpad().importUserObjectData("M42,Orion Nebula,053517,S052328\r\n");
        fx.form->handpad().setListMode(false);
        QVERIFY(waitUntil([&] { return pageList().at(0).toInt() == 1; }, 60000));
    }

    // The setup view on the page: the open port's Close, the port list, and the phone's own
    // night vision, kept across a reload.
    void setupOnThePage()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(browser->click(browser->element("#button4")));
        QVERIFY(displayed("#setupView"));
        QVERIFY(!displayed("#richTxtRx"));
        QVERIFY(waitForText("#btnInit", "Close"));
        QVERIFY(waitForText("#portBox", Connection::simulatedPortName()));
        QCOMPARE(misfits(), QString());
        shoot("setup");
        const auto night = [&] {
            return browser->execute("return document.body.classList.contains('night')").toBool();
        };
        QVERIFY(!night());
        QVERIFY(browser->click(browser->element("#nightVision")));
        QVERIFY(night());
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(night());
        QVERIFY(browser->click(browser->element("#button4")));
        QVERIFY(browser->click(browser->element("#nightVision")));
        QVERIFY(!night());
        QVERIFY(browser->click(browser->element("#button5")));
        QVERIFY(displayed("#richTxtRx"));
    }

    // The page's words in a language, as Handpad serves them.
    static QJsonObject served(const char *code)
    {
        return QJsonDocument::fromJson(PageTexts::json(QString::fromLatin1(code)))
            .object().value("texts").toObject();
    }

    // The page's texts and labels, but the mount's and the user's own (translate="no") and the
    // fields' names (made of a row's caption and the field's letters), that are not in the
    // words given or still read as their English: empty when none.
    QString notInWords(const QJsonObject &texts)
    {
        const QString script = QStringLiteral("const words = ")
                               + QString::fromUtf8(QJsonDocument(texts).toJson(QJsonDocument::Compact))
                               + QStringLiteral(R"(;
            const pattern = (s) => new RegExp('^' + s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
                                                     .replace(/%[1-9]/g, '.*') + '$', 's');
            const said = Object.values(words).map(pattern);
            const english = Object.keys(words).filter((k) => words[k] !== k).map(pattern);
            const skip = (n) => n.nodeType === 1 && (n.getAttribute('translate') === 'no' || n.tagName === 'INPUT');
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT,
              { acceptNode: (n) => (skip(n) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT) });
            const out = [];
            for (let n = walker.currentNode; n; n = walker.nextNode()) {
              const text = ((n.nodeType === 3 ? n.nodeValue : n.getAttribute('aria-label')) || '').trim();
              if (!/\p{L}/u.test(text)) continue;
              if (english.some((p) => p.test(text)) || !said.some((p) => p.test(text))) out.push(text);
            }
            return out.join(' | ');)");
        const QJsonValue found = browser->execute(script);
        return found.isString() ? found.toString() : QStringLiteral("no answer: ") + browser->error;
    }

    // A phone that reads German: every caption and label of the page is German, from Handpad's
    // own translations, the window's where it has the same text; the mount's screens show as
    // sent, and what the page sends is the same on the line. Its setup view chooses French for
    // this phone: the captions follow, and so do Handpad's reports to it.
    void inThePhonesLanguage()
    {
        // The phone-sized browser of the other tests leaves the handpad meanwhile.
        QVERIFY(browser->open(QStringLiteral("about:blank")));
        QVERIFY(waitUntil([&] { return web->pageCount() == 0; }, 20000));
        auto german = std::make_unique<WebDriver>();
        QVERIFY2(german->start(PhoneWidth, PhoneHeight, true, QStringLiteral("de-DE,de")),
                 qPrintable(german->error));
        std::swap(browser, german);
        const auto back = qScopeGuard([&] { std::swap(browser, german); });
        const QJsonObject de = served("de");
        const QJsonObject fr = served("fr");
        QVERIFY(!de.isEmpty() && de.value("Handpad Interface") != QLatin1String("Handpad Interface"));

        QVERIFY2(openPage(), qPrintable(openFailure));
        QCOMPARE(browser->execute("return document.documentElement.lang").toString(), QStringLiteral("de"));
        QVERIFY(waitForText("#button5", de.value("Handpad Interface").toString()));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 2)));
        QVERIFY(waitForText("#richTxtRx", "Go to coordinates"));
        QVERIFY(waitForText("#btnSelect2", de.value("Enter").toString()));
        QCOMPARE(notInWords(de), QString());
        QCOMPARE(misfits(), QString());
        shoot("page-de");

        // The status column's words are Handpad's reading of the mount's bytes: German too.
        QVERIFY(fx.screen(status("RA 05h35m17s", "DEC -05d23m28s", "", 249, 1, 3, 1, 0)));
        for (const char *word : {"ON", "SPEED", "Sidereal", "TELESCOPE"})
            QVERIFY2(!de.value(word).toString().isEmpty() && de.value(word) != QLatin1String(word), word);
        QVERIFY(waitForText("#lblTracking", de.value("ON").toString()));
        QVERIFY(waitForText("#lblSlewMode", de.value("SPEED").toString()));
        QVERIFY(waitForText("#lblTrackingSpeed", de.value("Sidereal").toString()));
        QVERIFY(waitForText("#lblDidplayedCoordinates", de.value("TELESCOPE").toString()));
        QCOMPARE(notInWords(de), QString());
        shoot("page-de-status");

        QVERIFY(fx.screen(entry('3')));
        QVERIFY2(waitForText("#label14", de.value("Enter Coordinates").toString()),
                 qPrintable(browser->text(browser->element("#label14"))));
        QVERIFY(waitUntil([&] { return displayed("#textBox28"); }, 20000));
        QVERIFY(waitForText("#btnSelect2", de.value("Execute").toString()));
        QCOMPARE(notInWords(de), QString());
        QCOMPARE(misfits(), QString());
        QVERIFY(fill({"textBox28=5", "textBox1=35", "textBox2=17", "textBox3=S", "textBox4=5",
                      "textBox5=23", "textBox6=28"}));
        fx.line.readMaster(0);
        QVERIFY(browser->click(browser->element("#btnSelect2")));
        QCOMPARE(keysWritten(CoordinatesFrame.size()), CoordinatesFrame);

        // French for this phone, chosen in its setup view.
        QVERIFY(browser->click(browser->element("#button4")));
        QVERIFY(browser->execute(R"(
            const box = document.getElementById('language');
            box.value = 'fr';
            box.dispatchEvent(new Event('change'));
            return box.value === 'fr';)").toBool());
        QVERIFY(waitForText("#button5", fr.value("Handpad Interface").toString()));
        QVERIFY(waitUntil([&] { return notInWords(fr).isEmpty(); }, 5000));
        QCOMPARE(notInWords(fr), QString());
        QCOMPARE(misfits(), QString());
        shoot("page-fr-setup");
        QVERIFY(browser->click(browser->element("#button5")));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 2)));
        QVERIFY(waitForText("#btnSelect2", fr.value("Enter").toString()));
        shoot("page-fr");
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitForText("#label14", fr.value("Enter Coordinates").toString()));
        QVERIFY(waitUntil([&] { return displayed("#textBox28"); }, 20000));
        QVERIFY(fill({"textBox28=25", "textBox1=35", "textBox2=17", "textBox3=S", "textBox4=5",
                      "textBox5=23", "textBox6=28"}));
        fx.line.readMaster(0);
        QVERIFY(browser->click(browser->element("#btnSelect2")));
        const Phrasebook::Speaking french(QStringLiteral("fr"));
        const QString refusal = QCoreApplication::translate("hp::EntryChecks", "RA_h(0 - 23)\r\n").trimmed();
        QVERIFY(refusal != QLatin1String("RA_h(0 - 23)"));
        QVERIFY(waitForText("#report", refusal));
        QCOMPARE(fx.nothingWritten(), QByteArray());
        shoot("page-fr-report");
        QVERIFY(browser->click(browser->element("#reportOk")));
        QVERIFY(waitUntil([&] { return !displayed("#report"); }, 20000));
        // The window speaks English all along.
        QCOMPARE(fx.form->findChild<QPushButton *>(QStringLiteral("button5"))->text(),
                 QStringLiteral("Handpad Interface"));
    }

    // A page that hears nothing for its silence time greys its display at once and connects
    // again; live again, it shows the screen the mount sent meanwhile, never the old one as if
    // it were current.
    void notLiveWhenSilent()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(menu({"Polaris", "Vega", "Deneb", "Altair"}, 0)));
        QVERIFY(waitForText("#richTxtRx", "Polaris"));
        constexpr int SilenceMs = 2000;
        // Every change on the page from here on, as it was then.
        QVERIFY(!browser->execute(QStringLiteral(R"(
            window.handpadSilenceMs = %1;
            window.pageHistory = [];
            const note = () => window.pageHistory.push({
              notLive: document.body.classList.contains('notLive'),
              connection: document.getElementById('connection').textContent,
              display: document.getElementById('richTxtRx').textContent });
            new MutationObserver(note).observe(document.body,
              { attributes: true, childList: true, characterData: true, subtree: true });
            return true;)").arg(SilenceMs)).isUndefined());
        // The page takes the new silence time with the next message.
        QVERIFY(fx.screen(menu({"Old screen", "Vega", "Deneb", "Altair"}, 0)));
        QVERIFY(waitForText("#richTxtRx", "Old screen"));

        // Nothing reaches the page, not even a ping, while the mount sends a new screen; the
        // page's new connection waits until Handpad answers again.
        QVERIFY(fx.line.writeMaster(menu({"New screen", "Vega", "Deneb", "Altair"}, 0)));
        QThread::msleep(SilenceMs * 5 / 2);

        QVERIFY(waitUntil([&] {
            return !browser->execute("return document.body.classList.contains('notLive')").toBool()
                   && browser->text(browser->element("#richTxtRx")).contains("New screen")
                   && web->pageCount() == 1;
        }, 20000));
        // The old screen kept, greyed, while the page connects again; from then on, only the new
        // one shows as live.
        const QJsonArray history = browser->execute("return window.pageHistory").toArray();
        qsizetype silent = -1;
        for (qsizetype i = 0; i < history.size(); ++i) {
            const QJsonObject h = history.at(i).toObject();
            if (h.value("notLive").toBool() && h.value("connection").toString().contains("reconnecting")
                && h.value("display").toString().contains("Old screen"))
                silent = i;
        }
        QVERIFY2(silent >= 0, qPrintable(QJsonDocument(history).toJson()));
        for (qsizetype i = silent; i < history.size(); ++i) {
            const QJsonObject h = history.at(i).toObject();
            QVERIFY2(h.value("notLive").toBool() || h.value("display").toString().contains("New screen"),
                     qPrintable(QJsonDocument(history).toJson()));
        }
        QCOMPARE(browser->text(browser->element("#connection")), QString());
        browser->execute("window.handpadSilenceMs = 0");
    }

    // Every line of every screen on one line of its own and whole, on the narrowest phone as
    // on one held on its side, and as large as that allows: the widest line goes across the
    // display. The mount's lines here take all their places.
    void displayFits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("320 upright") << 320 << 568;
        QTest::newRow("390 upright") << 390 << 844;
        QTest::newRow("430 upright") << 430 << 932;
        QTest::newRow("844 x 390 on its side") << 844 << 390;
    }

    void displayFits()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QStringList menuLines{"Go to the coordina 1", "Catalogues and list2",
                                    "WWWWWWWWWWWWWWWWWWW3", "MMMMMMMMMMMMMMMMMMM4"};
        // The first line's last place is the mount's speed byte, 42: "*".
        const QStringList statusLines{"RA 05h35m17s DEC -05d23m28s X*",
                                      "ALT +45d12m07s AZ 123d45m06s LST 01h02m3",
                                      "Tracking Sidereal ON"};
        const QStringList entryLines{"Date and time 12345Z", "dd mm yyyy hh mm ss 0123456789ABCDEFGH"};
        const struct {
            QByteArray frame;
            QStringList lines;
        } screens[] = {
            {menu(menuLines, 2), menuLines},
            {status(statusLines[0], statusLines[1], statusLines[2], 42, 1, 1, 1, 0),
             {statusLines[0], statusLines[1], QString(), statusLines[2]}},
            {frame('8', 62, {{3, padded(entryLines[0], 20)}, {23, padded(entryLines[1], 38)}}),
             entryLines},
        };
        QCOMPARE(statusLines[1].size(), 40);
        QCOMPARE(entryLines[1].size(), 38);

        QVERIFY2(openPage(), qPrintable(openFailure));
        const auto upright = qScopeGuard([&] { browser->setScreen(PhoneWidth, PhoneHeight); });
        QVERIFY2(browser->setScreen(width, height), qPrintable(browser->error));
        QVERIFY(waitUntil([&] {
            return browser->execute("return window.innerWidth").toInt() == width;
        }, 20000));
        for (const auto &screen : screens) {
            QVERIFY(fx.screen(screen.frame));
            QVERIFY2(waitUntil([&] { return displayLines() == screen.lines; }, 20000),
                     qPrintable(displayLines().join('|')));
            QCOMPARE(displayMisfits(), QString());
        }
        shoot(QStringLiteral("display-%1x%2").arg(width).arg(height));
    }

    // The page back after the phone slept, or from another tab: the screen the mount sent
    // meanwhile shows within a second of the return, the page connecting again at once instead
    // of at its next retry or when its silence runs out. Meanwhile the network was cut: the
    // page's connection closed (its display not live at once), or only silent, as a phone's
    // after a sleep; what the page tried then went unanswered.
    void backAtOnce_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("connection closed") << true;
        QTest::newRow("connection silent") << false;
    }

    void backAtOnce()
    {
        QFETCH(bool, closing);
        TcpRelay network(web->address().port);
        QVERIFY(network.listen());
        QVERIFY2(openPage(QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(network.port()).arg(web->code())),
                 qPrintable(openFailure));
        QVERIFY(fx.screen(menu({"Before the sleep", "Vega", "Deneb", "Altair"}, 0)));
        QVERIFY(waitForText("#richTxtRx", "Before the sleep"));
        QVERIFY(!notLive());
        // From here on, when the page was hidden and shown, and every change on it, each with
        // the count of connections the page has made. The return is noted just before the
        // page's own handler runs ("before") and just after it.
        QVERIFY(!browser->execute(R"(
            window.backHistory = [];
            window.socketsMade = 0;
            const Native = window.WebSocket;
            window.WebSocket = function (url, protocols) {
              window.socketsMade += 1;
              return new Native(url, protocols);
            };
            window.WebSocket.prototype = Native.prototype;
            Object.assign(window.WebSocket, { CONNECTING: 0, OPEN: 1, CLOSING: 2, CLOSED: 3 });
            const note = (what) => window.backHistory.push({ at: performance.now(), what: what,
              sockets: window.socketsMade,
              notLive: document.body.classList.contains('notLive'),
              display: document.getElementById('richTxtRx').textContent });
            window.addEventListener('visibilitychange', () => note('before ' + document.visibilityState), true);
            document.addEventListener('visibilitychange', () => note(document.visibilityState));
            new MutationObserver(() => note('change')).observe(document.body,
              { attributes: true, childList: true, characterData: true, subtree: true });
            return true;)").isUndefined());
        const QString page = browser->currentWindow();

        network.cut(closing);
        if (closing) {
            QVERIFY(waitUntil([&] { return notLive(); }, 20000));
            QVERIFY(!browser->text(browser->element("#connection")).isEmpty());
            QVERIFY(waitUntil([&] { return network.unanswered() > 0; }, 20000));
        }
        const QString tab = browser->newWindow(QStringLiteral("tab"));
        QVERIFY2(!tab.isEmpty(), qPrintable(browser->error));
        QVERIFY(browser->switchTo(tab));
        QVERIFY(fx.screen(menu({"While away", "Vega", "Deneb", "Altair"}, 0)));
        // Away longer than a live connection may stay quiet on the page's return.
        QTest::qWait(4500);
        network.restore();
        QVERIFY(browser->closeWindow());
        QVERIFY(browser->switchTo(page));

        const auto history = [&] { return browser->execute("return window.backHistory").toArray(); };
        QVERIFY2(waitUntil([&] {
            return !notLive() && browser->text(browser->element("#richTxtRx")).contains("While away");
        }, 40000), qPrintable(QJsonDocument(history()).toJson()));
        // The return itself connected again (not a retry's or the silence's timer, which would
        // have come minutes or seconds later), and the page was live on the screen sent
        // meanwhile only after that. How soon is bench_pagekey's figure.
        const QJsonArray seen = history();
        bool hidden = false;
        int socketsBefore = -1, socketsAfter = -1;
        bool liveAfter = false;
        for (const QJsonValue v : seen) {
            const QJsonObject h = v.toObject();
            const QString what = h.value("what").toString();
            if (what == "hidden")
                hidden = true;
            else if (what == "before visible" && hidden && socketsBefore < 0)
                socketsBefore = h.value("sockets").toInt();
            else if (what == "visible" && socketsBefore >= 0 && socketsAfter < 0)
                socketsAfter = h.value("sockets").toInt();
            else if (socketsAfter >= 0 && !h.value("notLive").toBool()
                     && h.value("display").toString().contains("While away"))
                liveAfter = true;
        }
        QVERIFY2(socketsBefore >= 0 && socketsAfter > socketsBefore && liveAfter,
                 qPrintable(QJsonDocument(seen).toJson()));
    }

    // The page opened with the code on a poor network: its first two connections are lost
    // before anything answers them. It tries the same code again by itself, and is admitted
    // without the code being typed; a wrong code still ends on the form.
    void codeKeptWhenConnectionsFail_data()
    {
        QTest::addColumn<bool>("right");
        // The wrong one first: the right one clears the address's wrong codes for the tests after.
        QTest::newRow("wrong code") << false;
        QTest::newRow("right code") << true;
    }

    void codeKeptWhenConnectionsFail()
    {
        QFETCH(bool, right);
        TcpRelay network(web->address().port);
        QVERIFY(network.listen());
        network.closeSockets(2);
        const QString code = right ? web->code() : QStringLiteral("0000000000");
        QVERIFY2(browser->open(QStringLiteral("http://127.0.0.1:%1/?code=%2").arg(network.port()).arg(code)),
                 qPrintable(browser->error));
        const auto says = [&] {
            return browser->execute("return document.body.innerText").toString().simplified().left(300);
        };
        if (right) {
            QVERIFY2(waitUntil([&] { return web->pageCount() == 1 && displayed("#richTxtRx"); }, 40000),
                     qPrintable(says()));
        } else {
            QVERIFY2(waitForText("#codeMessage", "Wrong code"), qPrintable(says()));
            QVERIFY(displayed("#codeForm"));
            QVERIFY(!displayed("#richTxtRx"));
            QVERIFY(waitUntil([&] { return web->pageCount() == 0; }, 20000));
            QCOMPARE(browser->execute("return document.getElementById('code').value").toString(), QString());
        }
        QCOMPARE(network.socketsClosed(), 2);
    }

#ifdef HEADLESS_BINARY
    // The real service restarted between two connections of the same page, as when the computer
    // at the mount is switched off for the day: the page is back on the handpad view by its
    // token, without the code. After the service's new code (handpad-headless --new-code, and
    // the reload it asks systemd for) it is at the code prompt, which says where the code is,
    // and the new code admits it.
    void realServiceAcrossRestarts()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString codeFile = dir.filePath("access-code");
        QVERIFY(writeOwnerOnly(codeFile, "4455667788\n"));
        // systemctl as the new-code command calls it: the reload is SIGHUP to the service.
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        const QString pidFile = dir.filePath("service.pid");
        QVERIFY(writeOwnerOnly(dir.filePath("bin/systemctl"),
                               "#!/bin/sh\nkill -HUP \"$(cat '" + pidFile.toLocal8Bit() + "')\"\n",
                               QFile::ExeOwner));
        const quint16 port = freePort();

        ServiceProcess service;
        const auto start = [&] {
            return service.start({"--serve", QStringLiteral("127.0.0.1:%1").arg(port),
                                  "--serve-code-file", codeFile, "--port", "Simulated mount"})
                && writeOwnerOnly(pidFile, QByteArray::number(service.process.processId()));
        };
        const QString &log = service.log;
        const auto handpadView = [&] {
            return displayed("#richTxtRx") && !displayed("#codeForm")
                && !browser->text(browser->element("#richTxtRx")).trimmed().isEmpty();
        };
        const auto codePrompt = [&] { return displayed("#codeForm") && !displayed("#richTxtRx"); };

        QVERIFY2(start(), qPrintable(log));
        QVERIFY(browser->open(QStringLiteral("http://127.0.0.1:%1/?code=4455667788").arg(port)));
        QVERIFY2(waitUntil(handpadView, 30000), qPrintable(log));
        // Marks this page: a reload would lose it.
        QVERIFY(!browser->execute("window.samePage = true; return true;").isUndefined());

        QVERIFY(service.stop());
        QVERIFY(waitUntil([&] { return notLive(); }, 20000));
        QVERIFY2(start(), qPrintable(log));
        QVERIFY2(waitUntil([&] { return handpadView() && !notLive(); }, 30000), qPrintable(log));
        QCOMPARE(browser->execute("return window.samePage === true").toBool(), true);

        QProcess newCode;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", dir.filePath("bin") + ":" + env.value("PATH"));
        newCode.setProcessEnvironment(env);
        program::start(newCode, QStringLiteral(HEADLESS_BINARY), {"--new-code", "--serve-code-file", codeFile});
        QVERIFY(newCode.waitForFinished(20000));
        QVERIFY2(newCode.exitCode() == 0, newCode.readAllStandardError().constData());
        QVERIFY2(waitUntil(codePrompt, 20000), qPrintable(log));
        QVERIFY(waitForText("#codeMessage", codeFile));
        QCOMPARE(browser->execute("return window.samePage === true").toBool(), true);

        QFile written(codeFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString code = QString::fromLatin1(written.readAll()).trimmed();
        QVERIFY(code != "4455667788");
        QVERIFY(!browser->execute(QStringLiteral(R"(
            document.getElementById('code').value = '%1';
            document.getElementById('codeForm').requestSubmit();
            return true;)").arg(code)).isUndefined());
        QVERIFY2(waitUntil(handpadView, 20000), qPrintable(log));
    }
#endif

    // Each key tap's time is kept for the benchmark, when its key goes out.
    void tapTimes()
    {
        QVERIFY2(openPage(), qPrintable(openFailure));
        QVERIFY(fx.screen(menu({"Go to coordinates", "Catalogues", "Tracking", "Park the mount"}, 2)));
        QVERIFY(waitForText("#richTxtRx", "Go to coordinates"));
        fx.line.readMaster(0);
        const double before = double(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(browser->click(browser->element("#btnDown")));
        QCOMPARE(keysWritten(4), raw({250, 'A', 'z', 251}));
        const QJsonArray taps = browser->execute("return window.handpadTaps").toArray();
        QCOMPARE(taps.size(), 1);
        QVERIFY2(qAbs(taps.at(0).toDouble() - before) < 5000, qPrintable(QString::number(taps.at(0).toDouble() - before)));
    }

    // The manifest and its icons, as a phone fetches them to put the page on its home screen.
    void manifestAndIcons()
    {
        QNetworkAccessManager net;
        const auto get = [&](const QString &path, QByteArray *type) {
            QNetworkReply *reply = net.get(QNetworkRequest(QUrl(pageUrl(path.mid(1)))));
            waitUntil([reply] { return reply->isFinished(); }, 10000);
            *type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
            reply->deleteLater();
            return body;
        };
        QByteArray type;
        const QJsonObject manifest = QJsonDocument::fromJson(get("/manifest.webmanifest", &type)).object();
        QCOMPARE(type, QByteArray("application/manifest+json"));
        QCOMPARE(manifest.value("name").toString(), QStringLiteral("Handpad"));
        QCOMPARE(manifest.value("display").toString(), QStringLiteral("standalone"));
        QCOMPARE(manifest.value("start_url").toString(), QStringLiteral("/"));
        QStringList sizes;
        for (const QJsonValue icon : manifest.value("icons").toArray()) {
            const QJsonObject i = icon.toObject();
            const QImage image = QImage::fromData(get(i.value("src").toString(), &type), "PNG");
            QCOMPARE(type, QByteArray("image/png"));
            QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()),
                     i.value("sizes").toString());
            sizes << i.value("sizes").toString();
        }
        QCOMPARE(sizes, (QStringList{"192x192", "512x512"}));
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
