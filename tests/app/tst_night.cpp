// Night vision: every view, panel and box of the window red on black, dimmable, red cursors;
// switched by the setup row, Ctrl+N and --night; the day look back exactly; remembered.
#include "support/formfixture.h"
#include "support/scopedhome.h"

#include "options/commandline.h"
#include "app/lookoptions.h"
#include "look/nighteffect.h"
#include "options/settings.h"
#include "look/theme.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFile>
#include <QListWidget>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <functional>

using namespace hp;
using namespace testframes;

namespace {

// The limit behind each colour check below: colouredPixels() counts a pixel once its green or blue
// reaches 9, so 8 still passes. The expected values in nightPixel_data() have 0 for both.
constexpr int MostGreenOrBlue = 8;

// Pixels whose green or blue is above what night vision allows.
int colouredPixels(const QImage &image)
{
    // pixel() returns a premultiplied image's values as they are stored, so a translucent pixel
    // would read darker than its colour. Converting to plain ARGB32 first makes the limit apply to
    // the colour itself.
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            if (qGreen(p) > MostGreenOrBlue || qBlue(p) > MostGreenOrBlue)
                ++count;
        }
    return count;
}

// The highest red value inside area, 0 for an empty area. The area must lie within the image and
// is counted in image pixels; callers pass widget coordinates, which match those at a device pixel
// ratio of 1. The image is read as stored, without the conversion colouredPixels() makes.
int mostRed(const QImage &image, const QRect &area)
{
    int most = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
    // here, unlike the loops that run to height() and width().
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = qMax(most, qRed(image.pixel(x, y)));
    return most;
}

// Grabs a window that open() brings up and find() finds, then closes it. open() may block
// (a modal box) or return at once (a drop-down, a tooltip).
QImage grabWindow(const std::function<void()> &open, const std::function<QWidget *()> &find)
{
    QImage shot;
    int seen = 0;
    // Declared after shot and seen, which its handler uses by reference, so it is destroyed before
    // them and cannot fire on variables that are gone.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = find();
        // The order of the conditions matters: rounds in which the window is missing or hidden do
        // not raise seen, so the picture is taken in the third round that finds it visible.
        if (!w || !w->isVisible() || ++seen < 3) // a few rounds, so it is laid out and drawn
            return;
        shot = w->grab().toImage();
        poll.stop();
        // A modal dialog runs its own event loop inside open(), and done() ends that loop so that
        // open() can return. Popups and tooltips have no such loop and are just closed.
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->done(QDialog::Rejected);
        else
            w->close();
    });
    // Started before open(), because a modal box keeps open() from returning and the timer has to
    // fire within the box's own event loop.
    poll.start();
    open();
    // After a blocking open() the picture is already there and this returns at once. The five
    // seconds start only when open() has returned, so find() must recognise a modal window for it
    // to be closed. On a timeout the caller gets a null image, which the tests check for.
    if (!QTest::qWaitFor([&] { return !shot.isNull(); }, 5000))
        qWarning("no window to grab came up");
    return shot;
}

// The share of pixels brighter than half: a night box is dark with bright text, not a red plate.
double brightShare(const QImage &image)
{
    const QImage im = image.convertToFormat(QImage::Format_ARGB32);
    qint64 bright = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            bright += qGray(im.pixel(x, y)) > 128 ? 1 : 0;
    return double(bright) / (qint64(im.width()) * im.height());
}

// Qt gives no access to the tooltip's widget, so it is picked out of the top-level widgets by
// window type. Null means none is showing yet, which grabWindow() takes as a reason to try again
// in the next round.
QWidget *shownToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            return w;
    return nullptr;
}

QByteArray mainMenu()
{
    return menu({"Telescope Align", "Object Catalogue", "Utilities", "Setup Mount"}, 1);
}

} // namespace

