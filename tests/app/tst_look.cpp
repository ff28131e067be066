// The look: every caption shows its whole text where it stands, in every view and entry panel;
// the logo and the caption plate.
#include "support/formfixture.h"

#include "look/fonts.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#if __has_include(<QSvgRenderer>)
#include <QSvgRenderer>
#define HANDPAD_TEST_SVG
#endif
#include <QTemporaryFile>

using namespace hp;
using namespace testframes;

namespace {

QString where(const QWidget *w)
{
    return w->parentWidget()->objectName() + QLatin1Char('/') + w->objectName() + QLatin1String(" \"")
           + (qobject_cast<const QLabel *>(w) ? qobject_cast<const QLabel *>(w)->text()
                                              : qobject_cast<const QPushButton *>(w)->text())
           + QLatin1Char('"');
}

// Where the text of a label ends, in its parent's coordinates, measured with its own font.
int textRight(const QLabel *l)
{
    const QFontMetrics fm(l->font());
    const QRect text = fm.boundingRect(QRect(0, 0, 10000, 10000), int(l->alignment()), l->text());
    return l->x() + l->contentsRect().left() + l->indent() + std::max(0, l->margin()) + text.width();
}

// Every fault of the captions shown now: text wider than the label, running into the next
// control on its row or out of its panel, or a font that is not installed.
QStringList captionFaults(const QWidget *window)
{
    QStringList faults;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QFontInfo resolved(l->font());
        if (resolved.family() != l->font().family())
            faults << where(l) + " is drawn in " + resolved.family() + " for " + l->font().family();
        const int right = textRight(l);
        if (right > l->x() + l->width())
            faults << where(l) + QStringLiteral(" text ends at %1, label at %2").arg(right).arg(l->x() + l->width());
        const QWidget *parent = l->parentWidget();
        if (right > parent->width())
            faults << where(l) + QStringLiteral(" text ends at %1 past its panel's %2").arg(right).arg(parent->width());
        for (const QWidget *next : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (next == l || !next->isVisible() || next->x() <= l->x())
                continue;
            const bool sameRow = next->y() < l->y() + l->height() && l->y() < next->y() + next->height();
            if (sameRow && right > next->x())
                faults << where(l) + QStringLiteral(" text ends at %1 under %2 at %3")
                                         .arg(right).arg(next->objectName()).arg(next->x());
        }
    }
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        const QFontInfo resolved(b->font());
        if (resolved.family() != QLatin1String(Fonts::SansFamily))
            faults << where(b) + " is drawn in " + resolved.family();
        if (QFontMetrics(b->font()).horizontalAdvance(b->text()) > b->width())
            faults << where(b) + " caption wider than its button";
    }
    return faults;
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("screen");
        QTest::newRow("handpad") << "button5" << QByteArray();
        QTest::newRow("setup") << "button4" << QByteArray();
        QTest::newRow("about") << "button3" << QByteArray();
        QTest::newRow("status") << "button5" << status("12:00:00", "RA 05:35:17", "DEC -05:23:28", 42, 1, 1, 1, 0);
        QTest::newRow("coordinates") << "button5" << entry('3');
        QTest::newRow("catalogue 4") << "button5" << entry('4');
        QTest::newRow("catalogue 3") << "button5" << entry('9');
        QTest::newRow("location") << "button5" << entry('7');
        QTest::newRow("date and time") << "button5" << entry('8');
    }

    void captionsFit()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, screen);
        FormFixture fx;
        QVERIFY(fx.start());
        if (!screen.isEmpty())
            QVERIFY(fx.screen(screen));
        fx.click(view.toLatin1().constData());
        QVERIFY(!fx.child<QLabel>("label1")->text().isEmpty());
        const QStringList faults = captionFaults(fx.form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The object list in place of the coordinate fields: its caption and buttons.
    void captionsFitInListMode()
    {
        QTemporaryFile csv(QDir::tempPath() + "/objects-XXXXXX.csv");
        QVERIFY(csv.open());
        csv.write("M42,Orion Nebula,05:35:17,-05:23:28\n");
        csv.close();
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(entry('3')));
        fx.form->chooseUserObjectFile = [&] { return csv.fileName(); };
        fx.click("btnUserObject");
        QVERIFY(fx.child<QWidget>("listBox1")->isVisible());
        const QStringList faults = captionFaults(fx.form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The lettering of the logo ends inside its own picture, so the logo panel shows all of it.
    void logoLetteringInsidePicture()
    {
#ifndef HANDPAD_TEST_SVG
        QSKIP("the SVG itself is drawn where QtSvg is built");
#else
        QSvgRenderer svg(QStringLiteral(":/logo.svg"));
        QVERIFY(svg.isValid());
        const QSize own = svg.defaultSize();
        // Draw with room to the right of the picture: anything there would be cut in the window.
        svg.setViewBox(QRectF(0, 0, own.width() * 2, own.height()));
        QImage image(own.width() * 2, own.height(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        for (int x = own.width(); x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
#endif
    }

    // The grey plate lies behind the view caption, centred, in every view.
    void captionPlate()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        for (const char *view : {"button5", "button4", "button3"}) {
            fx.click(view);
            QLabel *caption = fx.child<QLabel>("label1");
            QCOMPARE(caption->size(), caption->sizeHint());
            const QImage shot = caption->grab().toImage();
            const QColor plate(56, 56, 56);
            for (const QPoint p : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1)})
                QCOMPARE(shot.pixelColor(p), plate);
        }
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
