// The display's face and size: a row holds as many characters as the layout was drawn for (24
// to 25 in the box's width), and the mount's screens that fill five rows show whole, their
// last line included.
#include "support/formfixture.h"

#include "look/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace hp;
using namespace testframes;

class TestDisplayFont : public QObject
{
    Q_OBJECT

    // The characters on each row the display lays out, spaces at a row's end left out.
    static QStringList rows(QTextEdit *display)
    {
        QStringList out;
        for (QTextBlock b = display->document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout *layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                out << b.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        }
        return out;
    }

    // Rows with text that lie below the display's bottom or above its top: empty when none.
    static QString rowsCut(QTextEdit *display)
    {
        QStringList cut;
        const int scrolled = display->verticalScrollBar()->value();
        const int height = display->viewport()->height();
        auto *layout = display->document()->documentLayout();
        for (QTextBlock b = display->document()->begin(); b.isValid(); b = b.next()) {
            const QRectF block = layout->blockBoundingRect(b);
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine line = b.layout()->lineAt(i);
                const QString text = b.text().mid(line.textStart(), line.textLength()).trimmed();
                const double top = block.top() + line.y() - scrolled;
                if (!text.isEmpty() && (top < 0 || top + line.height() > height))
                    cut << QStringLiteral("\"%1\" at %2-%3 of %4").arg(text).arg(top).arg(top + line.height()).arg(height);
            }
        }
        return cut.join(QStringLiteral(", "));
    }

private slots:
    // A row of characters with no space to break at: it runs past the edge, and the room
    // there is for so many of them is the row's width in characters.
    void rowWidth_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("75 %") << 0.75;
        QTest::newRow("150 %") << 1.5;
    }

    void rowWidth()
    {
        QFETCH(double, scale);
        FormFixture fx;
        QVERIFY(fx.start());
        if (scale != 1.0)
            fx.form->applyScale(scale);
        QVERIFY(fx.screen(yesNo(QString(35, QLatin1Char('W')), QString())));
        auto *display = fx.child<QTextEdit>("richTxtRx");
        const QTextBlock first = display->document()->begin();
        QVERIFY(first.layout()->lineCount() > 0);
        const QTextLine line = first.layout()->lineAt(0);
        QCOMPARE(line.textLength(), 35);
        const double advance = line.naturalTextWidth() / line.textLength();
        const QTextDocument *doc = display->document();
        const double room = doc->textWidth() - 2 * doc->documentMargin();
        const int perRow = int(room / advance);
        QVERIFY2(perRow >= 24 && perRow <= 25,
                 qPrintable(QStringLiteral("%1 characters on a row of %2 px, each %3 px")
                                .arg(perRow).arg(room).arg(advance)));
    }

    // Screens of five rows at 24 characters a row: every row on the display.
    void screensWhole_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<int>("rowCount");
        // The first line's last place is the mount's rate byte: "L" is the moon's rate.
        QTest::newRow("status, a rate mark ending line 1")
            << status(QStringLiteral("20:15:30  Backyard           L"),
                      QStringLiteral("RA 05:35:17  DEC +22:00"), QStringLiteral("Tracking Lunar"),
                      'L', 1, 1, 1, 0)
            << 5;
        QTest::newRow("status, line 2 of 24 characters")
            << status(QStringLiteral("RA 05h35m17s DEC -05d23m"),
                      QStringLiteral("AZ 123d45m06s ALT +45d12"), QStringLiteral("Slewing north"),
                      42, 1, 1, 1, 1)
            << 5;
        QTest::newRow("location") << entry('7') << 5;
        QTest::newRow("yes or no")
            << yesNo(QStringLiteral("Park the mount now and then switch"), QStringLiteral("off the power?"))
            << 3;
        QTest::newRow("date and time") << entry('8') << 2;
    }

    void screensWhole()
    {
        QFETCH(QByteArray, screen);
        QFETCH(int, rowCount);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        auto *display = fx.child<QTextEdit>("richTxtRx");
        QStringList shown = rows(display);
        while (!shown.isEmpty() && shown.last().isEmpty())
            shown.removeLast();
        QVERIFY2(shown.size() == rowCount, qPrintable(shown.join('|')));
        QCOMPARE(rowsCut(display), QString());
    }
};

QTEST_MAIN(TestDisplayFont)
#include "tst_displayfont.moc"