// Each test that needs a window makes its own, so none inherits night mode or brightness from
// another. The shared temporary folder holds the object list and the settings file. The picture
// tests go the same way: grab by day, switch to night and check the colours, switch back and
// compare with the first picture pixel by pixel.
class TestNight : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the same twenty lines on each call, replacing the old file, and returns the path even
    // if the file could not be opened. Twenty long entries are meant to overflow the list, as the
    // test row that uses it wants scroll bars in the picture.
    QString objectFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("objects.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            // One arg() fills both %1 marks, so the first line reads M1,Object 1 of a long
            // list,053432,N220052.
            for (int i = 1; i <= 20; ++i)
                file.write(QStringLiteral("M%1,Object %1 of a long list,053432,N220052\r\n")
                               .arg(i).toLatin1());
        }
        return path;
    }

    // Brings the window into a view; the window is what is grabbed.
    void show(FormFixture &fx, const QString &view)
    {
        MyForm &f = *fx.form;
        if (view == "setup") {
            fx.click("button4");
            // A fixed text typed into the editable box, so the picture has writing in the field
            // that does not depend on the machine's ports.
            fx.child<QComboBox>("portBox")->setEditText(QStringLiteral("/dev/ttyUSB0"));
        } else if (view == "about") {
            fx.click("button3");
        } else if (view == "handpad") {
            // The frames are handed straight to the connection as received bytes, so the view
            // fills without a device.
            f.connection().receiveBytes(mainMenu());
            f.connection().receiveBytes(status("RA 05h34m32s", "DEC +22 00 52", "Tracking", 2, 1, 0, 1, 1));
        } else if (view == "object list") {
            f.connection().receiveBytes(entry('3'));
            // Must be replaced before the click: the button then gets the test's file at once,
            // where the window's own function would open a modal file dialog and hold up the test.
            f.chooseUserObjectFile = [this] { return objectFile(); };
            fx.click("btnUserObject");
            // Selects the third entry, so that the highlighted row is part of the picture too.
            fx.child<QListWidget>("listBox1")->setCurrentRow(2);
        } else {
            // Any other view is named by the character that entry() takes, such as "7" or "8". The
            // name must not be empty, because its first character is read unchecked.
            f.connection().receiveBytes(entry(view.toLatin1().at(0)));
            if (view == "7") { // the name field with typed text, its cursor and a selection
                QLineEdit *name = fx.child<QLineEdit>("textBox8");
                name->setText(QStringLiteral("Greenwich"));
                // Four characters from index 2, which selects "eenw" in "Greenwich" and leaves
                // unselected letters on both sides.
                name->setSelection(2, 4);
            }
        }
    }

