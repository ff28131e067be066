// The web handpad in-process: a real window on a pseudo-terminal, the server on the loopback
// address, and pages played by Qt's own WebSocket client.
#include "options/commandline.h"
#include "options/settings.h"
#include "app/webwiring.h"
#include "support/formfixture.h"
#include "web/connectionguard.h"
#include "web/tokenstore.h"
#include "web/webhandpad.h"
#include "httpget.h"
#include "webclient.h"
#include "webfixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <list>

using namespace hp;
using namespace testframes;

namespace {

QByteArray keyFrame(char code) { return raw({250, 'A', code, 251}); }

// Which characters of the display are bold ('1') or plain ('0'); line ends ('-') aside.
QString boldMask(QTextEdit *display)
{
    const QString text = display->toPlainText();
    QString mask(text.size(), QLatin1Char('0'));
    for (QTextBlock b = display->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontWeight() == QFont::Bold)
                for (int i = f.position(); i < f.position() + f.length() && i < mask.size(); ++i)
                    mask[i] = QLatin1Char('1');
        }
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n'))
            mask[i] = QLatin1Char('-');
    return mask;
}

QString boldMask(const QJsonObject &display, qsizetype length)
{
    const QString text = display.value("text").toString();
    QString mask(text.size(), QLatin1Char('0'));
    for (const QJsonValue &r : display.value("marks").toArray())
        for (int i = r.toArray()[0].toInt(); i < r.toArray()[1].toInt(); ++i)
            mask[i] = QLatin1Char('1');
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n'))
            mask[i] = QLatin1Char('-');
    return mask.left(length);
}

} // namespace

