// The window at another scale: the factor a small screen gets, refusals, positions and fonts in
// proportion, artwork redrawn; and on a touch panel, keys, spinners and the strip by finger.
#include "support/formfixture.h"

#include "options/commandline.h"
#include "look/artbehind.h"
#include "look/fonts.h"
#include "look/scaler.h"
#ifdef HANDPAD_WEB_FACE
#include "app/webwiring.h"
#include "web/webhandpad.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QPointingDevice>
#include <QScreen>
#include <QTextEdit>

#include <cmath>
#include <memory>

using namespace hp;
using namespace testframes;

namespace {

// The size at 100 %, 763 x 593, from which the expected sizes below are worked out. At 200 % it is
// 1526 x 1186.
const QSize Window(MyForm::Width, MyForm::Height);

// Controls across the window, nested at several depths.
const char *const Placed[] = {"panel1", "button5", "btnInit", "pnlTxtBox", "richTxtRx",
                              "btnSelect2", "btnUp", "btnRight", "pictureBox1", "panel23",
                              "textBox9", "button35"};

// Takes in the offsets of all parents in between, so controls at different depths compare
// directly. The widget must be a descendant of form.
QRect onWindow(const QWidget *form, const QWidget *w)
{
    return {w->mapTo(form, QPoint(0, 0)), w->size()};
}

// Allows for rounding to whole pixels in either direction. For an expected 74.25, both 74 and 75
// pass and 73 does not.
bool within(int actual, double expected)
{
    return std::abs(actual - expected) <= 1.0;
}

} // namespace

// The first tests check the arithmetic and the command line without a window. The others each make
// their own through the fixture, measure it at 100 %, change the scale and compare with the
// measured values times the factor. The touch tests at 100 % send finger events to the window as a
// whole.
class TestScale : public QObject
{
    Q_OBJECT

private slots:
    // The factor is a whole percentage whose rounded size fits. For 440 free rows, 0.74 gives 439
    // and 0.75 gives 445, so 0.74 it is. For 480 rows, 0.81 gives 480.33, rounded to 480, and
    // still fits, although 480 / 593 is a little less than 0.81.
    void fitFactor_data()
    {
        QTest::addColumn<QSize>("free");
        QTest::addColumn<double>("factor");
        QTest::newRow("800 x 480 panel, 40-pixel task bar") << QSize(800, 440) << 0.74;
        QTest::newRow("800 x 480 panel, no task bar") << QSize(800, 480) << 0.81;
        QTest::newRow("1024 x 600 netbook, 32-pixel bar") << QSize(1024, 568) << 0.95;
        QTest::newRow("exactly the window") << Window << 1.0;
        QTest::newRow("a pixel narrower") << QSize(762, 593) << 0.99;
        QTest::newRow("large screen: never enlarged") << QSize(1920, 1040) << 1.0;
        QTest::newRow("tiny screen: the least there is") << QSize(320, 240) << Scaler::MinFit;
    }

    void fitFactor()
    {
        QFETCH(QSize, free);
        QFETCH(double, factor);
        QCOMPARE(Scaler::fitFactor(Window, free), factor);
        // At the lower limit the window may be larger than the free space, so fitting is checked
        // only above it.
        if (factor > Scaler::MinFit) {
            QVERIFY(Scaler::fits(Window, factor, free));
            // One percent more must not fit, which shows the factor is the largest possible. The
            // exception is 1.0, where a large screen has room left but the window is not enlarged
            // by itself.
            QVERIFY(!Scaler::fits(Window, factor + 0.01, free) || factor == 1.0);
        }
    }