private slots:
    // QtTest runs this once before the tests, and a failed check here keeps them from running
    // without a folder to write to.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QApplication::setCursorFlashTime(0); // a blinking text cursor would make grabs differ
    }

    // The expected reds agree with the usual luminance weights 0.299, 0.587 and 0.114, rounded.
    // For the accent green, 121 * 0.299 + 151 * 0.587 + 63 * 0.114 is 131.998, giving 132; pure
    // blue gives 255 * 0.114 = 29.07, so 29. Brightness then scales the result: white at 40 % is
    // 102. Alpha stays as it was.
    void nightPixel_data()
    {
        QTest::addColumn<QRgb>("day");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QRgb>("night");
        QTest::newRow("white") << qRgb(255, 255, 255) << 100 << qRgb(255, 0, 0);
        QTest::newRow("black") << qRgb(0, 0, 0) << 100 << qRgb(0, 0, 0);
        QTest::newRow("info yellow") << qRgb(255, 255, 225) << 100 << qRgb(252, 0, 0);
        QTest::newRow("accent green") << qRgb(121, 151, 63) << 100 << qRgb(132, 0, 0);
        QTest::newRow("pure blue stays dark") << qRgb(0, 0, 255) << 100 << qRgb(29, 0, 0);
        QTest::newRow("white dimmed to 40 %") << qRgb(255, 255, 255) << 40 << qRgb(102, 0, 0);
        QTest::newRow("half transparent grey") << qRgba(100, 100, 100, 128) << 100 << qRgba(100, 0, 0, 128);
    }

    // Checks the function for one pixel and the one for a whole image against the same value, so
    // the two cannot drift apart.
    void nightPixel()
    {
        QFETCH(QRgb, day);
        QFETCH(int, brightness);
        QFETCH(QRgb, night);
        QCOMPARE(Theme::nightPixel(day, brightness), night);
        QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
        // fill() with a number stores it unconverted, so the half transparent row is a
        // premultiplied pixel already. That is valid because its channels, 100, do not exceed its
        // alpha, 128.
        image.fill(day);
        Theme::recolour(image, brightness);
        QCOMPARE(image.pixel(1, 0), night); // premultiplied, as stored
    }

    void everyViewRedOnBlack_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("handpad view with menu and status") << "handpad";
        QTest::newRow("setup view") << "setup";
        QTest::newRow("about view") << "about";
        QTest::newRow("coordinates panel") << "3";
        QTest::newRow("catalogue panel 1-9999") << "4";
        QTest::newRow("location panel, name selected") << "7";
        QTest::newRow("date and time panel") << "8";
        QTest::newRow("catalogue panel 1-110") << "9";
        QTest::newRow("object list with scroll bars") << "object list";
    }

    void everyViewRedOnBlack()
    {
        QFETCH(QString, view);
        FormFixture fx;
        QVERIFY(fx.start(false));
        show(fx, view);
        const QImage day = fx.form->grab().toImage();
        QVERIFY(colouredPixels(day) > 1000); // the check can see colour
        fx.form->setNight(true);
        const QImage night = fx.form->grab().toImage();
        QCOMPARE(night.size(), day.size());
        // Means something only together with the day check above: the same view had over 1000 such
        // pixels before the switch and must have none after it.
        QCOMPARE(colouredPixels(night), 0);
        QVERIFY(mostRed(night, night.rect()) >= 240); // bright stays bright
        // Back to day: every pixel as it was.
        fx.form->setNight(false);
        // Compares the pictures exactly, so nothing in the window may change by itself between the
        // two grabs. That is why initTestCase() stops the text cursor from blinking.
        QCOMPARE(fx.form->grab().toImage(), day);
        QVERIFY(fx.messages.isEmpty());
    }

    void displayTextStandsOut()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        show(fx, "handpad");
        fx.form->setNight(true);
        const QImage night = fx.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        auto *display = fx.child<QTextEdit>("richTxtRx");
        // The display is nested in other widgets, so its position is mapped to the window, whose
        // top left corner is the origin of the grabbed picture.
        const QRect area(display->mapTo(fx.form.get(), QPoint(0, 0)), display->size());
        // The last line is empty: its background against the letters of the first.
        const QRect blank(area.left() + 4, area.bottom() - 10, area.width() - 8, 6);
        // The text value is the brightest pixel of the whole display. The blank strip is six rows
        // high, ending five rows above the last one, and stays 4 pixels clear of each side, so a
        // frame around the display is not measured as background.
        const int text = mostRed(night, area);
        const int background = mostRed(night, blank);
        QVERIFY2(text >= 240 && background <= 60,
                 qPrintable(QStringLiteral("text %1, background %2").arg(text).arg(background)));
        // Dimmed: the whole picture, text included, at most the brightness.
        fx.form->setBrightness(30);
        const QImage dim = fx.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(colouredPixels(dim), 0);
        // Integer arithmetic: 7650 / 100 gives 76. Being an exact comparison, it needs some pixel
        // to be at full white before dimming and none to be brighter than the limit afterwards.
        QCOMPARE(mostRed(dim, dim.rect()), 255 * 30 / 100);
        // Dimming must scale text and background together; cutting both off at the limit could
        // make them equal and the text unreadable.
        QVERIFY(mostRed(dim, blank) < mostRed(dim, area));
    }

    // These are windows of their own. A graphics effect set on the main window reaches its child
    // widgets but not other top-level windows, so each kind has to be checked separately.
    void otherWindowsRedOnBlack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("message box") << "message box";
        QTest::newRow("port drop-down") << "drop-down";
        QTest::newRow("tooltip") << "tooltip";
        QTest::newRow("field context menu") << "context menu";
        QTest::newRow("user-object file dialog") << "file dialog";
    }

    // Each row supplies two functions, open to bring the window up and find to recognise it.
    // grabWindow() then runs them three times: by day, by night and by day again, so open must be
    // repeatable and give the same content each time.
    void otherWindowsRedOnBlack()
    {
        QFETCH(QString, window);
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        std::function<void()> open;
        // Fits windows that are modal. The drop-down, the tooltip and the context menu are not, so
        // those rows set a find of their own.
        std::function<QWidget *()> find = [] { return QApplication::activeModalWidget(); };
        // Declared out here because open and find use them until the last picture. scopedHome
        // comes after home, so it goes before the folder is removed.
        QTemporaryDir home;
        std::unique_ptr<ScopedHome> scopedHome;
        QString shownFolder;
        if (window == "message box") {
            open = [f] { f->showMessageBox(QStringLiteral("Please Select the port first.")); };
        } else if (window == "drop-down") {
            fx.click("button4");
            auto *box = fx.child<QComboBox>("portBox");
            open = [box] { box->showPopup(); };
            // The view's window is returned whether or not the list is open; grabWindow() tells
            // the two apart by its visibility check.
            find = [box] { return box->view()->window(); };
        } else if (window == "tooltip") {
            // The click has to come first: the setup view's controls are looked up only once that
            // view is open, and the tooltip needs its slider on the screen.
            fx.click("button4");
            QWidget *slider = fx.child<QWidget>("brightness");
            open = [slider] {
                QToolTip::showText(slider->mapToGlobal(QPoint(4, 4)), slider->toolTip(), slider);
            };
            find = shownToolTip;
        } else if (window == "context menu") {
            f->connection().receiveBytes(entry('7'));
            QLineEdit *name = fx.child<QLineEdit>("textBox8");
            open = [name] {
                // setText() also clears the undo history, which keeps Undo and Redo disabled in
                // all three pictures.
                name->setText(QStringLiteral("Kew")); // the same entries enabled each time
                name->deselect();
                // Built by hand with both positions: the first is within the field, the second is
                // the place on the screen where the menu opens.
                QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(name, &e);
            };
            find = [] { return QApplication::activePopupWidget(); };
        } else {
            // A folder the test made, with files of its own, so that nothing else can change
            // what the dialog lists between the pictures.
            QVERIFY(home.isValid());
            const QDir documents(home.filePath(QStringLiteral("Documents")));
            QVERIFY(documents.mkpath(QStringLiteral(".")));
            for (const char *name : {"messier.csv", "doubles.csv"}) {
                QFile file(documents.filePath(QLatin1String(name)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("M31,Andromeda,00:42:44,+41:16:09\n");
            }
            // Must be in place before the dialog first opens. Being set also marks this row as the
            // file dialog when the pictures are compared at the end.
            scopedHome = std::make_unique<ScopedHome>(home.path());
            // The window's own function this time, which opens the real dialog; show() replaces
            // the same member to avoid it.
            open = [f] { f->chooseUserObjectFile(); };
            find = [&shownFolder] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (dialog)
                    shownFolder = dialog->directory().absolutePath();
                return dialog;
            };
        }

        const QImage day = grabWindow(open, find);
        QVERIFY(!day.isNull());
        QVERIFY(colouredPixels(day) > 0);
        // Switched while the window is closed, so the second picture shows it opened at night
        // rather than recoloured while it was showing.
        f->setNight(true);
        const QImage night = grabWindow(open, find);
        QVERIFY(!night.isNull());
        QCOMPARE(colouredPixels(night), 0);
        QVERIFY(mostRed(night, night.rect()) > 100); // text still shows
        QVERIFY2(brightShare(night) < 0.2, qPrintable(QString::number(brightShare(night))));
        QToolTip::hideText();
        f->setNight(false);
        const QImage dayAgain = grabWindow(open, find);
#ifdef Q_OS_UNIX
        QCOMPARE(dayAgain, day);
        // Equal pictures alone would not show which folder was listed; this confirms that it was
        // the one the test filled.
        if (scopedHome)
            QCOMPARE(shownFolder, home.filePath(QStringLiteral("Documents")));
#else
        // Windows takes Documents from the user's profile, not from HOME: the dialog lists a
        // folder of the system's, filled in while it shows, so only the other windows must
        // come back the same.
        if (!scopedHome)
            QCOMPARE(dayAgain, day);
#endif
        QToolTip::hideText();
    }

    void cursorsRed()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        f->connection().receiveBytes(entry('7'));
        QWidget *name = fx.child<QWidget>("textBox8");
        QCOMPARE(name->cursor().shape(), Qt::IBeamCursor);
        QMap<QWidget *, Qt::CursorShape> day;
        // Remembers only widgets with a cursor of their own, since the others inherit their
        // parent's. The window() test leaves out children that are separate windows.
        for (QWidget *w : f->findChildren<QWidget *>())
            if (w->window() == f && w->testAttribute(Qt::WA_SetCursor))
                day[w] = w->cursor().shape();

        f->setNight(true);
        // A night cursor is a bitmap without green or blue. The lower limit on red is needed as
        // well, because a black or empty pixmap would pass the colour check.
        const auto redOnly = [](const QWidget *w) {
            const QCursor c = w->cursor();
            return c.shape() == Qt::BitmapCursor && colouredPixels(c.pixmap().toImage()) == 0
                   && mostRed(c.pixmap().toImage(), c.pixmap().rect()) > 200;
        };
        // The window is checked by name because findChildren() does not include the object it is
        // called on.
        QVERIFY(redOnly(f));
        QVERIFY(redOnly(name));
        for (QWidget *w : day.keys())
            QVERIFY2(redOnly(w), qPrintable(w->objectName()));
        // One set while it is night turns red at once.
        QWidget *exit = fx.child<QWidget>("lblExitApp");
        exit->setCursor(Qt::PointingHandCursor);
        QVERIFY(redOnly(exit));

        f->setNight(false);
        // The day shape to come back is the one set during the night, not the one remembered
        // before it, so the map is corrected before the comparison.
        day[exit] = Qt::PointingHandCursor;
        for (auto it = day.cbegin(); it != day.cend(); ++it)
            QCOMPARE(it.key()->cursor().shape(), it.value());
        QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    }

    void switchedEveryWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("setup switch") << "switch";
        QTest::newRow("Ctrl+N in a text field") << "keys";
        QTest::newRow("--night") << "option";
    }

    void switchedEveryWay()
    {
        QFETCH(QString, way);
        FormFixture fx;
        QVERIFY(fx.start(false));
        MyForm *f = fx.form.get();
        // setupOptions() hands out the rows without the setup view being opened, so the box can be
        // checked in the two ways that never go there.
        auto *box = fx.form->setupOptions()->findChild<QCheckBox *>(QStringLiteral("nightVision"));
        QLineEdit *name = nullptr;
        const auto switchIt = [&] {
            if (way == "switch") {
                // Clicked near the left edge, on the mark: a checkbox reacts only over its mark
                // and label, and the middle of a wide one can lie beyond both.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            } else if (way == "keys") {
                // Sent to the text field, not the window, so the shortcut has to work where the
                // key could otherwise be taken as typing.
                QTest::keyClick(name, Qt::Key_N, Qt::ControlModifier);
            } else {
                Options o;
                o.night = true;
                QString error;
                // A failed QVERIFY leaves only this lambda; the test itself goes on to the checks
                // after switchIt().
                QVERIFY(f->applyLookOptions(o, &error));
            }
        };
        if (way == "switch") {
            fx.click("button4");
        } else if (way == "keys") {
            f->connection().receiveBytes(entry('7'));
            name = fx.child<QLineEdit>("textBox8");
            QTest::keyClicks(name, QStringLiteral("Kew"));
            // Makes sure the field really has the focus, or the shortcut would be tried in an
            // easier case than the one meant.
            QCOMPARE(QApplication::focusWidget(), name);
        }
        QVERIFY(!f->night());
        switchIt();
        QVERIFY(f->night());
        QVERIFY(qobject_cast<NightEffect *>(f->graphicsEffect()));
        QVERIFY(box->isChecked());
        if (way == "option")
            return; // --night only turns it on
        switchIt();
        QVERIFY(!f->night());
        QVERIFY(!f->graphicsEffect());
        QVERIFY(!box->isChecked());
        if (name)
            QCOMPARE(name->text(), QStringLiteral("Kew")); // no N typed, nothing sent
    }

    // Three windows in a row share one settings object. The blocks destroy each window before the
    // next is made, so whatever the next one knows has come through the settings.
    void lookRememberedAcrossWindows()
    {
        Settings settings(m_dir.filePath(QStringLiteral("look.ini")));
        {
            MyForm first(&settings);
            QVERIFY(!first.night());
            QCOMPARE(first.brightness(), 100);
            QCOMPARE(first.scale(), 1.0); // fits the screen: nothing to pick
            // The factor a window gets from fitting the screen is not stored; the setting stays
            // empty until chooseScale() accepts a size.
            QVERIFY(!settings.scale());
            first.setNight(true);
            // Moved through the slider, so this also covers the path from the control to the
            // setting.
            first.setupOptions()->findChild<QSlider *>(QStringLiteral("brightness"))->setValue(40);
            QVERIFY(first.chooseScale(0.9));
        }
        {
            MyForm second(&settings);
            // Before it is ever shown: a night start draws nothing in day colours.
            QVERIFY(!second.isVisible());
            QVERIFY(second.night());
            QVERIFY(qobject_cast<NightEffect *>(second.graphicsEffect()));
            QCOMPARE(second.brightness(), 40);
            QCOMPARE(second.scale(), 0.9);
            // 763 x 593 at 0.9 is 686.7 x 533.7, rounded to whole pixels.
            QCOMPARE(second.size(), QSize(687, 534));
            // Builds the setup rows, which must exist before they can be found below, and must
            // start out with the remembered values.
            second.setupOptions();
            QVERIFY(second.findChild<QCheckBox *>(QStringLiteral("nightVision"))->isChecked());
            QCOMPARE(second.findChild<QSlider *>(QStringLiteral("brightness"))->value(), 40);
            QCOMPARE(second.findChild<QComboBox *>(QStringLiteral("windowScale"))->currentText(),
                     QStringLiteral("90 %"));
            second.setNight(false);
        }
        // Only night was switched off in the second window, so this one must start by day and
        // still have the brightness of 40.
        MyForm third(&settings);
        QVERIFY(!third.night());
        QVERIFY(!third.graphicsEffect());
        QCOMPARE(third.brightness(), 40);
    }

    // Red on black, a ticked box and an unticked one still look different: the ticked one is
    // filled, and brighter for it.
    void tickedAndUntickedApart()
    {
        FormFixture fx;
        QVERIFY(fx.start(false));
        fx.click("button4");
        fx.form->setNight(true);
        // Needs no click: setNight(true) ticks this box itself, while the trace box stays as it
        // started.
        auto *ticked = fx.child<QCheckBox>("nightVision");
        auto *unticked = fx.child<QCheckBox>("traceBox");
        QVERIFY(ticked->isChecked() && !unticked->isChecked());
        const QImage night = fx.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(colouredPixels(night), 0);
        const auto meanRed = [&](QCheckBox *box) {
            // The style computes the mark's rectangle from this option, in the checkbox's own
            // coordinates; the translation moves it to those of the grabbed window.
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect r = box->style()
                                ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                .translated(box->mapTo(fx.form.get(), QPoint(0, 0)));
            qint64 sum = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += qRed(night.pixel(x, y));
            return double(sum) / (qint64(r.width()) * r.height());
        };
        const double on = meanRed(ticked);
        const double off = meanRed(unticked);
        // The average over the whole mark must differ by 60 of 255, so a slightly brighter outline
        // is not enough.
        QVERIFY2(on - off >= 60, qPrintable(QStringLiteral("ticked %1, unticked %2").arg(on).arg(off)));
    }
};

QTEST_MAIN(TestNight)
#include "tst_night.moc"
