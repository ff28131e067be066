// The handpad without any window: what a face passes on and what goes on the wire. This program
// links no QtGui and no QtWidgets (a test beside it reads its dynamic section).
#include "core/handpad.h"
#include "link/networkparts.h"
#include "link/tcplink.h"
#include "support/frames.h"
#include "support/testline.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;
using namespace testframes;

namespace {

// A handpad on a test line, every report kept and acknowledged as a face would.
struct Fixture {
    TestLine line;
    Handpad handpad;
    QStringList reports;

    bool start()
    {
        QObject::connect(&handpad, &Handpad::reported, [this](const QString &text) {
            reports << text;
            handpad.acknowledgeReport();
        });
        if (!line.open())
            return false;
        handpad.connection().open(line.slavePath());
        // A network line comes up a moment later.
        return QTest::qWaitFor([this] { return handpad.connection().isOpen(); }, 3000);
    }
    void screen(const QByteArray &frame) { handpad.connection().receiveBytes(frame); }
    void type(const QStringList &fields)
    {
        for (const QString &f : fields) {
            const auto field = fieldByControl(f.section(QLatin1Char('='), 0, 0));
            handpad.fieldFocused(*field);
            handpad.setFieldText(*field, f.section(QLatin1Char('='), 1));
        }
    }
    QByteArray written(int atLeast) { return line.readMasterAtLeast(atLeast, 2000); }
    QByteArray nothingWritten() { return line.readMaster(30); }
};

const QStringList GoodCoordinates{"textBox28=5", "textBox1=35", "textBox2=17", "textBox3=S",
                                  "textBox4=5",  "textBox5=23", "textBox6=28"};

} // namespace

