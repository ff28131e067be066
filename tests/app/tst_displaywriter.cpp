// The display written a change at a time: after any run of screens it holds exactly what a
// display written afresh would, plain, with nothing to undo.
#include "app/displaywriter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace hp;

// The tests drive one DisplayWriter over a live QTextEdit and judge each result through misfit(),
// where an empty string means a match, so a failing comparison prints what differed.
class TestDisplayWriter : public QObject
{
    Q_OBJECT

    // Empty when the display holds TEXT as setPlainText would leave it; else what differs.
    static QString misfit(QTextEdit &display, const QString &text)
    {
        QTextEdit fresh;
        fresh.setPlainText(text);
        if (display.toPlainText() != fresh.toPlainText())
            return QStringLiteral("text \"%1\", not \"%2\"").arg(display.toPlainText(), fresh.toPlainText());
        // toPlainText() gives a newline both for a new block and for a line separator inside one
        // block, so equal text alone does not prove equal lines.
        if (display.document()->blockCount() != fresh.document()->blockCount())
            return QStringLiteral("%1 lines, not %2").arg(display.document()->blockCount())
                    .arg(fresh.document()->blockCount());
        // A block is split into fragments wherever the format changes, so even one letter left
        // bold or shaded turns up as a fragment of its own.
        for (QTextBlock b = display.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.fontWeight() == QFont::Bold || f.hasProperty(QTextFormat::BackgroundBrush))
                    return QStringLiteral("\"%1\" still styled").arg(it.fragment().text());
            }
        // setPlainText() clears the undo history, while edits through a cursor add to it; a writer
        // that changes only part of the text must leave no steps behind.
        if (display.document()->availableUndoSteps() != 0)
            return QStringLiteral("%1 steps to undo").arg(display.document()->availableUndoSteps());
        if (display.document()->isModified())
            return QStringLiteral("marked modified");
        return {};
    }

    // Styles the characters from FROM up to but not including TO. The cursor is a separate one on
    // the document, so the display's own cursor and selection stay put.
    static void highlight(QTextEdit &display, int from, int to)
    {
        QTextCursor c(display.document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setBackground(Qt::gray);
        c.mergeCharFormat(f);
    }

private slots:
    void runOfScreens_data()
    {
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("a status screen ticking")
                << QStringList{QStringLiteral("RA  05h35m17s\nDEC-05\u00b0 23' 28\"\nTracking: Sidereal"),
                               QStringLiteral("RA  05h35m18s\nDEC-05\u00b0 23' 29\"\nTracking: Sidereal"),
                               QStringLiteral("RA  05h35m19s\nDEC-05\u00b0 23' 29\"\nTracking: Sidereal")};
        QTest::newRow("lines come and go")
                << QStringList{"one", "one\ntwo\nthree", "one\nthree", "", "\n\n", "x\n\ny"};
        // From "aaa" to "aaaa" the common start and the common end are both three letters long and
        // overlap; counting the same letters for both would cut the change wrongly.
        QTest::newRow("repeats inside the change") << QStringList{"aaa", "aaaa", "aa", "abab", "ababab", "ab"};
        QTest::newRow("the same again") << QStringList{"Polaris", "Polaris", "Polaris"};
        // The two emoji share their first UTF-16 unit and differ in the second, so a change cut at
        // the first differing unit would split a pair.
        QTest::newRow("half a surrogate pair alike")
                << QStringList{QStringLiteral("x\U0001F600y"), QStringLiteral("x\U0001F601y"),
                               QStringLiteral("x\U0001F601\U0001F600y"), QStringLiteral("xy")};
        QTest::newRow("carriage returns") << QStringList{"a\r\nb", "a\r\nc", "a\rc", "a\nc"};
    }
    void runOfScreens()
    {
        QFETCH(QStringList, screens);
        QTextEdit display;
        DisplayWriter writer(&display);
        for (const QString &s : screens) {
            writer.write(s);
            QCOMPARE(misfit(display, s), QString());
        }
    }

    // A menu's highlighted line, or a key typed in the display, is never left behind by the
    // next screen, however little its text changed.
    void styledOrTypedThenWritten()
    {
        QTextEdit display;
        DisplayWriter writer(&display);
        writer.write("Polaris\nVega\nDeneb");
        highlight(display, 8, 12);
        // The text is the same as before and only the style of "Vega" (8 to 12) differs, so equal
        // text is no reason to skip the write.
        writer.write("Polaris\nVega\nDeneb");
        QCOMPARE(misfit(display, "Polaris\nVega\nDeneb"), QString());
        // Here the style lies on the first line while the text changes on the third, outside the
        // part that differs.
        highlight(display, 0, 7);
        writer.write("Polaris\nVega\nAltair");
        QCOMPARE(misfit(display, "Polaris\nVega\nAltair"), QString());

        QTextCursor typed = display.textCursor();
        typed.setPosition(3);
        display.setTextCursor(typed);
        QTest::keyClicks(&display, "zz");
        QCOMPARE(display.toPlainText(), QStringLiteral("Polzzaris\nVega\nAltair"));
        // This is the text the writer itself wrote last; only the display's present content shows
        // that "zz" has to go.
        writer.write("Polaris\nVega\nAltair");
        QCOMPARE(misfit(display, "Polaris\nVega\nAltair"), QString());
    }
};

QTEST_MAIN(TestDisplayWriter)
#include "tst_displaywriter.moc"
