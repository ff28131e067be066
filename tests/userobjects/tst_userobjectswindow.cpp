// The user-object list in the coordinates panel: reading a file into list mode, importing the
// selected object into the fields, and sending it with "Execute".
#include "support/formfixture.h"

#include "userobjects/userobjects.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace hp;
using namespace testframes;

namespace {

// Drives the real form through the user-object list and checks the mode it ends in, the list's
// lines, the coordinate fields, the messages shown and the bytes sent. Each test builds its own
// FormFixture, and start() brings up the coordinates panel and replaces the file dialog with a
// hook that returns m_chosen. A test therefore sets m_chosen first and clicks a button afterwards.
// In fields mode btnUserObject opens a file; in list mode the same button imports the selected
// line, and btnUserObject2 opens another file. The helpers compare the whole state after a step,
// so a control left behind in the wrong mode is named in the failure.
const char *const FieldGroups[] = {"panel47", "panel14", "panel15", "panel16", "panel17", "panel18", "panel19"};

const QByteArray TwoObjects = "M1,Crab Nebula,053432,N220052\r\nM42,Orion Nebula,052334,S053026\r\n";

// leftJustified pads but does not cut, so a caller must pass a name of at most 15 and a
// description of at most 30 characters, or the later columns shift.
QString objectLine(const QString &name, const QString &description, const QString &ra, const QString &dec)
{
    return name.leftJustified(15) + "   " + description.leftJustified(30) + "   " + ra + "   " + dec;
}

const QStringList TwoLines{objectLine("M1", "Crab Nebula", "053432", "N220052"),
                           objectLine("M42", "Orion Nebula", "052334", "S053026")};

// Reads the lines whether or not the list is visible, so a test can also check what a hidden list
// still holds in fields mode.
QStringList items(const FormFixture &fx)
{
    QStringList out;
    const auto *list = fx.child<QListWidget>("listBox1");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Every control that list mode and fields mode set; empty when all agree with the mode.
QString modeMismatch(const FormFixture &fx, bool list)
{
    QStringList wrong;
    // isVisible() is true only when the parents are visible too, so the coordinates panel must be
    // on screen before modeMismatch is called; otherwise the controls expected to be shown are
    // reported as hidden.
    const auto expect = [&](const char *name, bool shown) {
        if (fx.child<QWidget>(name)->isVisible() != shown)
            wrong << QString("%1 %2").arg(QLatin1String(name), shown ? "hidden" : "shown");
    };
    expect("btnUserObject", true);
    expect("btnUserObject2", list);
    expect("listBox1", list);
    for (const char *g : FieldGroups)
        expect(g, !list);
    expect("label12", !list);
    expect("label13", !list);
    const QString caption = fx.child<QPushButton>("btnUserObject")->text();
    if (caption != (list ? "Import" : "User Object"))
        wrong << "caption " + caption;
    const QString title = fx.child<QLabel>("label14")->text();
    if (title != (list ? "Import Coordinates" : "Enter Coordinates"))
        wrong << "label14 " + title;
    if (fx.form->user_object() != (list ? 1 : 0))
        wrong << QString("user_object %1").arg(fx.form->user_object());
    return wrong.join(", ");
}

} // namespace

class TestUserObjectsWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_chosen; // what the open-file dialog answers; empty: cancelled