class TestHandpad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Where the test line is a loopback TCP port (Windows), the core opens it through the
        // TCP link, which this program links in.
        NetworkParts::linkedIn(&registerTcpLink);
        if (!TestLine::supported())
            QSKIP("no test line here");
    }

    // The middle soft key on an entry screen submits the fields: the data frame on the wire,
    // or the report and nothing on the wire.
    void submissions_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("report");
        QTest::newRow("coordinates") << entry('3') << GoodCoordinates
                                     << raw({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251}) << "";
        QTest::newRow("date and time")
            << entry('8')
            << QStringList{"textBox9=2024", "textBox10=3", "textBox11=15", "textBox12=21",
                           "textBox13=30", "textBox14=5"}
            << raw({250, 66, 52, 15, 3, 7, 232, 21, 30, 5, 251}) << "";
        QTest::newRow("catalogue 0001") << entry('4') << QStringList{"textBox27=0001"}
                                        << raw({250, 66, 50, 0, 0, 0, 1, 251}) << "";
        QTest::newRow("catalogue 0000") << entry('4') << QStringList{"textBox27=0000"}
                                        << QByteArray()
                                        << "Catalog number must be 4 digits:  0001-9999";
    }
    void submissions()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, frame);
        QFETCH(QString, report);
        Fixture fx;
        QVERIFY(fx.start());
        fx.screen(screen);
        fx.type(typed);
        QVERIFY2(fx.reports.isEmpty(), qPrintable(fx.reports.join('|')));
        QVERIFY(fx.handpad.press(HandKey::Select2));
        if (frame.isEmpty()) {
            QCOMPARE(fx.reports, QStringList{report});
            QCOMPARE(fx.nothingWritten(), QByteArray());
        } else {
            QCOMPARE(fx.written(frame.size()), frame);
            QVERIFY(fx.reports.isEmpty());
        }
    }

    // While a report waits, no face's key goes to the mount; once read, keys go again.
    // The user's opening of another line starts from the start screen for every face: mode 0,
    // nothing shown, the start's keys and indicators; it waits for the mount until a frame
    // comes, and Execute there sends nothing.
    void anOpeningStartsFromTheStartScreen()
    {
        Fixture fx;
        QVERIFY(fx.start());
        QSignalSpy waiting(&fx.handpad, &Handpad::awaitingMountChanged);
        fx.screen(status("RA 05h35m17s", "DEC -05 23 28", "", 83, 1, 2, 2, 1));
        fx.screen(entry('3'));
        fx.type(GoodCoordinates);
        QCOMPARE(fx.handpad.btnMode(), 3);
        QString error;
        QVERIFY(fx.handpad.connection().close(&error));

        TestLine other;
        QVERIFY(other.open());
        fx.handpad.initialize(other.slavePath());
        QVERIFY(QTest::qWaitFor([&] { return fx.handpad.connection().isOpen(); }, 3000));
        QCOMPARE(fx.handpad.btnMode(), 0);
        const ScreenState &s = fx.handpad.screen();
        const ScreenState start;
        QCOMPARE(s.displayText(), QString());
        QCOMPARE(s.entryPanel(), EntryPanel::None);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(s.softKey(k).caption, start.softKey(k).caption);
            QVERIFY(s.softKey(k).visible);
        }
        QCOMPARE((QStringList{s.tracking(), s.slewMode(), s.trackingSpeed(), s.coordinates()}),
                 (QStringList{"OFF", "Speed", "Sidereal (Auto)", "Telescope"}));
        QCOMPARE(s.slewDirection(), 0);
        QVERIFY(fx.handpad.awaitingMount());
        fx.handpad.press(HandKey::Select2);
        QCOMPARE(other.readMaster(50), QByteArray());
        QVERIFY(fx.reports.isEmpty());

        const auto before = fx.handpad.connection().framesReceived();
        QVERIFY(other.writeMaster(menu({"Main Menu", "Go to"}, 1)));
        QVERIFY(QTest::qWaitFor([&] { return fx.handpad.connection().framesReceived() > before; }, 3000));
        QVERIFY(!fx.handpad.awaitingMount());
        // The first line's first frame, the opening, the new line's first frame.
        QList<bool> told;
        for (const QList<QVariant> &signal : waiting)
            told << signal.at(0).toBool();
        QCOMPARE(told, (QList<bool>{false, true, false}));
        QCOMPARE(fx.handpad.btnMode(), 2);
    }

    void reportHoldsKeysForEveryFace()
    {
        Fixture fx;
        QVERIFY(fx.line.open());
        fx.handpad.connection().open(fx.line.slavePath());
        QTRY_VERIFY(fx.handpad.connection().isOpen());
        fx.screen(menu({"a", "b", "c", "d"}, 1));
        fx.handpad.tell(QStringLiteral("Please Select the port first."));
        QVERIFY(fx.handpad.reportWaiting());
        QVERIFY(!fx.handpad.press(HandKey::Up));
        QCOMPARE(fx.nothingWritten(), QByteArray());
        fx.handpad.acknowledgeReport();
        QVERIFY(!fx.handpad.reportWaiting());
        QCOMPARE(fx.handpad.screen().displayText().section('\n', 0, 0).trimmed(), QStringLiteral("a"));
        QCOMPARE(fx.handpad.screen().highlighted().size(), std::size_t(1));
        QVERIFY(fx.handpad.press(HandKey::Up));
        QCOMPARE(fx.written(4), raw({250, 65, 113, 251}));
    }

    // The texts are shared by every face: a change from one is told to all, a field focused
    // empties, a spinner steps through the slot, a bad text is told and kept out of the slot.
    void fieldsAndSlots()
    {
        Fixture fx;
        QVERIFY(fx.start());
        fx.screen(entry('8'));
        QCOMPARE(fx.handpad.btnMode(), 8);
        QCOMPARE(fx.handpad.screen().entryPanel(), EntryPanel::DateTime);
        QSignalSpy changed(&fx.handpad, &Handpad::fieldChanged);
        const int yearSlot = fieldSpec(Field::Year).slot;

        fx.handpad.fieldFocused(Field::Year);
        QCOMPARE(fx.handpad.fieldText(Field::Year), QString());
        fx.handpad.setFieldText(Field::Year, QStringLiteral("2024"));
        QCOMPARE(fx.handpad.num()[std::size_t(yearSlot)], 2024);
        fx.handpad.spin(Field::Year, true);
        QCOMPARE(fx.handpad.fieldText(Field::Year), QStringLiteral("2025"));
        QCOMPARE(fx.handpad.num()[std::size_t(yearSlot)], 2025);
        QCOMPARE(changed.last().at(1).toString(), QStringLiteral("2025"));
        // The same text again is no change.
        const qsizetype told = changed.size();
        fx.handpad.setFieldText(Field::Year, QStringLiteral("2025"));
        QCOMPARE(changed.size(), told);

        fx.handpad.setFieldText(Field::Year, QStringLiteral("20x5"));
        QCOMPARE(fx.reports.size(), 1);
        QCOMPARE(fx.handpad.num()[std::size_t(yearSlot)], 2025);
    }

    // Tab moves to the next field of the ring only when the focused one's value passes.
    void tabRing()
    {
        Fixture fx;
        QVERIFY(fx.start());
        fx.screen(entry('3'));
        fx.type({"textBox28=5"});
        QCOMPARE(fx.handpad.tab(Field::RaHours), std::optional<Field>(Field::RaMinutes));
        fx.type({"textBox28=24"});
        QCOMPARE(fx.handpad.tab(Field::RaHours), std::optional<Field>());
        QCOMPARE(fx.reports.size(), 1);
    }

    // A report is one line of bounded length, however long the file name it tells.
    void longReportCut()
    {
        Fixture fx;
        QVERIFY(fx.start());
        const QString missing = QDir::tempPath() + QLatin1Char('/') + QString(3000, QLatin1Char('n'));
        fx.handpad.importUserObjects(missing);
        QCOMPARE(fx.reports.size(), 1);
        const QString told = fx.reports.constFirst();
        QCOMPARE(told.size(), Handpad::MaxReportChars);
        QVERIFY(told.endsWith(QChar(0x2026)));
        QVERIFY2(told.contains(QString(100, QLatin1Char('n'))), qPrintable(told.left(100)));
    }

    // An imported file becomes the list in place of the coordinates; an object taken from it
    // fills the seven coordinate fields and the list goes.
    void userObjects()
    {
        Fixture fx;
        QVERIFY(fx.start());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("objects.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("M42,Orion Nebula,052334,S053026\nbad line\n");
        file.close();
        QSignalSpy listMode(&fx.handpad, &Handpad::listModeChanged);

        fx.handpad.importUserObjects(path);
        QCOMPARE(fx.handpad.userObjects().size(), 1);
        QCOMPARE(fx.reports.size(), 1); // the bad line
        QCOMPARE(fx.handpad.user_object(), 1);
        QCOMPARE(listMode.last().at(0).toBool(), true);

        fx.handpad.takeUserObject(fx.handpad.userObjects().constFirst());
        QCOMPARE(fx.handpad.user_object(), 0);
        QStringList texts;
        for (Field f : {Field::RaHours, Field::RaMinutes, Field::RaSeconds, Field::DecSign,
                        Field::DecDegrees, Field::DecMinutes, Field::DecSeconds})
            texts << fx.handpad.fieldText(f);
        QCOMPARE(texts, (QStringList{"05", "23", "34", "S", "05", "30", "26"}));

        fx.handpad.takeUserObject(QString());
        QCOMPARE(fx.reports.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestHandpad)
#include "tst_handpad.moc"
