// Several pages and the window as faces of one handpad: what one types the others show, a report
// stays with the page that caused it, files come over the socket within their bounds, and the
// port opens from a page only by a name the port list offers.
#include "link/reconnectwatcher.h"
#include "support/entryexamples.h"
#include "userobjects/userobjects.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "webclient.h"
#include "webfixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QListWidget>
#include <QSignalSpy>

using namespace hp;
using namespace testframes;

namespace {

int countOf(const WebClient &c, const QString &type)
{
    return int(std::count_if(c.received.cbegin(), c.received.cend(),
                             [&](const QJsonObject &m) { return m.value("type") == type; }));
}

QStringList texts(const QJsonArray &a)
{
    QStringList out;
    for (const QJsonValue &v : a)
        out << v.toString();
    return out;
}

// Two pages admitted beside the window.
struct Pages : WebFixture {
    WebClient a;
    WebClient b;

    bool start(bool openPort = true)
    {
        return WebFixture::start(openPort) && !a.admit(port(), Code).isEmpty()
               && !b.admit(port(), Code).isEmpty();
    }

    static bool has(WebClient &c, const QString &type, const QString &key, const QJsonValue &value)
    {
        return std::any_of(c.received.cbegin(), c.received.cend(), [&](const QJsonObject &m) {
            return m.value("type") == type && m.value(key) == value;
        });
    }
    // The other page's field shows it: proof the messages before it were handled.
    bool settled(const QString &id, const QString &text)
    {
        return waitUntil([&] { return has(b, "field", "text", text) && box(*this, id)->text() == text; });
    }
};

} // namespace

