// The window, the pages and the service as faces of one handpad: none can freeze, mislead or
// outlast another. A report holds only the face that shows it, every way a page leaves frees
// what it held, every face settles on the core's field texts, entry screens open alike with or
// without a window, objects are taken by identity and keys by the screen they were tapped on.
#include "core/phrasebook.h"
#include "headless/headlesshandpad.h"
#include "options/language.h"
#include "rawclient.h"
#include "support/freeport.h"
#include "support/entryexamples.h"
#include "web/pageactions.h"
#include "webclient.h"
#include "webfixture.h"

#include <QJsonArray>
#include <QTcpServer>

#include <map>

using namespace hp;
using namespace testframes;

namespace {

// A page as the real one keeps its fields: its own typing shows at once, and Handpad's text
// only when every message it sent about fields has been answered ("seen").
struct PageView {
    WebClient client;
    qint64 seq = 0;
    qint64 seen = 0;
    std::map<QString, QString> shown;
    int mode = 0;

    void pump()
    {
        for (const QJsonObject &m : std::as_const(client.received)) {
            const QString type = m.value("type").toString();
            if (type == "field") {
                seen = std::max(seen, m.value("seen").toInteger());
                if (m.value("seen").toInteger() >= seq)
                    shown[m.value("id").toString()] = m.value("text").toString();
            } else if (type == "fields") {
                const QJsonObject texts = m.value("texts").toObject();
                for (auto it = texts.begin(); it != texts.end(); ++it)
                    shown[it.key()] = it.value().toString();
            } else if (type == "state") {
                mode = m.value("btnMode").toInt();
            }
        }
        client.received.clear();
    }
    void type(const QString &id, const QString &text)
    {
        shown[id] = text;
        client.sendJson({{"type", "field"}, {"id", id}, {"text", text}, {"seq", ++seq}});
    }
    void spin(const QString &id)
    {
        client.sendJson({{"type", "spin"}, {"id", id}, {"up", true}, {"seq", ++seq}});
    }
    void key(const QString &id) { client.sendJson({{"type", "key"}, {"key", id}, {"mode", mode}}); }
    // Nothing of its own on the way, and the field as Handpad holds it.
    bool settledOn(const QString &id, const QString &text)
    {
        pump();
        return seen == seq && shown[id] == text;
    }
};

QStringList lines(const QJsonObject &report)
{
    QStringList out;
    for (const QJsonValue &v : report.value("lines").toArray())
        out << v.toString();
    return out;
}

int countOf(const WebClient &c, const QString &type)
{
    return int(std::count_if(c.received.cbegin(), c.received.cend(),
                             [&](const QJsonObject &m) { return m.value("type") == type; }));
}

// The catalogue frame for four digits, as the window sends it.
QByteArray catalogueFrame(const QString &digits)
{
    QByteArray f = raw({250, 66, 50});
    for (const QChar c : digits)
        f += char(c.digitValue());
    return f + raw({251});
}

// The window and two pages admitted beside it, on an entry screen.
struct TwoPages : WebFixture {
    WebClient a;
    WebClient b;

    bool start(char screenCode)
    {
        return WebFixture::start() && !a.admit(port(), Code).isEmpty()
               && !b.admit(port(), Code).isEmpty() && screen(entry(screenCode))
               // Both have heard all they are told on arrival.
               && waitUntil([&] { return countOf(a, "setup") == 1 && countOf(b, "setup") == 1; });
    }
};

// A user-object file sent from the page: the version of the list it made.
qint64 importFrom(WebClient &c, const QByteArray &csv)
{
    c.received.clear();
    c.sendJson({{"type", "import"}, {"size", csv.size()}});
    if (c.next("importReady").isEmpty())
        return -1;
    c.socket.sendBinaryMessage(csv);
    return c.next("objects").value("version").toInteger(-1);
}

const QByteArray Orion = "M42,Orion Nebula,053517,-052328\nM45,Pleiades,034724,+240703\n";
const QByteArray Vega = "Vega,Vega,083658,+384701\n";

} // namespace

class TestFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PtyPair::supported())
            QSKIP("no pseudo-terminals here");
    }

    // However a page goes, the report it raised stops holding anything; and from the moment it
    // was raised it held the page alone: the window's keys went on.
    void aPageThatGoesFreesWhatItHeld_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"socket closed", "sent away", "new code", "web handpad off",
                                "served elsewhere", "gone silent"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void aPageThatGoesFreesWhatItHeld()
    {
        QFETCH(QString, how);
        WebFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('9')));
        const bool silent = how == "gone silent";
        WebClient page;
        RawClient mute;
        if (silent) {
            // Answers no ping and reads nothing, as a phone locked in a pocket.
            fx.web->setLiveness(50, 50, 3000);
            QVERIFY(mute.connectFrom(fx.port()));
            mute.socket->write(RawClient::upgradeRequest(fx.port()));
            QCOMPARE(mute.status(), 101);
            mute.sendText(R"({"type":"hello","code":")" + Code.toLatin1() + R"("})");
            QVERIFY(waitUntil([&] { return fx.web->pageCount() == 1; }));
            mute.sendText(R"({"type":"key","key":"btnSelect2"})"); // "NNN": refused
        } else {
            QVERIFY(!page.admit(fx.port(), Code).isEmpty());
            page.key("btnSelect2");
            QVERIFY(!page.next("report").isEmpty());
        }
        QVERIFY(waitUntil([&] { return fx.form->handpad().reportWaiting(); }));
        fx.form->btnSelect3_Click();
        QCOMPARE(fx.written(4).size(), 4);

        QString error;
        if (how == "socket closed")
            page.socket.close();
        else if (how == "sent away")
            fx.web->sendPagesAway();
        else if (how == "new code")
            fx.web->renewCode();
        else if (how == "web handpad off")
            fx.web->stop();
        else if (how == "served elsewhere")
            QVERIFY(fx.web->start({QHostAddress(QHostAddress::LocalHost), 0}, &error));
        QVERIFY(waitUntil([&] { return fx.web->pageCount() == 0; }));
        QVERIFY(!fx.form->handpad().reportWaiting());
        fx.form->btnSelect3_Click();
        QCOMPARE(fx.written(4).size(), 4);
    }

    // A page that answers pings stays, however quiet the mount; it hears from Handpad all
    // the same (its script cannot see pings).
    void aQuietPageHearsFromHandpad()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        fx.web->setLiveness(50, 200, 2000);
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        // Longer than the silence that drops a page, in alive messages.
        QVERIFY(waitUntil([&] { return countOf(page, "alive") >= 30; }, 30000));
        QCOMPARE(fx.web->pageCount(), 1);
        QCOMPARE(page.socket.state(), QAbstractSocket::ConnectedState);
    }

    // Whatever order the faces type in, each settles on the core's text, and Execute on each
    // sends what it shows.
    void everyFaceSettlesOnTheCoresText_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("window then page") << "window then page";
        QTest::newRow("page during an update in flight") << "page in flight";
        QTest::newRow("two pages alternating") << "alternating";
    }
    void everyFaceSettlesOnTheCoresText()
    {
        QFETCH(QString, order);
        WebFixture fx;
        QVERIFY(fx.start());
        PageView a;
        PageView b;
        QVERIFY(!a.client.admit(fx.port(), Code).isEmpty());
        QVERIFY(!b.client.admit(fx.port(), Code).isEmpty());
        QVERIFY(fx.screen(entry('4')));
        const QString id = "textBox27";
        QLineEdit *window = box(fx, id);
        const auto windowTypes = [&](const QString &text) {
            window->setFocus();
            window->selectAll();
            QTest::keyClicks(window, text);
        };
        if (order == "window then page") {
            windowTypes("1111");
            a.type(id, "2222");
        } else if (order == "page in flight") {
            a.type(id, "3333"); // not yet handled when the window changes the field
            windowTypes("4444");
        } else {
            for (const char *typed : {"5", "6", "55", "66", "555", "666", "5555", "6666"})
                (typed[0] == '5' ? a : b).type(id, QString::fromLatin1(typed));
        }
        const Handpad &core = fx.form->handpad();
        QVERIFY(waitUntil([&] {
            const QString text = core.fieldText(Field::Catalogue4);
            return a.settledOn(id, text) && b.settledOn(id, text) && window->text() == text;
        }));
        const QString text = core.fieldText(Field::Catalogue4);
        QCOMPARE(text.size(), 4);

        fx.form->btnSelect2_Click();
        QCOMPARE(fx.written(8), catalogueFrame(window->text()));
        a.pump();
        a.key("btnSelect2");
        QCOMPARE(fx.keysWritten(8), catalogueFrame(a.shown[id]));
        b.pump();
        b.key("btnSelect2");
        QCOMPARE(fx.keysWritten(8), catalogueFrame(b.shown[id]));
    }

    // The same frames and the same taps on a page give the same bytes from the service as from
    // the window on its handpad view: the first field empties as the entry screen opens again,
    // so what the page appends to it starts afresh in both.
    void entryScreensOpenAlikeWithoutAWindow_data()
    {
        QTest::addColumn<char>("code");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("appended");
        QTest::addColumn<QString>("windowView"); // the view button the window shows meanwhile
        QTest::newRow("3") << '3' << GoodCoordinates << "4" << "button5";
        QTest::newRow("4") << '4' << QStringList{"textBox27=0042"} << "0007" << "button5";
        QTest::newRow("7") << '7' << BackyardFields << "Ridge" << "button5";
        const QStringList dateTime{"textBox9=2024", "textBox10=3", "textBox11=15",
                                   "textBox12=21", "textBox13=30", "textBox14=5"};
        QTest::newRow("8") << '8' << dateTime << "2031" << "button5";
        QTest::newRow("9") << '9' << QStringList{"textBox29=042"} << "007" << "button5";
        // Whatever the window shows, a page's entry screen opens as it does without a window.
        QTest::newRow("4, the window on its setup view")
            << '4' << QStringList{"textBox27=0045"} << "0007" << "button4";
        QTest::newRow("8, the window on About") << '8' << dateTime << "2031" << "button3";
    }
    void entryScreensOpenAlikeWithoutAWindow()
    {
        QFETCH(char, code);
        QFETCH(QStringList, typed);
        QFETCH(QString, appended);
        QFETCH(QString, windowView);
        const auto walk = [&](PtyPair &pty, quint16 port, const std::function<bool(const QByteArray &)> &screen) {
            PageView page;
            if (page.client.admit(port, Code).isEmpty() || !screen(entry(code)))
                return QByteArray("not admitted");
            for (const QString &t : typed)
                page.type(t.section('=', 0, 0), t.section('=', 1));
            const QString first = typed.first().section('=', 0, 0);
            // Every field message answered (the field may hold the text as Handpad writes it).
            if (!waitUntil([&] { page.pump(); return page.seen == page.seq; }))
                return QByteArray("typing not answered");
            // Away and back: the entry screen opens again, and the page has seen all it was told.
            if (!screen(menu({"Main menu", "Align", "Objects", "Setup"}, 0))
                || !waitUntil([&] { page.pump(); return page.mode == 2; })
                || !screen(entry(code))
                || !waitUntil([&] { page.pump(); return page.mode == code - '0' && page.seen == page.seq; }))
                return QByteArray("no screen");
            page.type(first, page.shown[first] + appended);
            page.key("btnSelect2");
            // The event loop runs meanwhile, so that the key comes in.
            QByteArray got;
            waitUntil([&] { got += pty.readMaster(0); return got.size() >= 4 && got.endsWith(char(251)); });
            return got;
        };

        WebFixture window;
        QVERIFY(window.start());
        window.web->setStateInterval(0); // every screen reaches the page
        window.click(windowView.toLatin1().constData());
        const QByteArray fromWindow = walk(window.line, window.port(),
                                           [&](const QByteArray &f) { return window.screen(f); });

        PtyPair pty;
        QVERIFY(pty.open());
        Options options;
        options.serve = QString::number(freePort());
        options.serveCode = Code;
        options.port = pty.slavePath();
        HeadlessHandpad service(options, nullptr);
        service.log = nullptr;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QVERIFY(waitUntil([&] { return service.handpad().connection().isOpen(); }));
        service.web().setStateInterval(0);
        const auto serviceScreen = [&](const QByteArray &f) {
            const auto before = service.handpad().connection().framesReceived();
            return pty.writeMaster(f) && waitUntil([&] {
                       return service.handpad().connection().framesReceived() > before;
                   });
        };
        const QByteArray fromService = walk(pty, service.web().address().port, serviceScreen);
        QCOMPARE(fromService.toHex(' '), fromWindow.toHex(' '));
        QVERIFY2(fromWindow.startsWith(char(250)), fromWindow.constData());
    }

    // A page names the object by the list it chose from: another face's import in between, or
    // a screen without the list, is reported and nothing taken.
    void objectsByIdentity()
    {
        TwoPages fx;
        QVERIFY(fx.start('3'));
        WebClient &a = fx.a;
        WebClient &b = fx.b;
        const qint64 seenByA = importFrom(a, Orion);
        QVERIFY(seenByA > 0);
        QVERIFY(importFrom(b, Vega) > seenByA);
        a.received.clear();
        const QString before = fx.form->handpad().fieldText(Field::DecDegrees);
        a.sendJson({{"type", "takeObject"}, {"index", 0}, {"version", seenByA}});
        const QJsonObject report = a.next("report");
        QCOMPARE(lines(report),
                 QStringList{"The list of user objects changed: choose the object again."});
        QCOMPARE(fx.form->handpad().user_object(), 1);
        QCOMPARE(fx.form->handpad().fieldText(Field::DecDegrees), before);

        // With the list it shows: taken.
        const qint64 current = qint64(fx.form->handpad().userObjectsVersion());
        a.sendJson({{"type", "ack"}, {"id", report.value("id")}});
        a.sendJson({{"type", "takeObject"}, {"index", 0}, {"version", current}});
        QVERIFY(waitUntil([&] { return fx.form->handpad().user_object() == 0; }));
        QCOMPARE(fx.form->handpad().fieldText(Field::DecDegrees), QString("38"));

        // Not in list mode, or another screen: nothing taken.
        b.sendJson({{"type", "takeObject"}, {"index", 0}, {"version", current}});
        QCOMPARE(lines(b.next("report")),
                 QStringList{"The list of user objects is not showing: nothing was taken."});
        QCOMPARE(fx.form->handpad().user_object(), 0);
    }

    // The list goes to each page once per change; the list shown again (the window's Import
    // button) is a small message, not the list.
    void objectsOncePerChange()
    {
        TwoPages fx;
        QVERIFY(fx.start('3'));
        WebClient &a = fx.a;
        WebClient &b = fx.b;
        QCOMPARE(countOf(b, "objects"), 1);
        a.received.clear();
        b.received.clear();
        a.sendJson({{"type", "import"}, {"size", Orion.size()}});
        QVERIFY(!a.next("importReady").isEmpty());
        a.socket.sendBinaryMessage(Orion);
        QVERIFY(waitUntil([&] { return countOf(a, "listMode") == 1 && countOf(b, "listMode") == 1; }));
        // Anything more the import sent comes before the answers to a ping after it.
        QVERIFY(a.pingAnswered());
        QVERIFY(b.pingAnswered());
        QCOMPARE(countOf(a, "objects"), 1);
        QCOMPARE(countOf(b, "objects"), 1);

        fx.form->handpad().setListMode(false);
        fx.form->handpad().setListMode(true);
        QVERIFY(waitUntil([&] { return countOf(b, "listMode") == 3; }));
        QVERIFY(b.pingAnswered());
        QCOMPARE(countOf(b, "objects"), 1);
    }

    // A key says which screen it was tapped on: one for a screen the mount has left is not
    // sent, and the page is told; a new frame of the same mode is the same screen.
    void aKeyForAScreenLeft()
    {
        WebFixture fx;
        QVERIFY(fx.start());
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code).isEmpty());
        QVERIFY(fx.screen(menu({"Main menu", "Align", "Objects", "Setup"}, 0)));
        QVERIFY(fx.screen(menu({"Main menu", "Align", "Objects", "Setup"}, 1)));
        page.sendJson({{"type", "key"}, {"key", "btnDown"}, {"mode", 2}});
        QCOMPARE(fx.keysWritten(4).size(), 4);
        QVERIFY(fx.screen(status("RA", "DEC", "", 249, 1, 1, 1, 0)));
        page.sendJson({{"type", "key"}, {"key", "btnDown"}, {"mode", 2}});
        QVERIFY(page.next("notice").value("text").toString().contains("screen changed"));
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());
    }

    // The window in German and a phone in French refuse the same entry: each reads why in its
    // own words, and the line sees the same bytes from either (none, then the site).
    void eachFaceInItsOwnWords()
    {
        Language german;
        QVERIFY(german.install(QStringLiteral("de")));
        WebFixture fx;
        QVERIFY(fx.start());
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code, {"fr-CA", "fr", "en"}).isEmpty());
        QVERIFY(fx.screen(entry('7')));
        page.next("state");
        const auto words = [](const char *language) {
            const Phrasebook::Speaking speaking(QString::fromLatin1(language));
            return QCoreApplication::translate("hp::EntryChecks", "Please remove following Data Error(s)\r\n")
                   + QCoreApplication::translate("hp::EntryChecks", "Lon Deg (0 - 180)\r\n");
        };
        QVERIFY(words("de") != words("fr"));

        QVERIFY(fill(fx, replaced(BackyardFields, QStringLiteral("textBox19=200"))));
        page.received.clear();
        page.sendJson({{"type", "key"}, {"key", "btnSelect2"}, {"mode", 7}});
        const QJsonObject report = page.next("report");
        QCOMPARE(lines(report), QStringList{words("fr")});
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());
        page.sendJson({{"type", "ack"}, {"id", report.value("id")}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(fx.messages, QStringList{words("de")});
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());

        // Put right: the same frame from the window and from the page.
        fx.messages.clear();
        QVERIFY(fill(fx, replaced(BackyardFields, QStringLiteral("textBox19=71"))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
        QCOMPARE(fx.keysWritten(Backyard.size()), Backyard);
        page.sendJson({{"type", "key"}, {"key", "btnSelect2"}, {"mode", 7}});
        QCOMPARE(fx.keysWritten(Backyard.size()), Backyard);
        QCOMPARE(fx.messages, QStringList());
    }

    // The line pulled while a page shows an entry screen: the page hears of it while the
    // window's box still waits to be read, and its setup says the port is closed. Execute there
    // then tells the page, in its own words, that the port is closed; the window hears nothing
    // more.
    void aLostLineReachesThePage()
    {
        Language english;
        QVERIFY(english.install(QString::fromLatin1(Language::English)));
        WebFixture fx;
        QVERIFY(fx.start());
        fx.form->connection().setReconnect(false);
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code, {"de-DE", "de"}).isEmpty());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(waitUntil([&] { return countOf(page, "setup") == 1 && countOf(page, "state") > 0; }, 3000));
        bool onThePageWhileTheBoxWaits = false;
        // As the window's box does: the event loop runs until it is read.
        fx.form->showMessage = [&](const QString &m) {
            fx.messages << m;
            onThePageWhileTheBoxWaits = waitUntil([&] { return countOf(page, "report") > 0; }, 3000);
        };
        page.received.clear();
        fx.line.closeMaster();
        QVERIFY(waitUntil([&] { return !fx.messages.isEmpty(); }, 5000));
        QVERIFY(onThePageWhileTheBoxWaits);
        const QJsonObject report = page.next("report");
        QCOMPARE(lines(report), QStringList{fx.messages.first()});
        QVERIFY(fx.messages.first().contains("lost"));
        const QJsonObject setup = page.next("setup");
        QCOMPARE(setup.value("open").toBool(true), false);
        page.sendJson({{"type", "ack"}, {"id", report.value("id")}});

        // What Execute would send, had the port been open.
        QVERIFY(fill(fx, GoodCoordinates));
        page.received.clear();
        page.sendJson({{"type", "key"}, {"key", "btnSelect2"}, {"mode", 3}});
        QCOMPARE(lines(page.next("report")), QStringList{"Die Schnittstelle ist geschlossen."});
        QCOMPARE(fx.messages.size(), 1);
    }

    // A page that chooses another language hears Handpad in it from then on, down to where the
    // code is when the page is sent back to the code prompt; the window keeps its own.
    void aPageChoosesItsLanguage()
    {
        Language english;
        QVERIFY(english.install(QString::fromLatin1(Language::English)));
        WebFixture fx;
        QVERIFY(fx.start());
        WebClient page;
        QVERIFY(!page.admit(fx.port(), Code, {"fr-FR", "fr"}).isEmpty());
        QVERIFY(fx.screen(entry('3')));
        page.next("state");
        const auto in = [](const char *language, auto words) {
            const Phrasebook::Speaking speaking(QString::fromLatin1(language));
            return words();
        };
        const auto notice = [&] {
            page.received.clear();
            // A key for a screen the mount has left.
            page.sendJson({{"type", "key"}, {"key", "btnUp"}, {"mode", 99}});
            return page.next("notice").value("text").toString();
        };
        QCOMPARE(notice(), in("fr", PageActions::screenLeftNotice));
        page.sendJson({{"type", "language"}, {"languages", QJsonArray{"it-IT", "it"}}});
        QCOMPARE(notice(), in("it", PageActions::screenLeftNotice));
        QVERIFY(in("it", PageActions::screenLeftNotice) != PageActions::screenLeftNotice());
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());

        page.received.clear();
        fx.web->renewCode();
        const QString where = page.next("refused").value("where").toString();
        QCOMPARE(where, in("it", [] {
                     return QCoreApplication::translate("hp::WebHandpad",
                                                        "it is shown in the setup view of Handpad's window");
                 }));
        QVERIFY(where != QLatin1String("it is shown in the setup view of Handpad's window"));
        QCOMPARE(fx.child<QPushButton>("button5")->text(), QStringLiteral("Handpad Interface"));
    }

    // What the computer raises (a lost port) shows with its text on every page; it holds the
    // window's keys until closed there and no page's; each page closes its own copy.
    void computerReportsWithTheirText_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("with a window") << true;
        QTest::newRow("without one") << false;
    }
    void computerReportsWithTheirText()
    {
        QFETCH(bool, window);
        TwoPages fx;
        QVERIFY(fx.start('9'));
        WebClient &a = fx.a;
        WebClient &b = fx.b;
        const QString text = QStringLiteral("The port went away");
        Handpad &core = fx.form->handpad();
        QByteArray pageKey;
        bool windowKeyTaken = true;
        if (window) {
            // While the window's box is open.
            fx.form->showMessage = [&](const QString &) {
                a.key("btnSelect3");
                pageKey = fx.keysWritten(4);
                windowKeyTaken = core.press(HandKey::Select3);
            };
        } else {
            fx.web->actions()->setShowsComputerReports(true);
            fx.form->showMessage = [](const QString &) {};
        }
        core.tell(text);
        const QJsonObject onA = a.next("report");
        const QJsonObject onB = b.next("report");
        QCOMPARE(lines(onA), QStringList{text});
        QCOMPARE(lines(onB), QStringList{text});
        if (window) {
            QCOMPARE(pageKey.size(), 4);
            QVERIFY(!windowKeyTaken);
        }
        QVERIFY(!core.reportWaiting());
        a.sendJson({{"type", "ack"}, {"id", onA.value("id")}});
        b.key("btnSelect3");
        QCOMPARE(fx.keysWritten(4).size(), 4);
        // Closed on one page, still shown on the other until closed there.
        QCOMPARE(countOf(b, "reportDone"), 0);
    }
};

QTEST_MAIN(TestFaces)
#include "tst_faces.moc"