    // For 1024 x 768 the height decides: 593 * 1.29 is 765 rounded and fits, 593 * 1.30 is 771 and
    // does not, hence 129 % in the message.
    void refusal_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("free");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("fits") << 1.5 << QSize(1920, 1040) << "";
        QTest::newRow("largest that fits") << 1.29 << QSize(1024, 768) << "";
        QTest::newRow("too large for the screen") << 2.0 << QSize(1024, 768)
            << "At 200 % the window would be 1526 x 1186 pixels, larger than the 1024 x 768 "
               "pixels free on this screen. The largest size that fits is 129 %.";
        // No size is suggested, as even the smallest one on offer is 5 rows too high. The
        // automatic fit may go lower, to 0.74 on this same screen, but a size that is chosen may
        // not.
        QTest::newRow("nothing from 75 % fits") << 0.75 << QSize(800, 440)
            << "At 75 % the window would be 572 x 445 pixels, larger than the 800 x 440 pixels "
               "free on this screen.";
        // Both rows outside the range have a screen with room enough for the window, so the
        // refusal can only come from the range.
        QTest::newRow("below the range") << 0.5 << QSize(1920, 1040)
            << "The window size must be from 75 % to 200 %; 50 % cannot be used.";
        QTest::newRow("above the range") << 2.5 << QSize(4000, 3000)
            << "The window size must be from 75 % to 200 %; 250 % cannot be used.";
    }

    void refusal()
    {
        QFETCH(double, factor);
        QFETCH(QSize, free);
        QFETCH(QString, message);
        // The full wording is compared here, so the tests further down can take Scaler::refusal()
        // as their expected text.
        QCOMPARE(Scaler::refusal(factor, Window, free), message);
    }

    void badScaleOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("no number") << "big";
        QTest::newRow("below 75 %") << "0.5";
        QTest::newRow("above 200 %") << "250%";
        QTest::newRow("empty") << "";
    }

    void badScaleOnTheCommandLine()
    {
        QFETCH(QString, value);
        const CommandLine c = parseCommandLine({"handpad", "--scale", value});
        // A bad value ends the program with code 2 instead of falling back to a default, and the
        // scale stays unset. The message has to name the option, so the user can tell which one
        // was wrong.
        QCOMPARE(c.outcome, CommandLine::Exit);
        QCOMPARE(c.exitCode, 2);
        QVERIFY2(c.errorOutput.contains("--scale"), qPrintable(c.errorOutput));
        QVERIFY(!c.options.scale);
    }

    void windowInProportion_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("75 %") << 0.75;
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }

    void windowInProportion()
    {
        QFETCH(double, factor);
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        fx.click("button4"); // the setup view's controls are built when it first opens
        fx.click("button5");
        f->connection().receiveBytes(entry('8')); // the date panel, with fields and spinners nested deep
        // Measured before the scale changes and in window coordinates, as the expected values are
        // these times the factor.
        QMap<QString, QRect> base;
        for (const char *name : Placed)
            base[name] = onWindow(f, fx.child<QWidget>(name));
        // Pixmaps share their data and copy on change, so this one keeps the old artwork when the
        // label gets a new one.
        const QPixmap logo = fx.child<QLabel>("panel21")->pixmap();
        const QString barSheet = fx.child<QWidget>("btnSelect2")->styleSheet();

        // Sets the factor without asking whether it fits the screen. 2.0 is applied here, though
        // choiceThatDoesNotFitRefused() needs a screen too small for it.
        f->applyScale(factor);
        QCOMPARE(f->scale(), factor);
        QVERIFY(within(f->width(), Window.width() * factor));
        QVERIFY(within(f->height(), Window.height() * factor));
        for (const char *name : Placed) {
            // One pixel is the limit for the place in the window, not within the parent. If each
            // level rounded its own offset without regard to the others, the errors could add up
            // in deeply nested controls.
            const QRect now = onWindow(f, fx.child<QWidget>(name));
            const QRect was = base[name];
            QVERIFY2(within(now.x(), was.x() * factor) && within(now.y(), was.y() * factor)
                         && within(now.width(), was.width() * factor)
                         && within(now.height(), was.height() * factor),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 from %6,%7 %8x%9")
                                    .arg(name).arg(now.x()).arg(now.y()).arg(now.width())
                                    .arg(now.height()).arg(was.x()).arg(was.y()).arg(was.width())
                                    .arg(was.height())));
        }
        // Fonts::display() stays at its 100 % size, so it serves as the base. Point sizes are
        // fractional and need no pixel tolerance.
        QCOMPARE(fx.child<QTextEdit>("richTxtRx")->font().pointSizeF(),
                 Fonts::display().pointSizeF() * factor);
        // The artwork drawn again at its new size, not stretched.
        const QPixmap newLogo = fx.child<QLabel>("panel21")->pixmap();
        QVERIFY(within(newLogo.width(), logo.width() * factor));
        // 99 is the picture's width at 100 %, so about 74 and 198 are expected at the other two
        // factors.
        QVERIFY(within(fx.child<QLabel>("pictureBox1")->pixmap().width(), 99 * factor));
        // The soft key's bar is drawn from its picture at the key's size, not from a sheet.
        auto *key = fx.child<QWidget>("btnSelect2");
        const QString sheet = key->styleSheet();
        if (factor == 1.0)
            QCOMPARE(sheet, barSheet);
        QVERIFY2(!sheet.contains(QLatin1String("url(")), qPrintable(sheet));
        // The bar comes from a child widget of the key, so it is looked for there and identified
        // by the name of its artwork.
        const auto *bar = key->findChild<ArtBehind *>();
        QVERIFY(bar);
        QCOMPARE(bar->art(), QStringLiteral("bar"));
    }

    // Guards against scaling from the current geometry instead of the original one. A gap of 2
    // pixels would be 1.5 at 75 %, rounded to 2, and then 2.67 on the way back, rounded to 3; the
    // final picture would differ from the first.
    void backToHundredIsTheStart()
    {
        // The location panel has text fields, and a blinking cursor could make the two pictures
        // differ.
        QApplication::setCursorFlashTime(0);
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        f->connection().receiveBytes(menu({"Telescope Align", "Object Catalogue", "Utilities", "Setup"}, 1));
        f->connection().receiveBytes(entry('7'));
        const QImage start = f->grab().toImage();
        f->applyScale(2.0);
        f->applyScale(0.75);
        f->applyScale(1.0);
        QCOMPARE(f->size(), Window);
        QCOMPARE(f->grab().toImage(), start);
    }

    // Every setup row in the window's face and at the window's scale, the web handpad's too,
    // although it is put there after a remembered scale was applied.
    void setupRowsFollowTheScale_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("75 %") << 0.75;
        QTest::newRow("150 %") << 1.5;
    }
    void setupRowsFollowTheScale()
    {
        QFETCH(double, factor);
        FormFixture fx;
        QVERIFY(fx.start(false));
        // Applied before the setup view is opened, so rows that are built later have to pick up
        // the scale as well.
        fx.form->applyScale(factor);
        QStringList rows{"reconnectBox", "traceFileEdit", "nightVision", "windowScale"};
#ifdef HANDPAD_WEB_FACE
        WebHandpad web;
        // Attached after the scale was set, which is the order that could leave its row at the old
        // size.
        attachWebHandpad(*fx.form, web, Options{});
        rows << "chkServe" << "txtServeAddress";
#endif
        fx.click("button4");
        for (const QString &name : rows) {
            const QFont font = fx.form->findChild<QWidget *>(name)->font();
            // The rows use 9 points at 100 %, so 6.75 and 13.5 are expected here.
            QCOMPARE(font.family(), QString::fromLatin1(Fonts::SansFamily));
            QVERIFY2(std::abs(font.pointSizeF() - 9 * factor) < 0.01,
                     qPrintable(QStringLiteral("%1: %2 pt").arg(name).arg(font.pointSizeF())));
        }
#ifdef HANDPAD_WEB_FACE
        // Back to 100 %: the added row as it was built.
        fx.form->applyScale(1.0);
        QCOMPARE(fx.child<QWidget>("chkServe")->font().pointSizeF(), 9.0);
#endif
    }

    void choiceThatDoesNotFitRefused()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        fx.click("button4");
        auto *choice = fx.child<QComboBox>("windowScale");
        const QSize free = f->screen()->availableGeometry().size();
        // The entries carry their factor as item data, so they are found by number and not by
        // their text.
        const int tooLarge = choice->findData(2.0);
        // A condition of the test: the screen it runs on must have less than 1526 x 1186 pixels
        // free, otherwise there would be nothing to refuse.
        QVERIFY(!Scaler::fits(Window, 2.0, free));
        // Qt sends activated() only for a choice made by the user, not for one made in code, so
        // the test emits it itself.
        emit choice->activated(tooLarge); // as the user picks it
        QCOMPARE(fx.messages, QStringList{Scaler::refusal(2.0, Window, free)});
        QVERIFY(fx.messages.constFirst().contains("At 200 %"));
        QCOMPARE(f->scale(), 1.0);
        QCOMPARE(f->size(), Window);
        QCOMPARE(choice->currentText(), QStringLiteral("100 %"));

        emit choice->activated(choice->findData(0.75));
        // Still the one message from before: a size that fits is accepted without a word.
        QCOMPARE(fx.messages.size(), 1);
        QCOMPARE(f->scale(), 0.75);
        // 763 x 593 at 0.75 is 572.25 x 444.75, rounded.
        QCOMPARE(f->size(), QSize(572, 445));

        Options o;
        o.scale = 2.0;
        QString error;
        // The same refusal through the command line options comes back as a return value and error
        // text, and the window keeps the 75 % it had.
        QVERIFY(!f->applyLookOptions(o, &error));
        QCOMPARE(error, Scaler::refusal(2.0, Window, free));
        QCOMPARE(f->scale(), 0.75);
    }

    // A touch panel: Qt turns an untouched finger into mouse events, which every key takes.
    void fingerTaps_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field"); // empty: a key, which writes a frame
        QTest::addColumn<QString>("text");
        QTest::newRow("up key") << menu({"A", "B", "C", "D"}, 1) << "btnUp" << "" << "";
        QTest::newRow("right key") << menu({"A", "B", "C", "D"}, 1) << "btnRight" << "" << "";
        QTest::newRow("soft key") << menu({"A", "B", "C", "D"}, 1) << "btnSelect3" << "" << "";
        QTest::newRow("year spinner up") << entry('8') << "button35" << "textBox9" << "2020";
        QTest::newRow("catalogue spinner down") << entry('4') << "button72" << "textBox27" << "0000";
    }

    // A key is judged by the frame it writes, a spinner by the text in its field, so each row
    // fills in either no field or the field with its expected text.
    void fingerTaps()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(QString, text);
        FormFixture fx;
        QVERIFY(fx.start());
        QVERIFY(fx.screen(screen));
        fx.written(1, 200); // nothing is expected yet; clears anything pending
        // The test owns the device it makes.
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QWidget *target = fx.child<QWidget>(control.toLatin1().constData());
        // The touch goes to the window at the middle of the control, not to the control directly,
        // so Qt has to find the widget under the finger as it would on a panel.
        const QPoint at = target->mapTo(fx.form.get(), target->rect().center());
        // The helper sends its event when the temporary is destroyed at the end of the statement,
        // so press and release have to be separate statements to arrive as two events.
        QTest::touchEvent(fx.form.get(), finger.get()).press(0, at);
        QTest::touchEvent(fx.form.get(), finger.get()).release(0, at);
        if (field.isEmpty())
            QVERIFY(!fx.written().isEmpty());
        else
            QTRY_COMPARE(fx.child<QLineEdit>(field.toLatin1().constData())->text(), text);
        QVERIFY(fx.messages.isEmpty());
    }

    void fingerDragsTheStrip()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        // The test owns the device it makes.
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        const QPoint before = fx.form->pos();
        const QPoint grab(650, 30); // bare strip, right of the view buttons
        // The finger's place on the screen, given in the window's coordinates of the moment.
        const auto at = [&](QPoint onScreen) { return onScreen - (fx.form->pos() - before); };
        QTest::touchEvent(fx.form.get(), finger.get()).press(0, at(grab));
        QTest::touchEvent(fx.form.get(), finger.get()).move(0, at(grab + QPoint(20, 10)));
        QTest::touchEvent(fx.form.get(), finger.get()).move(0, at(grab + QPoint(40, 25)));
        // Lifted where the last move ended, so the release must not move the window any further.
        QTest::touchEvent(fx.form.get(), finger.get()).release(0, at(grab + QPoint(40, 25)));
        // Retried for a while, since a window's new position may take effect only after the events
        // are handled.
        QTRY_COMPARE(fx.form->pos(), before + QPoint(40, 25));
    }

    // The parts Qt's style draws at its own size follow the scale too: a checkbox's mark, a
    // drop-down's arrow, the slider's handle, and a message box's words and button.
    void drawnPartsFollowTheScale()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        auto *check = fx.child<QCheckBox>("reconnectBox");
        auto *combo = fx.child<QComboBox>("windowScale");
        auto *slider = fx.child<QSlider>("brightness");
        // Asks the style where it would draw each part, using options filled in as the widgets
        // would. Called once before and once after the change of scale.
        const auto parts = [&] {
            QStyleOptionButton b;
            b.initFrom(check);
            QStyleOptionComboBox c;
            c.initFrom(combo);
            c.editable = combo->isEditable();
            QStyleOptionSlider s;
            s.initFrom(slider);
            // initFrom() copies only what all widgets have, such as state, rectangle, font and
            // palette. Orientation, range and position have to be added, because the handle's
            // rectangle depends on them.
            s.orientation = slider->orientation();
            s.state |= QStyle::State_Horizontal;
            s.minimum = slider->minimum();
            s.maximum = slider->maximum();
            s.sliderPosition = s.sliderValue = slider->value();
            // The order must match names[] below, which labels the failures by index.
            return QList<QSize>{
                check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &b, check).size(),
                combo->style()->subControlRect(QStyle::CC_ComboBox, &c, QStyle::SC_ComboBoxArrow, combo).size(),
                slider->style()->subControlRect(QStyle::CC_Slider, &s, QStyle::SC_SliderHandle, slider).size()};
        };
        // The box's font and its button's height, read while it shows, then closed.
        const auto messageBox = [&] {
            QPair<double, int> seen{0, 0};
            // Set up before the box is shown, because showMessageBox() does not return until the
            // box is closed. The timer fires in the box's own event loop, reads the values and
            // closes it.
            QTimer::singleShot(0, [&] {
                QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000);
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    seen = {box->font().pointSizeF(), box->button(QMessageBox::Ok)->height()};
                    box->accept();
                }
            });
            fx.form->showMessageBox(QStringLiteral("Please Select the port first."));
            return seen;
        };
        const QList<QSize> base = parts();
        const auto baseBox = messageBox();
        // The values stay 0 if no message box was seen, which would make the later comparisons
        // meaningless.
        QVERIFY(baseBox.second > 0);
        const int comboHeight = combo->height();

        fx.form->applyScale(2.0);
        // The rows' layout places the drop-down at its new size once it runs.
        QVERIFY(QTest::qWaitFor([&] { return combo->height() >= 1.8 * comboHeight; }, 3000));
        const QList<QSize> now = parts();
        const char *names[] = {"checkbox mark", "drop-down arrow", "slider handle"};
        // Each part must grow to between 1.8 times and twice its size plus 2 pixels. A mark of 13
        // pixels, for example, would have to be 24 to 28 pixels, which leaves room for rounding
        // but not for a part left at its old size.
        for (int i = 0; i < base.size(); ++i)
            QVERIFY2(now[i].width() >= 1.8 * base[i].width() && now[i].height() >= 1.8 * base[i].height()
                         && now[i].width() <= 2 * base[i].width() + 2
                         && now[i].height() <= 2 * base[i].height() + 2,
                     qPrintable(QStringLiteral("%1: %2x%3 at 100 %, %4x%5 at 200 %").arg(names[i])
                                    .arg(base[i].width()).arg(base[i].height())
                                    .arg(now[i].width()).arg(now[i].height())));
        // Opened anew after the change, so it shows that a box takes on the scale in force when it
        // appears. The font must double exactly; the button's height has the looser limit of 1.5
        // times.
        const auto box = messageBox();
        QCOMPARE(box.first, 2 * baseBox.first);
        QVERIFY2(box.second >= 1.5 * baseBox.second,
                 qPrintable(QStringLiteral("its button %1 px high at 100 %, %2 px at 200 %")
                                .arg(baseBox.second).arg(box.second)));
    }
};

// Creates the QApplication and runs the private slots. The .moc file is included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestScale)
#include "tst_scale.moc"