    // Returns the full path, or an empty string when the file could not be written. The dialog
    // hook would pass that on as a cancel, so the failure shows up in the comparison of the list
    // that follows.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        f.remove(); // a read-only one from an earlier row
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return {};
        return f.fileName();
    }

    // A form showing the coordinates panel, its dialog answering m_chosen.
    bool start(FormFixture &fx)
    {
        if (!fx.start() || !fx.screen(entry('3')))
            return false;
        // The hook reads m_chosen when the form calls it, not when it is installed, so tests can
        // change the answer between clicks.
        fx.form->chooseUserObjectFile = [this] { return m_chosen; };
        return true;
    }

    // Needs a form in fields mode, because in list mode btnUserObject would import instead of
    // opening the file. It also requires that no message has been shown since the form started.
    bool readTwoObjects(FormFixture &fx)
    {
        m_chosen = file("two.csv", TwoObjects);
        fx.click("btnUserObject");
        return items(fx) == TwoLines && fx.form->user_object() == 1 && fx.messages.isEmpty();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readImportAndExecute()
    {
        FormFixture fx;
        QVERIFY(start(fx));
        QVERIFY2(modeMismatch(fx, false).isEmpty(), qPrintable(modeMismatch(fx, false)));

        m_chosen = file("two.csv", TwoObjects);
        fx.click("btnUserObject");
        QVERIFY(fx.messages.isEmpty());
        QCOMPARE(items(fx), TwoLines);
        // Both lines have the same width: 15 + 3 + 30 + 3 + 6 + 3 + 7 = 67.
        for (const QString &line : items(fx))
            QCOMPARE(line.size(), 67);
        QVERIFY2(modeMismatch(fx, true).isEmpty(), qPrintable(modeMismatch(fx, true)));

        auto *list = fx.child<QListWidget>("listBox1");
        // Item views take mouse events on their viewport, and visualItemRect gives viewport
        // coordinates, so the click goes there and not to the list widget itself. Row 1 is M42.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(list->currentRow(), 1);
        fx.click("btnUserObject");
        QVERIFY(fx.messages.isEmpty());
        // 052334 splits into 05, 23 and 34, and S053026 into S, 05, 30 and 26.
        const std::pair<const char *, const char *> fields[] = {
            {"textBox28", "05"}, {"textBox1", "23"}, {"textBox2", "34"}, {"textBox3", "S"},
            {"textBox4", "05"}, {"textBox5", "30"}, {"textBox6", "26"}};
        for (const auto &[name, text] : fields)
            QCOMPARE(fx.child<QLineEdit>(name)->text(), QString(text));
        // The numbers behind the fields must follow the import as well, since a correct text alone
        // would not prove it. Index 3 is left out of the comparison.
        const auto &num = fx.form->num();
        QCOMPARE((QList<int>{num[0], num[1], num[2], num[4], num[5], num[6]}), (QList<int>{5, 23, 34, 5, 30, 26}));
        QVERIFY2(modeMismatch(fx, false).isEmpty(), qPrintable(modeMismatch(fx, false)));
        QCOMPARE(items(fx), TwoLines); // the list stays for the next import

        fx.click("btnSelect2");
        // The imported values appear in field order, 5 23 34 and 5 30 26, with a 1 between them
        // where the fields show S.
        QCOMPARE(fx.written(11), raw({250, 66, 49, 5, 23, 34, 1, 5, 30, 26, 251}));
        QVERIFY(fx.messages.isEmpty());
    }

    // A DEC written with a sign, as catalogues write it, is taken as N or S and sent.
    void signedDecIsTakenAsNorthOrSouth_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("-") << QByteArray("M42,Orion Nebula,053517,-052328\n") << "S"
                           << raw({250, 66, 49, 5, 35, 17, 1, 5, 23, 28, 251});
        QTest::newRow("+") << QByteArray("M31,Andromeda Galaxy,004244,+411609\n") << "N"
                           << raw({250, 66, 49, 0, 42, 44, 0, 41, 16, 9, 251});
    }

    void signedDecIsTakenAsNorthOrSouth()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, sign);
        QFETCH(QByteArray, sent);
        FormFixture fx;
        QVERIFY(start(fx));
        m_chosen = file("signed.csv", csv);
        fx.click("btnUserObject");
        auto *list = fx.child<QListWidget>("listBox1");
        QCOMPARE(list->count(), 1);
        // The list shows the line as the file has it.
        QVERIFY(list->item(0)->text().endsWith(QString::fromLatin1(csv.trimmed().right(7))));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        fx.click("btnUserObject");
        QCOMPARE(fx.child<QLineEdit>("textBox3")->text(), sign);
        fx.click("btnSelect2");
        QCOMPARE(fx.written(11), sent);
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.messages.join('|')));
    }

    void importWithoutSelection()
    {
        FormFixture fx;
        QVERIFY(start(fx));
        QVERIFY(readTwoObjects(fx));
        fx.click("btnUserObject");
        QString reason;
        // The expected text is taken from importObjectLine itself, given a null line as when
        // nothing is selected, so the test does not repeat the wording.
        QVERIFY(!importObjectLine(QString(), &reason));
        QCOMPARE(fx.messages, QStringList{reason});
        QVERIFY2(modeMismatch(fx, true).isEmpty(), qPrintable(modeMismatch(fx, true)));
        // The field still holds its MM text, so the refused import wrote nothing there.
        QCOMPARE(fx.child<QLineEdit>("textBox1")->text(), QString("MM"));
    }

    // A second read from either mode: cancelled, a missing file, a read-only one, another list,
    // one that fails while it is read.
    void openFromEitherMode_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("chosen");   // "" cancel, "missing", "readerror", or a file of one object
        QTest::addColumn<bool>("listAfter");
        QTest::addColumn<QStringList>("lines");

        const QStringList none;
        const QStringList m13{objectLine("M13", "Hercules Cluster", "164141", "N362736")};
        QTest::newRow("cancel in fields mode") << false << "" << false << none;
        QTest::newRow("cancel in list mode") << true << "" << true << TwoLines;
        QTest::newRow("missing file in fields mode") << false << "missing" << false << none;
        QTest::newRow("missing file in list mode") << true << "missing" << true << TwoLines;
        QTest::newRow("read-only file") << false << "readonly" << true << m13;
        QTest::newRow("another file in list mode") << true << "readonly" << true << m13;
        // Opened, then failing at its first read: the list starts empty, the mode stays.
        QTest::newRow("read error in fields mode") << false << "readerror" << false << none;
        QTest::newRow("read error in list mode") << true << "readerror" << true << none;
    }

    void openFromEitherMode()
    {
        QFETCH(bool, fromList);
        QFETCH(QString, chosen);
        QFETCH(bool, listAfter);
        QFETCH(QStringList, lines);
        FormFixture fx;
        QVERIFY(start(fx));
        if (fromList)
            QVERIFY(readTwoObjects(fx));

        QStringList messages;
        if (chosen == "missing") {
            m_chosen = m_dir.filePath("no such file.csv");
            messages << readUserObjectFile(m_chosen).error;
            QVERIFY(!messages.constFirst().isEmpty());
        } else if (chosen == "readerror") {
            // Reading this from offset 0 fails with EIO after a good open.
            m_chosen = QStringLiteral("/proc/self/mem");
            if (!QFile::exists(m_chosen))
                QSKIP("no /proc/self/mem here");
            const FileRead read = readUserObjectFile(m_chosen);
            QVERIFY(read.opened && !read.ok);
            messages << read.error;
        } else if (chosen == "readonly") {
            m_chosen = file("m13.csv", "M13,Hercules Cluster,164141,N362736\n");
            QVERIFY(QFile::setPermissions(m_chosen, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            m_chosen.clear();
        }
        fx.click(fromList ? "btnUserObject2" : "btnUserObject");
        QCOMPARE(fx.messages, messages);
        QCOMPARE(items(fx), lines);
        QVERIFY2(modeMismatch(fx, listAfter).isEmpty(), qPrintable(modeMismatch(fx, listAfter)));
    }

    void messagesOfABadFileInOrder()
    {
        FormFixture fx;
        QVERIFY(start(fx));
        m_chosen = file("bad.csv", "M1,Crab Nebula,053432,N220052\n"
                                   "\n"
                                   "NGC 7000 and more,North America Nebula in Cygnus.,205900,N441200\n"
                                   "M31,Andromeda,Galaxy,004244,N411609\n");
        fx.click("btnUserObject");
        QCOMPARE(fx.messages, (QStringList{"Input Data is not in correct format", "Name char should be 15 or less",
                                           "Discription char should be 30 or less",
                                           "Input Data is not in correct format"}));
        QCOMPARE(items(fx), (QStringList{TwoLines.constFirst(),
                                         objectLine("NGC 7000 and mo", "North America Nebula in Cygnus", "205900", "N441200")}));
        QVERIFY2(modeMismatch(fx, true).isEmpty(), qPrintable(modeMismatch(fx, true)));
    }

    // A file of 100,000 line breaks: ten boxes one by one, then one with the count of the rest,
    // each answered (the recorder's OK) before the next shows.
    void boundedBoxesOfAnEndlessFile()
    {
        FormFixture fx;
        QVERIFY(start(fx));
        m_chosen = file("breaks.csv", QByteArray(100000, '\n'));
        fx.click("btnUserObject");
        QCOMPARE(fx.messages.size(), 11);
        QCOMPARE(fx.messages.mid(0, 10), QStringList(10, "Input Data is not in correct format"));
        QCOMPARE(fx.messages.last(), QStringLiteral("... and %L1 more lines were not in the right format.").arg(99990));
        QVERIFY(items(fx).isEmpty());
    }

    // The coordinates screen shows the second button by the flag, whatever it was before; in
    // list mode the list stays and the hidden RA hours keeps its text.
    void decoderFollowsTheFlag_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("user_object 1") << true;
        QTest::newRow("user_object 0") << false;
    }

    void decoderFollowsTheFlag()
    {
        QFETCH(bool, list);
        FormFixture fx;
        QVERIFY(start(fx));
        // Leaves the "1" that textBox28 is checked for at the end: list mode keeps it, fields mode
        // clears it.
        fx.click("button21");
        if (list)
            QVERIFY(readTwoObjects(fx));
        QVERIFY(fx.screen(menu({"a", "b", "c", "d"}, 1)));
        QVERIFY(!fx.child<QWidget>("pnlR3")->isVisible());
        // Sets the button to the opposite of what is expected, so the right state afterwards can
        // only come from the coordinates screen.
        fx.child<QWidget>("btnUserObject2")->setVisible(!list);

        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fx.child<QWidget>("pnlR3")->isVisible());
        QCOMPARE(fx.child<QWidget>("btnUserObject2")->isVisible(), list);
        // The screen writes this title in both modes, even with the list showing, so modeMismatch
        // would not fit here.
        QCOMPARE(fx.child<QLabel>("label14")->text(), QString("Enter Coordinates"));
        QCOMPARE(fx.form->user_object(), list ? 1 : 0);
        QCOMPARE(fx.child<QWidget>("listBox1")->isVisible(), list);
        QCOMPARE(items(fx), list ? TwoLines : QStringList{});
        QCOMPARE(fx.child<QLineEdit>("textBox28")->text(), list ? QString("1") : QString());
    }

    // A list that arrives from elsewhere (a page's file takes seconds over a phone's network)
    // names the coordinates panel's caption only while that panel is on the window: the mount
    // may be on another screen by then, or the window in another view.
    void importCaptionOnlyOverItsPanel_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("view"); // shown when the file arrives
        QTest::addColumn<QString>("caption");
        QTest::newRow("coordinates") << entry('3') << "button5" << "Import Coordinates";
        QTest::newRow("a menu") << menu({"a", "b", "c", "d"}, 1) << "button5" << "";
        QTest::newRow("the location screen") << entry('7') << "button5" << "Enter Location";
        QTest::newRow("the status screen")
            << status("line one", "line two", "line three", 83, 1, 1, 1, 0) << "button5" << "";
        QTest::newRow("coordinates behind About") << entry('3') << "button3" << "Enter Coordinates";
    }
    void importCaptionOnlyOverItsPanel()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, view);
        QFETCH(QString, caption);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        QVERIFY(fx.screen(screen));
        fx.click(view.toLatin1().constData());
        fx.form->handpad().importUserObjectData(TwoObjects);
        QCOMPARE(fx.form->user_object(), 1);
        QCOMPARE(fx.child<QLabel>("label14")->text(), caption);
    }
};

// Creates the application object that the form's widgets need before any test runs.
QTEST_MAIN(TestUserObjectsWindow)
#include "tst_userobjectswindow.moc"