class TestPageActions : public QObject
{
    Q_OBJECT

private slots:
    void typingShowsOnEveryFace()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('4')));
        fx.a.received.clear();
        fx.a.sendJson({{"type", "focus"}, {"id", "textBox27"}, {"seq", 1}});
        fx.a.sendJson({{"type", "field"}, {"id", "textBox27"}, {"text", "12"}, {"seq", 2}});
        QVERIFY(fx.settled("textBox27", "12"));
        // The page that typed hears the core's text too, marked with how far it has been read.
        QVERIFY(waitUntil([&] { return Pages::has(fx.a, "field", "seen", 2); }));

        // Typed in the window, it reaches both pages.
        QLineEdit *field = box(fx, "textBox27");
        field->selectAll();
        QTest::keyClicks(field, "0042");
        QVERIFY(waitUntil([&] { return Pages::has(fx.a, "field", "text", "0042")
                                       && Pages::has(fx.b, "field", "text", "0042"); }));
        fx.b.key("btnSelect2");
        QCOMPARE(fx.keysWritten(8), raw({250, 66, 50, 0, 0, 4, 2, 251}));
    }

    void reportStaysWithThePageThatCausedIt()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('4')));
        fx.a.sendJson({{"type", "focus"}, {"id", "textBox27"}});
        fx.a.sendJson({{"type", "field"}, {"id", "textBox27"}, {"text", "0000"}});
        QVERIFY(fx.settled("textBox27", "0000"));
        fx.a.key("btnSelect2");
        const QJsonObject report = fx.a.next("report");
        QCOMPARE(texts(report.value("lines").toArray()),
                 QStringList{"Catalog number must be 4 digits:  0001-9999"});
        QVERIFY(fx.form->handpad().reportWaiting());
        QVERIFY(fx.messages.isEmpty());
        QVERIFY(!Pages::has(fx.b, "report", "id", report.value("id")));

        // It holds that page's keys, told why, and no other face's.
        fx.a.key("btnSelect3");
        QVERIFY(fx.a.next("notice").value("text").toString().contains("this page"));
        QCOMPARE(fx.nothingWrittenMeanwhile(), QByteArray());
        fx.b.key("btnSelect3");
        QCOMPARE(fx.keysWritten(4).size(), 4);
        fx.form->btnSelect3_Click();
        QCOMPARE(fx.written(4).size(), 4);
        // Only the page it shows on closes it.
        fx.b.sendJson({{"type", "ack"}, {"id", report.value("id")}});
        fx.a.key("btnSelect3");
        QVERIFY(!fx.a.next("notice").isEmpty());
        fx.a.sendJson({{"type", "ack"}, {"id", report.value("id")}});
        QVERIFY(waitUntil([&] { return !fx.form->handpad().reportWaiting(); }));
        fx.a.key("btnSelect3");
        QCOMPARE(fx.keysWritten(4).size(), 4);
    }

    void aPageThatLeavesFreesTheKeys()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('9')));
        fx.a.key("btnSelect2"); // "NNN": refused
        QVERIFY(!fx.a.next("report").isEmpty());
        fx.a.socket.close();
        QVERIFY(waitUntil([&] { return !fx.form->handpad().reportWaiting(); }));
        fx.b.key("btnSelect3");
        QCOMPARE(fx.keysWritten(4).size(), 4);
    }

    // Several reports from one action come as one list.
    void importOverTheSocket()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        const QByteArray csv = "M42,Orion Nebula,053517,-052328\n"
                               "bad line\n"
                               "AVeryLongNameIndeed,x,010203,+040506\n";
        fx.a.sendJson({{"type", "import"}, {"size", csv.size()}});
        QVERIFY(!fx.a.next("importReady").isEmpty());
        fx.a.socket.sendBinaryMessage(csv);
        const QJsonObject report = fx.a.next("report");
        QCOMPARE(texts(report.value("lines").toArray()),
                 QStringList({userObjectFormatMessage(), userObjectNameTooLongMessage()}));
        QVERIFY(waitUntil([&] { return fx.form->handpad().userObjects().size() == 2; }));
        QCOMPARE(fx.child<QListWidget>("listBox1")->count(), 2);
        QVERIFY(waitUntil([&] {
            const auto lines = std::find_if(fx.b.received.cbegin(), fx.b.received.cend(), [](const QJsonObject &m) {
                return m.value("type") == "objects" && m.value("lines").toArray().size() == 2;
            });
            return lines != fx.b.received.cend() && std::find_if(lines, fx.b.received.cend(), [](const QJsonObject &m) {
                       return m.value("type") == "listMode" && m.value("on").toBool();
                   }) != fx.b.received.cend();
        }));
        fx.a.sendJson({{"type", "ack"}, {"id", report.value("id")}});

        // Taken from the list by its place, as the window's button takes the selected line.
        const QJsonValue version = qint64(fx.form->handpad().userObjectsVersion());
        fx.b.sendJson({{"type", "takeObject"}, {"index", 0}, {"version", version}});
        QVERIFY(fx.settled("textBox1", "35"));
        QCOMPARE(fx.form->handpad().user_object(), 0);
        // None chosen: the window's own report, on that page.
        fx.form->handpad().setListMode(true);
        fx.b.sendJson({{"type", "takeObject"}, {"index", -1}});
        QCOMPARE(fx.b.next("report").value("lines").toArray().size(), 1);
    }

    void importBounds()
    {
        Pages fx;
        QVERIFY(fx.start());
        const qsizetype listed = fx.form->handpad().userObjects().size();
        // Too large: told, and no room made for it.
        fx.a.sendJson({{"type", "import"}, {"size", PageActions::MaxImportBytes + 1}});
        const QJsonObject tooLarge = fx.a.next("report");
        QVERIFY(tooLarge.value("lines").toArray().first().toString().contains("1 MB"));
        fx.a.sendJson({{"type", "ack"}, {"id", tooLarge.value("id")}});
        // Bytes nobody asked for are dropped and the page stays.
        QSignalSpy dropped(fx.web.get(), &WebHandpad::messageDropped);
        fx.a.socket.sendBinaryMessage("M1,x,000000,+000000\n");
        QVERIFY(dropped.wait(3000));
        QCOMPARE(fx.a.socket.state(), QAbstractSocket::ConnectedState);
        // One import at a time.
        fx.a.sendJson({{"type", "import"}, {"size", 500 * 1024}});
        QVERIFY(!fx.a.next("importReady").isEmpty());
        fx.b.sendJson({{"type", "import"}, {"size", 10}});
        const QJsonObject busy = fx.b.next("report");
        QVERIFY(busy.value("lines").toArray().first().toString().contains("Another page"));
        fx.b.sendJson({{"type", "ack"}, {"id", busy.value("id")}});
        // The large allowance is for the file only: a large text message is still dropped.
        dropped.clear();
        fx.a.sendJson({{"type", "field"}, {"id", "textBox8"}, {"text", QString(8000, 'x')}});
        QVERIFY(dropped.wait(3000));
        QVERIFY(box(fx, "textBox8")->text().size() < 100);
        // A file of another size than announced is not taken.
        fx.a.socket.sendBinaryMessage(QByteArray(1000, 'x'));
        QVERIFY(dropped.wait(3000));
        QCOMPARE(fx.form->handpad().userObjects().size(), listed);
        // A page that leaves frees the importer.
        fx.a.socket.close();
        QVERIFY(waitUntil([&] { return fx.web->pageCount() == 1; }));
        const QByteArray line = "M1,x,000000,+000000\n";
        fx.b.sendJson({{"type", "import"}, {"size", line.size()}});
        QVERIFY(!fx.b.next("importReady").isEmpty());
        fx.b.socket.sendBinaryMessage(line);
        QVERIFY(waitUntil([&] { return fx.form->handpad().userObjects().size() == 1; }));
        // One file a page per interval.
        fx.b.sendJson({{"type", "import"}, {"size", 10}});
        QVERIFY(fx.b.next("report").value("lines").toArray().first().toString().contains("One file every"));
    }

    // Announcing again and again never renews the allowance: the importer is freed at its
    // time-out all the same, for the other pages.
    void importAllowanceNotRenewed()
    {
        Pages fx;
        QVERIFY(fx.start());
        fx.web->actions()->setImportTimes(1000, 60000);
        fx.a.sendJson({{"type", "import"}, {"size", 100}});
        QVERIFY(!fx.a.next("importReady").isEmpty());
        QVERIFY(waitUntil([&] {
            fx.a.sendJson({{"type", "import"}, {"size", 100}});
            // Whatever it was answered (a report, or a notice past the rate) has come.
            if (!fx.a.pingAnswered())
                return false;
            if (const QJsonObject report = fx.a.next("report", 0); !report.isEmpty())
                fx.a.sendJson({{"type", "ack"}, {"id", report.value("id")}});
            return !fx.web->actions()->importPending();
        }, 60000));
        QCOMPARE(countOf(fx.a, "importReady"), 0);
        fx.b.sendJson({{"type", "import"}, {"size", 10}});
        QVERIFY(!fx.b.next("importReady").isEmpty());
    }

    // A file far over the socket's usual read room arrives whole, as one message.
    void largeFileInOneMessage()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QByteArray csv;
        for (int i = 1; i <= 3000; ++i)
            csv += "Star" + QByteArray::number(i) + ",Catalogue star,053517,-052328\n";
        QVERIFY(csv.size() > 8 * ConnectionGuard::MaxHeadBytes);
        fx.a.sendJson({{"type", "import"}, {"size", csv.size()}});
        QVERIFY(!fx.a.next("importReady").isEmpty());
        fx.a.socket.sendBinaryMessage(csv);
        QVERIFY(waitUntil([&] { return fx.form->handpad().userObjects().size() == 3000; }, 10000));
        QCOMPARE(fx.a.socket.state(), QAbstractSocket::ConnectedState);
    }

    void requestsPaced_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::newRow("refresh") << QJsonObject{{"type", "refresh"}};
        QTest::newRow("reconnect") << QJsonObject{{"type", "reconnect"}, {"on", true}};
        QTest::newRow("takeObject") << QJsonObject{{"type", "takeObject"}, {"index", -1}};
        QTest::newRow("import") << QJsonObject{{"type", "import"}, {"size", 10}};
        QTest::newRow("init") << QJsonObject{{"type", "init"}, {"port", ""}};
    }

    // A burst of a costly request: ten a second are carried out, the rest refused with the
    // page's notice, and the other page is not held up.
    void requestsPaced()
    {
        QFETCH(QJsonObject, request);
        Pages fx;
        QVERIFY(fx.start());
        constexpr int Burst = 100;
        fx.a.received.clear();
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < Burst; ++i)
            fx.a.sendJson(request);
        const auto refused = [&] {
            return int(std::count_if(fx.a.received.cbegin(), fx.a.received.cend(), [](const QJsonObject &m) {
                return m.value("type") == "notice" && m.value("text").toString() == PageActions::tooManyNotice();
            }));
        };
        // All of them answered; however slowly they were read, no more carried out than the
        // rate over the time they took (from the first sent to the last answer).
        QVERIFY(fx.a.pingAnswered());
        const qint64 seconds = 1 + took.elapsed() / 1000;
        QVERIFY2(refused() < Burst, qPrintable(QString::number(refused())));
        QVERIFY2(Burst - refused() <= PageActions::RequestsPerSecond * seconds,
                 qPrintable(QStringLiteral("%1 carried out in %2 s").arg(Burst - refused()).arg(seconds)));
        fx.b.received.clear();
        fx.b.sendJson(request);
        QVERIFY(fx.b.pingAnswered());
        QVERIFY(!Pages::has(fx.b, "notice", "text", PageActions::tooManyNotice()));
    }

    // Typing far past its rate is never refused: the texts of a field are merged, and every
    // face settles on the last one.
    void typingNeverRefused()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('4')));
        constexpr int Typed = 1000;
        fx.a.received.clear();
        for (int seq = 1; seq <= Typed; ++seq)
            fx.a.sendJson({{"type", "field"}, {"id", "textBox27"}, {"text", QString::number(seq % 100)},
                           {"seq", seq}});
        fx.a.sendJson({{"type", "field"}, {"id", "textBox27"}, {"text", "42"}, {"seq", Typed + 1}});
        QVERIFY(waitUntil([&] {
            return std::any_of(fx.a.received.cbegin(), fx.a.received.cend(), [](const QJsonObject &m) {
                return m.value("type") == "field" && m.value("seen").toInteger() == Typed + 1
                       && m.value("text") == "42";
            });
        }, 20000));
        QVERIFY(fx.settled("textBox27", "42"));
        QVERIFY(!Pages::has(fx.a, "notice", "text", PageActions::tooManyNotice()));
        const auto echoes = std::count_if(fx.a.received.cbegin(), fx.a.received.cend(),
                                          [](const QJsonObject &m) { return m.value("type") == "field"; });
        QVERIFY2(echoes < Typed / 2, qPrintable(QString::number(echoes)));
    }

    void portFromTheList()
    {
        Pages fx;
        QVERIFY(fx.start(false));
        QVERIFY(fx.line.open());
        const QString offered = fx.line.slavePath();
        fx.web->actions()->offeredPorts = [&] { return QStringList{offered}; };

        // A path or bridge typed on the network is refused and nothing opens.
        for (const QString &typed : {QStringLiteral("/dev/ttyS0"), QStringLiteral("tcp://127.0.0.1:1")}) {
            fx.a.sendJson({{"type", "init"}, {"port", typed}});
            QVERIFY(fx.a.next("report").value("lines").toArray().first().toString().contains("not in the port list"));
            QVERIFY(!fx.form->connection().isOpen());
            fx.a.received.clear();
            fx.form->handpad().acknowledgeReport();
        }
        fx.b.sendJson({{"type", "init"}, {"port", ""}});
        QCOMPARE(fx.b.next("report").value("lines").toArray().first().toString(),
                 QString("Please Select the port first."));
        fx.form->handpad().acknowledgeReport();

        fx.form->button4_Click(); // the window's setup view, where its caption shows
        fx.a.sendJson({{"type", "refresh"}});
        QVERIFY(waitUntil([&] { return Pages::has(fx.b, "setup", "ports", QJsonArray{offered}); }));
        fx.a.sendJson({{"type", "init"}, {"port", offered}});
        QVERIFY(waitUntil([&] { return Pages::has(fx.b, "setup", "open", true); }));
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Close"));
        fx.b.sendJson({{"type", "init"}});
        QVERIFY(waitUntil([&] { return !fx.form->connection().isOpen(); }));
        QCOMPARE(fx.child<QPushButton>("btnInit")->text(), QString("Initalize"));

        // Reconnecting, switched on a page, shows in the window's setup view.
        const bool was = fx.form->connection().reconnectWatcher().isEnabled();
        fx.a.sendJson({{"type", "reconnect"}, {"on", !was}});
        QVERIFY(waitUntil([&] { return Pages::has(fx.b, "setup", "reconnect", !was); }));
        fx.form->setupOptions();
        QCOMPARE(fx.child<QCheckBox>("reconnectBox")->isChecked(), !was);
    }

    // What no page caused is shown on every page with its text; each closes its own copy.
    void computerReportsOnEveryPage()
    {
        Pages fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('9')));
        fx.web->actions()->setShowsComputerReports(true);
        fx.form->showMessage = [](const QString &) {}; // as if no window showed it
        fx.form->handpad().tell(QStringLiteral("The port went away"));
        const QJsonObject onA = fx.a.next("report");
        const QJsonObject onB = fx.b.next("report");
        QCOMPARE(texts(onA.value("lines").toArray()), QStringList{"The port went away"});
        QCOMPARE(texts(onB.value("lines").toArray()), QStringList{"The port went away"});
        // A page closes no copy but its own (the setup message answers after both acks).
        fx.b.received.clear();
        fx.b.sendJson({{"type", "ack"}, {"id", onA.value("id")}});
        fx.b.sendJson({{"type", "ack"}, {"id", onB.value("id")}});
        fx.b.sendJson({{"type", "refresh"}});
        QVERIFY(!fx.b.next("setup").isEmpty());
        QCOMPARE(fx.web->actions()->openReports(), 1);
        fx.a.sendJson({{"type", "ack"}, {"id", onA.value("id")}});
        QVERIFY(waitUntil([&] { return fx.web->actions()->openReports() == 0; }));
        fx.b.key("btnSelect3");
        QCOMPARE(fx.keysWritten(4).size(), 4);
    }
};

QTEST_MAIN(TestPageActions)
#include "tst_pageactions.moc"