class TestWebHandpad : public QObject
{
    Q_OBJECT

private slots:
    // Without the code a page gets nothing and can press nothing; with it, a token that
    // admits it again later.
    void codeRefusedThenAccepted()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"One", "Two", "Three", "Four"}, 1)));

        WebClient stranger;
        QVERIFY(stranger.open(fx.port()));
        stranger.sendJson({{"type", "hello"}, {"code", "000000"}});
        const QJsonObject refused = stranger.next("refused");
        QCOMPARE(refused.value("reason").toString(), QString("code"));
        QVERIFY(stranger.received.isEmpty()); // no screen
        QCOMPARE(fx.web->pageCount(), 0);
        // A key before the code closes the socket and writes nothing.
        stranger.key("btnDown");
        QVERIFY(waitUntil([&] { return stranger.socket.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());

        WebClient owner;
        const QString token = owner.admit(fx.port(), Code);
        QVERIFY(!token.isEmpty());
        const QJsonObject state = owner.next("state");
        QCOMPARE(state.value("richTxtRx").toObject().value("text").toString().left(3), QString("One"));
        QCOMPARE(fx.web->pageCount(), 1);

        // The same browser later: the token, not the code.
        WebClient again;
        QVERIFY(again.open(fx.port()));
        again.sendJson({{"type", "hello"}, {"token", token}});
        QVERIFY(!again.next("welcome").isEmpty());
        QVERIFY(!again.next("state").isEmpty());
        WebClient forged;
        QVERIFY(forged.open(fx.port()));
        forged.sendJson({{"type", "hello"}, {"token", token.left(token.size() - 2) + "xx"}});
        QCOMPARE(forged.next("refused").value("reason").toString(), QString("token"));
        QCOMPARE(fx.web->pageCount(), 2);
    }

    // A page admitted a moment before the end is kept; after the start, its token waits until
    // the store's tokens are back (their check is worked out on a thread of its own), then is
    // welcomed, and a forged one is refused.
    void tokensBackOnceTheStoreIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("state/web-tokens.json");
        QString token, error;
        {
            WebHandpad first(Code);
            QVERIFY2(first.keepTokensIn(TokenStore(path), &error), qPrintable(error));
            QVERIFY2(first.start(ServeAddress{}, &error), qPrintable(error));
            WebClient page;
            token = page.admit(first.address().port, Code);
            QVERIFY(!token.isEmpty());
        }
        WebHandpad second(Code);
        QVERIFY2(second.keepTokensIn(TokenStore(path), &error), qPrintable(error));
        QVERIFY(second.loadingTokens());
        QVERIFY2(second.start(ServeAddress{}, &error), qPrintable(error));
        WebClient back, forged;
        QVERIFY(back.open(second.address().port));
        QVERIFY(forged.open(second.address().port));
        back.sendJson({{"type", "hello"}, {"token", token}});
        forged.sendJson({{"type", "hello"}, {"token", token.left(token.size() - 2) + "xx"}});
        QVERIFY(!back.next("welcome").isEmpty());
        QVERIFY(!second.loadingTokens());
        QCOMPARE(forged.next("refused").value("reason").toString(), QString("token"));
    }

    // After a few wrong codes the page is told to wait, and even the right code waits.
    void wrongCodesWait()
    {
        WebFixture fx;
        QVERIFY(fx.start(false));
        WebClient guesser;
        QVERIFY(guesser.open(fx.port()));
        for (int i = 0; i < WebAccess::FreeTries; ++i) {
            guesser.sendJson({{"type", "hello"}, {"code", QString("%1").arg(i, 6, 10, QChar('0'))}});
            QCOMPARE(guesser.next("refused").value("reason").toString(), QString("code"));
        }
        guesser.sendJson({{"type", "hello"}, {"code", Code}});
        const QJsonObject wait = guesser.next("refused");
        QCOMPARE(wait.value("reason").toString(), QString("wait"));
        QVERIFY(wait.value("waitMs").toInt() > 0);
        QCOMPARE(fx.web->pageCount(), 0);
    }

    // Each wrong code is told with the address it came from, in the trace and to the setup
    // row, never with the code; a code not looked at (the address waiting) is not told. The
    // address reads as people know it, in the list of pages too: on a dual-stack listener an
    // IPv4 client comes as ::ffff:127.0.0.1.
    void wrongCodesTold_data()
    {
        QTest::addColumn<QHostAddress>("listen");
        QTest::newRow("loopback") << QHostAddress(QHostAddress::LocalHost);
        QTest::newRow("dual-stack") << QHostAddress(QHostAddress::Any);
    }
    void wrongCodesTold()
    {
        QFETCH(QHostAddress, listen);
        WebFixture fx;
        QVERIFY(fx.start(false, listen));
        WebClient admitted;
        QVERIFY(!admitted.admit(fx.port(), Code).isEmpty());
        const QList<PageService::ConnectedPage> pages = fx.web->pages();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.constFirst().address, QStringLiteral("127.0.0.1"));
        QTemporaryDir dir;
        const QString tracePath = dir.filePath("trace.txt");
        QVERIFY(fx.form->connection().startTrace(tracePath));
        QSignalSpy wrong(fx.web.get(), &WebHandpad::wrongCode);
        WebClient guesser;
        QVERIFY(guesser.open(fx.port()));
        const QStringList guesses = {"7351906624", "7351906625", "7351906626", "7351906627"};
        for (const QString &g : guesses) {
            guesser.sendJson({{"type", "hello"}, {"code", g}});
            QVERIFY(!guesser.next("refused").isEmpty());
        }
        // The fourth came while the address waited.
        QCOMPARE(wrong.size(), WebAccess::FreeTries);
        for (const auto &call : wrong)
            QCOMPARE(call.at(0).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(fx.web->wrongCodes(), WebAccess::FreeTries);
        QCOMPARE(fx.child<QLabel>("lblServeWrong")->text(),
                 QString("Wrong codes tried: %1.").arg(WebAccess::FreeTries));
        fx.form->connection().stopTrace();
        QFile trace(tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QByteArray traced = trace.readAll();
        QCOMPARE(traced.count("web handpad: wrong access code from 127.0.0.1"), WebAccess::FreeTries);
        for (const QString &g : guesses)
            QVERIFY(!traced.contains(g.toLatin1()));
        QVERIFY(!traced.contains(Code.toLatin1()));
    }

    // A new code from the setup row: the pages admitted with the old one are sent back to the
    // prompt, their tokens and the old code no longer admit, the new code does.
    void newCodeFromTheRow()
    {
        WebFixture fx;
        QVERIFY(fx.start(false));
        WebClient page;
        const QString token = page.admit(fx.port(), Code);
        QVERIFY(!token.isEmpty());
        auto *status = fx.child<QLabel>("lblServe");
        QVERIFY(status->text().contains(Code));
        fx.click("button4");
        auto *renew = fx.child<QPushButton>("btnNewCode");
        QVERIFY(renew->isVisible() && renew->isEnabled());
        fx.click("btnNewCode");
        const QString fresh = fx.web->code();
        QVERIFY(fresh != Code);
        QCOMPARE(fresh.size(), AccessCode::CodeDigits);
        QVERIFY(status->text().contains(fresh));
        QVERIFY(!status->text().contains(Code));
        QCOMPARE(page.next("refused").value("reason").toString(), QString("newCode"));
        QVERIFY(waitUntil([&] { return page.socket.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(fx.web->pageCount(), 0);

        WebClient again;
        QVERIFY(again.open(fx.port()));
        again.sendJson({{"type", "hello"}, {"token", token}});
        QCOMPARE(again.next("refused").value("reason").toString(), QString("token"));
        again.sendJson({{"type", "hello"}, {"code", Code}});
        QCOMPARE(again.next("refused").value("reason").toString(), QString("code"));
        again.sendJson({{"type", "hello"}, {"code", fresh}});
        QVERIFY(!again.next("welcome").value("token").toString().isEmpty());
        QCOMPARE(fx.web->pageCount(), 1);
    }

    // A page that sends a burst of keys: at most the limit reaches the window in any second,
    // every other key is refused at once and the page told; nothing is queued for later.
    void keyFloodLimited()
    {
        WebHandpad web(Code);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> handled;
        QList<HandKey> keys;
        web.keyHandler = [&](HandKey k) {
            handled << clock.elapsed();
            keys << k;
            return true;
        };
        QString error;
        QVERIFY2(web.start({QHostAddress(QHostAddress::LocalHost), 0}, &error), qPrintable(error));
        WebClient page;
        QVERIFY(!page.admit(web.address().port, Code).isEmpty());
        page.received.clear();
        constexpr int burst = 2000;
        for (int i = 0; i < burst; ++i)
            page.key("btnUp");
        const auto notices = [&] {
            return std::count_if(page.received.begin(), page.received.end(), [](const QJsonObject &m) {
                return m.value("type").toString() == "notice";
            });
        };
        QVERIFY(waitUntil([&] { return handled.size() + notices() == burst; }, 20000));
        QVERIFY2(handled.size() >= KeyRateLimit::MaxKeys, qPrintable(QString::number(handled.size())));
        // No more than the windows it took allow, however long that was.
        const qint64 windows = 1 + (handled.last() - handled.first()) / KeyRateLimit::WindowMs;
        QVERIFY2(handled.size() <= KeyRateLimit::MaxKeys * windows,
                 qPrintable(QStringLiteral("%1 in %2 windows").arg(handled.size()).arg(windows)));
        // The handler's clock is read a moment after the limit's: a millisecond or two apart.
        for (qsizetype i = KeyRateLimit::MaxKeys; i < handled.size(); ++i)
            QVERIFY2(handled[i] - handled[i - KeyRateLimit::MaxKeys] >= KeyRateLimit::WindowMs - 2,
                     qPrintable(QString::number(i)));
        QCOMPARE(web.keysRefused(), qsizetype(notices()));
        for (const QJsonObject &m : page.received)
            QVERIFY(m.value("text").toString().contains("Too many keys"));
        // Nothing was queued: Down, sent again as each is refused, is the next key pressed once
        // the window has moved on; a key kept from the burst would come before it.
        const qsizetype after = handled.size();
        qsizetype told = notices();
        page.key("btnDown");
        QVERIFY(waitUntil([&] {
            if (notices() > told) {
                told = notices();
                page.key("btnDown");
            }
            return handled.size() > after;
        }));
        QCOMPARE(keys.mid(after), QList<HandKey>{HandKey::Down});
    }

    // Admitted pages have places of their own: past them a right code or token is told to come
    // back later (its token kept), and gets in once a place is free.
    void admittedPagesFull()
    {
        WebHandpad web(Code);
        QString error;
        QVERIFY2(web.start({QHostAddress(QHostAddress::LocalHost), 0}, &error), qPrintable(error));
        const quint16 port = web.address().port;
        std::list<WebClient> pages(ConnectionGuard::MaxAdmitted);
        QString token;
        for (WebClient &p : pages) {
            token = p.admit(port, Code);
            QVERIFY(!token.isEmpty());
        }
        QCOMPARE(web.pageCount(), ConnectionGuard::MaxAdmitted);
        WebClient late;
        QVERIFY(late.open(port));
        late.sendJson({{"type", "hello"}, {"token", token}});
        QCOMPARE(late.next("refused").value("reason").toString(), QString("full"));
        QVERIFY(waitUntil([&] { return late.socket.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(web.pageCount(), ConnectionGuard::MaxAdmitted);
        pages.front().socket.close();
        QVERIFY(waitUntil([&] { return web.pageCount() == ConnectionGuard::MaxAdmitted - 1; }));
        QVERIFY(waitUntil([&] { return web.guard()->admittedCount() == ConnectionGuard::MaxAdmitted - 1; }));
        WebClient again;
        QVERIFY(again.open(port));
        again.sendJson({{"type", "hello"}, {"token", token}});
        QVERIFY(!again.next("welcome").isEmpty());
        QCOMPARE(web.pageCount(), ConnectionGuard::MaxAdmitted);
    }

    // A menu frame on the line reaches every admitted page at once, with its highlighted
    // line and its soft keys.
    void menuReachesPages()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        WebClient a, b;
        QVERIFY(!a.admit(fx.port(), Code).isEmpty());
        QVERIFY(!b.admit(fx.port(), Code).isEmpty());
        a.next("state");
        b.next("state");
        QVERIFY(fx.line.writeMaster(menu({"Go to coordinates", "Catalogues", "Tracking", "Park"}, 2)));
        for (WebClient *c : {&a, &b}) {
            const QJsonObject s = c->next("state");
            QVERIFY(!s.isEmpty());
            const QJsonObject display = s.value("richTxtRx").toObject();
            QCOMPARE(display.value("text").toString(),
                     QString("Go to coordinates   \nCatalogues          \nTracking            \nPark                \n"));
            const QJsonArray marks = display.value("marks").toArray();
            QCOMPARE(marks.size(), 1);
            const int from = marks[0].toArray()[0].toInt(), to = marks[0].toArray()[1].toInt();
            QCOMPARE(display.value("text").toString().mid(from, to - from).trimmed(), QString("Catalogues"));
            const QJsonObject keys = s.value("keys").toObject();
            QCOMPARE(keys.value("btnSelect1").toObject().value("text").toString(), QString("Operation"));
            QCOMPARE(keys.value("btnSelect2").toObject().value("text").toString(), QString("Enter"));
            QCOMPARE(keys.value("btnSelect3").toObject().value("text").toString(), QString("Top"));
            QCOMPARE(s.value("btnMode").toInt(), 2);
        }
    }

    // A burst of status screens reaches the pages as the latest state, not as a queue of them.
    void screenBurstSendsTheLatest()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        page.next("state");
        QByteArray burst;
        for (int i = 0; i < 60; ++i)
            burst += status(QStringLiteral("screen %1").arg(i), "RA 10h08m21s", "Tracking", 1, 1, 1, 0, 0);
        QVERIFY(fx.line.writeMaster(burst));
        const auto lastText = [&] {
            QString text;
            for (const QJsonObject &m : std::as_const(page.received))
                if (m.value("type") == "state")
                    text = m.value("richTxtRx").toObject().value("text").toString();
            return text;
        };
        QVERIFY(waitUntil([&] { return lastText().contains("screen 59"); }));
        const auto states = std::count_if(page.received.cbegin(), page.received.cend(),
                                          [](const QJsonObject &m) { return m.value("type") == "state"; });
        QVERIFY2(states < 10, qPrintable(QString::number(states)));
    }

    void keys_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");
        // A key that writes nothing is followed by one that does: only that one's bytes come.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QByteArray>("thenExpected");
        const QByteArray theMenu = menu({"a", "b", "c", "d"}, 1);
        QTest::newRow("menu up") << theMenu << "btnUp" << keyFrame('q') << "" << QByteArray();
        QTest::newRow("menu down") << theMenu << "btnDown" << keyFrame('z') << "" << QByteArray();
        QTest::newRow("menu left soft key") << theMenu << "btnSelect1" << keyFrame('m') << "" << QByteArray();
        QTest::newRow("menu right soft key") << theMenu << "btnSelect3" << keyFrame(27) << "" << QByteArray();
        QTest::newRow("entry right soft key cancels") << entry('3') << "btnSelect3" << raw({250, 'B', 'C', 251}) << "" << QByteArray();
        QTest::newRow("entry up sends nothing") << entry('3') << "btnUp" << QByteArray()
                                                << "btnSelect3" << raw({250, 'B', 'C', 251});
        QTest::newRow("yes/no middle soft key") << yesNo("Park now?", "") << "btnSelect2" << keyFrame(' ') << "" << QByteArray();
        QTest::newRow("yes/no left soft key nothing") << yesNo("Park now?", "") << "btnSelect1" << QByteArray()
                                                      << "btnSelect2" << keyFrame(' ');
        QTest::newRow("status right arrow") << status("RA", "DEC", "", 249, 1, 1, 1, 0) << "btnRight" << keyFrame('3') << "" << QByteArray();
    }

    // A key from a page goes through the window's key commands: what reaches the line
    // depends on the screen mode exactly as for the window's own key.
    void keys()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        QFETCH(QString, then);
        QFETCH(QByteArray, thenExpected);
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        page.key(key);
        if (expected.isEmpty()) {
            page.key(then);
            QCOMPARE(fx.writtenBefore(thenExpected), QByteArray());
        } else {
            QCOMPARE(fx.keysWritten(expected.size()), expected);
        }
    }

    // Keys from several pages are carried out one by one in the order they came.
    void keysFromPagesInArrivalOrder()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"a", "b", "c", "d"}, 1)));
        WebClient a, b;
        QVERIFY(!a.admit(fx.port(), Code).isEmpty());
        QVERIFY(!b.admit(fx.port(), Code).isEmpty());
        a.key("btnUp");
        QCOMPARE(fx.keysWritten(4), keyFrame('q'));
        b.key("btnDown");
        QCOMPARE(fx.keysWritten(4), keyFrame('z'));
        a.key("btnLeft");
        QCOMPARE(fx.keysWritten(4), keyFrame('1'));
    }

    // While the window's message box is up its own keys wait, as a modal box makes them; a
    // page's keys go on to the line.
    void keysWaitForAnOpenMessageBox()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"a", "b", "c", "d"}, 1)));
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        QByteArray meanwhile;
        bool windowKey = true;
        // The box is up for as long as this runs.
        fx.form->showMessage = [&](const QString &) {
            page.key("btnUp");
            meanwhile = fx.keysWritten(4);
            windowKey = fx.form->handpad().press(HandKey::Down);
        };
        fx.form->handpad().tell(QStringLiteral("Please Select the port first."));
        QCOMPARE(meanwhile, keyFrame('q'));
        QVERIFY(!windowKey);
        QVERIFY(!fx.form->handpad().reportWaiting());
        fx.form->btnDown_Click();
        QCOMPARE(fx.written(4), keyFrame('z'));
    }

    // Bad messages from an admitted page are dropped, told as dropped, and change nothing: the
    // page stays connected and its next good key works.
    void malformedMessagesDropped()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"a", "b", "c", "d"}, 1)));
        QTemporaryDir dir;
        const QString tracePath = dir.filePath("trace.txt");
        QVERIFY(fx.form->connection().startTrace(tracePath));
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        QSignalSpy dropped(fx.web.get(), &WebHandpad::messageDropped);
        const QStringList bad = {
            "not json at all", "[1,2,3]", "{\"type\":\"key\",\"key\":\"btnNowhere\"}",
            "{\"type\":\"key\"}", "{\"type\":\"key\",\"key\":7}", "{\"type\":\"launch\"}",
            "{\"type\":\"key\",\"key\":\"btnUp\"", QString(3000, QChar('x')),
        };
        for (const QString &m : bad)
            page.socket.sendTextMessage(m);
        page.socket.sendBinaryMessage(QByteArray("\xfa\x41\x71\xfb"));
        QVERIFY(waitUntil([&] { return dropped.size() == bad.size() + 1; }));
        QCOMPARE(fx.web->droppedMessages(), bad.size() + 1);
        for (const auto &call : dropped)
            QVERIFY(!call.at(0).toString().contains(Code));
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());
        QCOMPARE(page.socket.state(), QAbstractSocket::ConnectedState);
        page.key("btnDown");
        QCOMPARE(fx.keysWritten(4), keyFrame('z'));
        // Each one is in the trace, without what it held.
        fx.form->connection().stopTrace();
        QFile trace(tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QByteArray traced = trace.readAll();
        QCOMPARE(traced.count("web handpad: dropped"), bad.size() + 1);
        QVERIFY(!traced.contains(Code.toLatin1()));
        QVERIFY(!traced.contains("btnNowhere"));
    }

    // A message larger than any the page sends is refused by the socket itself.
    void oversizedMessageDoesNotReachTheWindow()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(menu({"a", "b", "c", "d"}, 1)));
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        page.socket.sendTextMessage("{\"type\":\"key\",\"key\":\"btnUp\",\"pad\":\"" + QString(int(WebHandpad::MaxMessageBytes), 'x') + "\"}");
        // Its end is the answer.
        QVERIFY(waitUntil([&] { return page.socket.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());
        // The server is still there for others.
        WebClient other;
        QVERIFY(!other.admit(fx.port(), Code).isEmpty());
    }

    void screens_data()
    {
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray theMenu = menu({"Go to coordinates", "Catalogues", "Tracking", "Park"}, 3);
        QTest::newRow("start") << QList<QByteArray>{};
        QTest::newRow("menu") << QList<QByteArray>{theMenu};
        QTest::newRow("menu then no text") << QList<QByteArray>{theMenu, noText()};
        QTest::newRow("status") << QList<QByteArray>{status("21:30:05", "RA 05h35m DEC -05 23", "Site", 249, 1, 1, 1, 3)};
        QTest::newRow("status then menu") << QList<QByteArray>{status("a", "b", "c", 249, 1, 1, 1, 1), theMenu};
        QTest::newRow("entry") << QList<QByteArray>{theMenu, entry('3')};
        QTest::newRow("entry then status") << QList<QByteArray>{entry('7'), status("a", "b", "c", 249, 0, 0, 0, 0)};
        QTest::newRow("yes/no") << QList<QByteArray>{entry('8'), yesNo("Park the mount?", "")};
    }

    // The page shows what the window's handpad view shows, screen after screen.
    void screens()
    {
        QFETCH(QList<QByteArray>, frames);
        WebFixture fx;
        QVERIFY(fx.start());
        for (const QByteArray &f : frames)
            QVERIFY(fx.screen(f));
        const QJsonObject s = fx.web->state().toJson();
        auto *display = fx.child<QTextEdit>("richTxtRx");
        QCOMPARE(s.value("richTxtRx").toObject().value("text").toString(),
                 display->toPlainText());
        const QString windowMask = boldMask(display);
        QCOMPARE(boldMask(s.value("richTxtRx").toObject(), windowMask.size()), windowMask);
        const QJsonObject keys = s.value("keys").toObject();
        for (const char *k : {"btnSelect1", "btnSelect2", "btnSelect3"}) {
            QCOMPARE(keys.value(k).toObject().value("text").toString(), fx.child<QPushButton>(k)->text());
            QCOMPARE(keys.value(k).toObject().value("visible").toBool(), fx.child<QWidget>(k)->isVisible());
        }
        for (const char *l : {"lblTracking", "lblSlewMode", "lblTrackingSpeed", "lblDidplayedCoordinates", "label14"})
            QCOMPARE(s.value(l).toString(), fx.child<QLabel>(l)->text());
        QCOMPARE(s.value("slewDirection").toInt(),
                 fx.child<QLabel>("pictureBox1")->property("slewDirection").toInt());
        QCOMPARE(s.value("btnMode").toInt(), fx.form->btnMode());
    }

    void nightFollowsTheWindow()
    {
        WebFixture fx;
        QVERIFY(fx.start(false));
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        QCOMPARE(page.next("state").value("night").toBool(), false);
        // Switched in the window (setup row, Ctrl+N), the page follows; and back by day.
        fx.form->setNight(true);
        QCOMPARE(page.next("state").value("night").toBool(), true);
        fx.form->setNight(false);
        QCOMPARE(page.next("state").value("night").toBool(), false);
    }

    // The page and its files; the element ids are the window's control names.
    void page()
    {
        WebFixture fx;
        QVERIFY(fx.start(false));
        int status = 0;
        const QByteArray html = get(fx.port(), "/", &status);
        QCOMPARE(status, 200);
        for (const char *id : {"richTxtRx", "btnSelect1", "btnSelect2", "btnSelect3", "btnUp", "btnDown",
                               "btnLeft", "btnRight", "lblTracking", "lblSlewMode", "lblTrackingSpeed",
                               "lblDidplayedCoordinates", "pictureBox1", "codeForm"})
            QVERIFY2(html.contains(QByteArray("id=\"") + id + '"'), id);
        QVERIFY(!html.contains(Code.toLatin1()));
        // The code box takes every code the program takes.
        QVERIFY(html.contains(QByteArray("maxlength=\"") + QByteArray::number(AccessCode::MaxCodeDigits) + '"'));
        QVERIFY(html.contains(QByteArray("pattern=\"[0-9]{") + QByteArray::number(AccessCode::MinCodeDigits) + ",}\""));
        const QByteArray script = get(fx.port(), "/handpad.js");
        QVERIFY(script.contains(QByteArray("/^[0-9]{%1,%2}$/").replace("%1", QByteArray::number(AccessCode::MinCodeDigits))
                                    .replace("%2", QByteArray::number(AccessCode::MaxCodeDigits))));
        QVERIFY(script.contains("'newCode'") && script.contains("'wait'"));
        QVERIFY(get(fx.port(), "/handpad.js", &status).contains("WebSocket"));
        QCOMPARE(status, 200);
        QVERIFY(!get(fx.port(), "/handpad.css", &status).isEmpty());
        QCOMPARE(status, 200);
        get(fx.port(), "/../etc/passwd", &status);
        QCOMPARE(status, 404);
        get(fx.port(), "/web/index.html", &status);
        QCOMPARE(status, 404);
    }

    // The setup row switches the server, shows the code, and remembers what was switched.
    void setupRow()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath("handpad.ini"));
        FormFixture fx;
        fx.form = std::make_unique<MyForm>(&settings);
        fx.form->showMessage = [&fx](const QString &m) { fx.messages << m; };
        WebHandpad web(Code);
        attachWebHandpad(*fx.form, web, Options{});
        fx.form->show();
        fx.click("button4");
        auto *onOff = fx.child<QCheckBox>("chkServe");
        auto *address = fx.child<QLineEdit>("txtServeAddress");
        auto *status = fx.child<QLabel>("lblServe");
        QVERIFY(onOff && onOff->isVisible() && address && status);
        QVERIFY(!web.isServing());
        QCOMPARE(address->text(), QString("8080"));

        address->setText("no such address");
        onOff->click();
        QVERIFY(!web.isServing());
        QVERIFY(!onOff->isChecked());
        QVERIFY2(status->text().contains("not [HOST:]PORT"), qPrintable(status->text()));

        // A free port of our own choosing.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        address->setText(QString::number(port));
        onOff->click();
        QVERIFY(web.isServing());
        QCOMPARE(web.address().port, port);
        QVERIFY(web.address().host.isLoopback());
        QVERIFY(status->text().contains(Code));
        QVERIFY(status->text().contains(QString("http://127.0.0.1:%1/").arg(port)));
        QVERIFY(settings.serve());
        QCOMPARE(settings.serveAddress(), QString::number(port));

        onOff->click();
        QVERIFY(!web.isServing());
        QVERIFY(!settings.serve());
    }

    // --serve serves at start; an address already taken is said, and the window runs on.
    void serveFromCommandLine()
    {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        for (bool free : {true, false}) {
            FormFixture fx;
            QVERIFY(fx.start(false));
            WebHandpad web(Code);
            Options o;
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            const quint16 port = free ? probe.serverPort() : taken.serverPort();
            probe.close();
            o.serve = QString("127.0.0.1:%1").arg(port);
            attachWebHandpad(*fx.form, web, o);
            QCOMPARE(web.isServing(), free);
            QCOMPARE(fx.child<QCheckBox>("chkServe")->isChecked(), free);
            if (free)
                QCOMPARE(web.address().port, port);
        }
    }
};

QTEST_MAIN(TestWebHandpad)
#include "tst_webhandpad.moc"
