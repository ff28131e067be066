// The look: every caption shows its whole text where it stands, in every view and entry panel;
// the logo and the caption plate.
#include "support/captionfaults.h"
#include "support/contrast.h"
#include "support/formfixture.h"

#include "look/artbehind.h"
#include "look/artwork.h"
#include "look/fonts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#if __has_include(<QSvgRenderer>)
#include <QSvgRenderer>
#define HANDPAD_TEST_SVG
#endif
#include <QTemporaryFile>

using namespace hp;
using namespace testframes;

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
        const QStringList faults = captions::captionFaults(fx.form.get());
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
        const QStringList faults = captions::captionFaults(fx.form.get());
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

    // A control's picture is drawn from the SVG at the control's size as it is now (stretched) or
    // at its own size in the middle, on the colour under it, and the control paints on top.
    void artBehind_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bar over a soft key") << int(ArtBehind::Fill) << QSize(77, 26);
        QTest::newRow("the same bar over a wider key") << int(ArtBehind::Fill) << QSize(165, 26);
        QTest::newRow("bar, enlarged") << int(ArtBehind::Fill) << QSize(154, 52);
        QTest::newRow("plate in the middle") << int(ArtBehind::Centre) << QSize(300, 40);
    }

    void artBehind()
    {
        QFETCH(int, fit);
        QFETCH(QSize, size);
        const QString art = fit == ArtBehind::Fill ? QStringLiteral("bar") : QStringLiteral("plate-grey");
        const QColor under(1, 2, 3);
        QLabel control;
        control.setAttribute(Qt::WA_TranslucentBackground);
        control.resize(size);
        new ArtBehind(&control, art, ArtBehind::Fit(fit), under);

        QImage want(size, QImage::Format_ARGB32_Premultiplied);
        want.fill(under);
        {
            QPainter painter(&want);
            if (fit == ArtBehind::Fill) {
                painter.drawPixmap(0, 0, Artwork::filling(art, size));
            } else {
                const QPixmap own = Artwork::ownSize(art);
                QVERIFY(!own.isNull() && own.width() < size.width());
                painter.drawPixmap((size.width() - own.width()) / 2, (size.height() - own.height()) / 2, own);
            }
        }
        const auto shot = [&control] {
            return control.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(shot(), want);

        // The control's own text lies on the picture; around it the picture is untouched.
        control.setText(QStringLiteral("MMMM"));
        control.setAlignment(Qt::AlignCenter);
        const QImage withText = shot();
        QVERIFY(withText != want);
        QCOMPARE(withText.pixelColor(0, 0), want.pixelColor(0, 0));
        QCOMPARE(withText.pixelColor(size.width() - 1, size.height() - 1),
                 want.pixelColor(size.width() - 1, size.height() - 1));
    }

    // The setup view's drop-down lists: every entry, the current one on its highlight
    // included, at a contrast of at least 4.5:1 against the list's own ground.
    void setupListsReadable_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("window size") << "windowScale";
        QTest::newRow("language") << "language";
    }

    void setupListsReadable()
    {
        QFETCH(QString, box);
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        auto *combo = fx.form->findChild<QComboBox *>(box);
        QVERIFY(combo);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStringList faint;
        for (int row = 0; row < combo->count(); ++row) {
            const QRect item = list->visualRect(list->model()->index(row, 0));
            QVERIFY(!item.isEmpty());
            const QRgb ground = shot.pixel(item.left() + 1, item.center().y());
            const double best = contrast::strongest(shot, item, ground);
            if (best < 4.5)
                faint << QStringLiteral("%1 at %2:1").arg(combo->itemText(row)).arg(best, 0, 'f', 2);
        }
        combo->hidePopup();
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }

    // A ticked box shows its tick clearly on a fill that stands out from the row; ticked but
    // disabled, it is dimmed.
    void tickedBoxLooksEnabled()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        auto *box = fx.child<QCheckBox>("reconnectBox");
        QVERIFY(box->isChecked() && box->isEnabled());
        // Where the box's mark is, on the window as it shows it.
        const auto indicator = [&] {
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                .translated(box->mapTo(fx.form.get(), QPoint(0, 0)));
        };
        const auto grab = [&] { return fx.form->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const auto fill = [&](const QImage &shot) {
            const QRect r = indicator();
            return shot.pixel(r.left() + 2, r.top() + 2);
        };
        const QImage shot = grab();
        const QRect r = indicator();
        QVERIFY(r.width() >= 8 && shot.rect().contains(r));
        const QRgb ground = shot.pixel(r.left() - 3, r.center().y());
        const double tick = contrast::strongest(shot, r.adjusted(2, 2, -2, -2), fill(shot));
        const double edge = contrast::ratio(fill(shot), ground);
        QVERIFY2(tick >= 4.5 && edge >= 3.0,
                 qPrintable(QStringLiteral("tick %1:1 on its fill, the fill %2:1 on the row")
                                .arg(tick, 0, 'f', 2).arg(edge, 0, 'f', 2)));
        box->setEnabled(false);
        const QImage disabled = grab();
        QVERIFY(contrast::ratio(fill(disabled), ground) < edge);
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
