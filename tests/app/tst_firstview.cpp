// The window builds what its first view shows; the setup view's rows, its port list and the
// entry panels are built when first needed, and then look exactly as if built at the start.
#include "app/myform.h"
#include "core/connection.h"
#include "options/settings.h"
#ifdef HANDPAD_WEB_FACE
#include "web/webhandpad.h"
#include "app/webface.h"
#include "app/webwiring.h"
#endif
#include "options/commandline.h"
#include "support/freeport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace hp;

namespace {

// What a built entry panel shows: its geometry and each child's, the texts and which children
// are hidden.
QStringList picture(QFrame *panel)
{
    QStringList out{QStringLiteral("%1 %2,%3 %4x%5")
                        .arg(panel->objectName())
                        .arg(panel->x())
                        .arg(panel->y())
                        .arg(panel->width())
                        .arg(panel->height())};
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        QString text;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->text();
        else if (auto *button = qobject_cast<QPushButton *>(w))
            text = button->text();
        else if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                text += list->item(i)->text() + QLatin1Char('|');
        out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                   .arg(w->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), text);
    }
    return out;
}

// Where a control stands, its size, its face's size and whether it is hidden.
QString placed(const QWidget *w)
{
    return QStringLiteral("%1 %2,%3 %4x%5 %6pt %7")
        .arg(w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->font().pointSizeF())
        .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
}

} // namespace

class TestFirstView : public QObject
{
    Q_OBJECT

private slots:
    // Where there are no pseudo-terminals the simulated mount serves over TCP, as the program's.

    // Nothing of a hidden view is built or looked up until the user opens it.
    void hiddenViewsWaitUntilOpened()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("handpad.ini")));
        settings.setLastPort(QStringLiteral("/dev/ttyUSB7"));
        MyForm form(&settings);
        int lookups = 0;
        form.listPorts = [&] {
            ++lookups;
            return QList<PortEntry>{{"ttyUSB0", "FT232R USB UART", "FTDI", "A10K1", ""}};
        };
        for (const char *name : {"pnlR3", "panel23", "panel24", "panel44", "panel45",
                                 "reconnectBox", "nightVision", "chkServe", "lblAbout1",
                                 "linkLabel1", "lblAbout2", "portBox", "btnInit", "btnRefresh"})
            QVERIFY2(!form.findChild<QWidget *>(QLatin1String(name)), name);

        form.button4_Click();
        auto *box = form.findChild<QComboBox *>(QStringLiteral("portBox"));
        QCOMPARE(lookups, 1);
        QCOMPARE(box->itemText(0), QStringLiteral("ttyUSB0"));
        QCOMPARE(box->count(), 2);
        // The remembered port stays in the box, ready for "Initialize".
        QCOMPARE(box->currentText(), QStringLiteral("/dev/ttyUSB7"));
        QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("reconnectBox")));
        QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("nightVision")));

        // Looked up again only when asked.
        form.button5_Click();
        form.button4_Click();
        QCOMPARE(lookups, 1);
        form.btnRefresh_Click();
        QCOMPARE(lookups, 2);
        QCOMPARE(form.findChildren<QCheckBox *>(QStringLiteral("reconnectBox")).size(), 1);
    }

    // An entry panel built after the handpad's texts, its list and the window's scale changed
    // looks as one built at the start and changed with them.
    void panelBuiltLateLooksTheSame_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("objects");
        QTest::newRow("coordinates") << int(EntryPanel::Coordinates) << 1.0 << false;
        QTest::newRow("coordinates, list, 75 %") << int(EntryPanel::Coordinates) << 0.75 << true;
        QTest::newRow("location, 75 %") << int(EntryPanel::Location) << 0.75 << false;
        QTest::newRow("date and time") << int(EntryPanel::DateTime) << 1.0 << false;
        QTest::newRow("catalogue 3, 75 %") << int(EntryPanel::Catalogue3) << 0.75 << false;
        QTest::newRow("catalogue 4") << int(EntryPanel::Catalogue4) << 1.0 << false;
    }
    void panelBuiltLateLooksTheSame()
    {
        QFETCH(int, panel);
        QFETCH(double, scale);
        QFETCH(bool, objects);
        const auto p = EntryPanel(panel);
        const auto change = [&](MyForm &form) {
            form.applyScale(scale);
            Handpad &core = form.handpad();
            core.setFieldText(Field::RaHours, QStringLiteral("05"));
            core.setFieldText(Field::LocationName, QStringLiteral("Backyard"));
            core.setFieldText(Field::Day, QStringLiteral("14"));
            core.setFieldText(Field::Catalogue3, QStringLiteral("42"));
            core.setFieldText(Field::Catalogue4, QStringLiteral("4242"));
            if (objects)
                core.importUserObjectData("M42,Orion Nebula,053517,S052328\r\n");
        };
        MyForm early;
        QFrame *built = early.entryPanel(p);
        change(early);
        MyForm late;
        change(late);
        QVERIFY(!late.findChild<QFrame *>(built->objectName()));
        QCOMPARE(picture(late.entryPanel(p)), picture(built));
    }

    // The About texts, first built when the view opens, as if built at the start and scaled
    // since; built once.
    void aboutBuiltLateLooksTheSame()
    {
        const auto texts = [](MyForm &form) {
            QStringList out;
            for (const char *name : {"lblAbout1", "linkLabel1", "lblAbout2"}) {
                const QList<QLabel *> found = form.findChildren<QLabel *>(QLatin1String(name));
                if (found.size() != 1)
                    return QStringList{QStringLiteral("%1 built %2 times").arg(name).arg(found.size())};
                out << placed(found.first()) + QLatin1Char(' ') + found.first()->text();
            }
            return out;
        };
        MyForm early;
        early.button3_Click();
        early.applyScale(0.75);
        early.button5_Click();
        early.button3_Click();
        MyForm late;
        late.applyScale(0.75);
        late.button3_Click();
        late.button5_Click();
        late.button3_Click();
        QCOMPARE(texts(late), texts(early));
        QVERIFY2(texts(late).first().contains(QLatin1String(" shown ")), qPrintable(texts(late).first()));
        QVERIFY2(texts(late).first().contains(QLatin1String(" 6.1875pt ")), qPrintable(texts(late).first()));
    }

    // The port box and its buttons, first built when the setup view opens, show the port and
    // the caption of a connection made before, scaled as the window.
    void setupControlsBuiltLateShowTheirState()
    {
        const auto controls = [](MyForm &form) {
            QStringList out;
            for (const char *name : {"portBox", "btnInit", "btnRefresh"}) {
                const QWidget *w = form.findChild<QWidget *>(QLatin1String(name));
                if (!w)
                    return QStringList{QStringLiteral("%1 not built").arg(name)};
                out << placed(w);
            }
            out << form.findChild<QComboBox *>(QStringLiteral("portBox"))->currentText()
                << form.findChild<QPushButton *>(QStringLiteral("btnInit"))->text();
            return out;
        };
        const QString simulated = Connection::simulatedPortName();
        MyForm early;
        early.listPorts = [] { return QList<PortEntry>(); };
        early.button4_Click();
        early.applyScale(0.75);
        early.openAtStart(simulated);
        QTRY_VERIFY(early.connection().isOpen()); // over TCP where there are no pseudo-terminals
        early.button4_Click();

        MyForm late;
        late.listPorts = [] { return QList<PortEntry>(); };
        late.applyScale(0.75);
        late.openAtStart(simulated); // "Initialize" with the setup view never opened
        QTRY_VERIFY(late.connection().isOpen());
        QVERIFY(!late.findChild<QWidget *>(QStringLiteral("btnInit")));
        late.button4_Click();
        QCOMPARE(controls(late), controls(early));
        QCOMPARE(controls(late).last(), QStringLiteral("Close"));
        QCOMPARE(controls(late).at(3), simulated);
    }

    // The setup view's rows, first built when it opens, show what was switched before.
    void setupRowsShowWhatWasSwitched()
    {
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        MyForm form;
#ifdef HANDPAD_WEB_FACE
        WebHandpad web;
        attachWebHandpad(form, web, Options{});
#endif
        QVERIFY(form.connection().startTrace(trace));
        form.connection().setReconnect(false);
        form.setNight(true);
        form.setBrightness(40);
        form.applyScale(0.9);
#ifdef HANDPAD_WEB_FACE
        QString error;
        QVERIFY2(web.startAt(QStringLiteral("127.0.0.1:%1").arg(freePort()), &error), qPrintable(error));
#endif
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("linkOptions")));

        form.button4_Click();
        QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("traceBox"))->isChecked());
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("traceFileEdit"))->text(), QDir::toNativeSeparators(trace));
        QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("reconnectBox"))->isChecked());
        QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("nightVision"))->isChecked());
        QCOMPARE(form.findChild<QSlider *>(QStringLiteral("brightness"))->value(), 40);
        QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("windowScale"))->currentText(),
                 QStringLiteral("90 %"));
#ifdef HANDPAD_WEB_FACE
        QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("chkServe"))->isChecked());
        const QStringList rows{"linkOptions", "lookOptions", "webHandpadRow"};
#else
        const QStringList rows{"linkOptions", "lookOptions"};
#endif
        // In the order they always had: the line, the look, the web handpad.
        QStringList order;
        for (QObject *row : form.setupOptions()->children())
            if (row->isWidgetType())
                order << row->objectName();
        QCOMPARE(order, rows);
        // Scaled with the window.
        const QWidget *row = form.findChild<QWidget *>(QStringLiteral("linkOptions"));
        QCOMPARE(row->font().pointSizeF(), 9 * 0.9); // the rows' face at 90 %

        // The row now follows the connection as before.
        form.connection().stopTrace();
        QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("traceBox"))->isChecked());
#ifdef HANDPAD_WEB_FACE
        web.stop();
#endif
    }

#ifdef HANDPAD_WEB_FACE
    // The web handpad is made when first wanted: at once when it serves from the start (the
    // command line or the remembered switch), else when the setup view first opens.
    void webHandpadMadeWhenFirstWanted_data()
    {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("serving nothing") << false << false << false;
        QTest::newRow("--serve") << true << false << true;
        QTest::newRow("switch remembered on") << false << true << true;
    }

    void webHandpadMadeWhenFirstWanted()
    {
        QFETCH(bool, fromCommandLine);
        QFETCH(bool, remembered);
        QFETCH(bool, atOnce);
        Settings settings;
        const QString address = QStringLiteral("127.0.0.1:%1").arg(freePort());
        settings.setServe(remembered);
        settings.setServeAddress(remembered ? address : QString());
        settings.setWebCode(QString());
        Options options;
        if (fromCommandLine)
            options.serve = address;
        MyForm form(&settings);
        WebFace::join(form, options);
        const auto row = [&form] { return form.findChild<QWidget *>(QStringLiteral("webHandpadRow")); };
        QCOMPARE(row() != nullptr, atOnce);
        // Its code is kept only once it is made.
        QCOMPARE(settings.webCode().isEmpty(), !atOnce);

        form.button4_Click();
        QVERIFY(row());
        QVERIFY(!settings.webCode().isEmpty());
        QCOMPARE(form.findChild<QCheckBox *>(QStringLiteral("chkServe"))->isChecked(), atOnce);
        // Once, whatever opens the setup view again.
        form.button4_Click();
        form.button4_Click();
        QCOMPARE(form.findChildren<QWidget *>(QStringLiteral("webHandpadRow")).size(), 1);
        settings.setServe(false);
        settings.setServeAddress(QString());
    }
#endif
};

QTEST_MAIN(TestFirstView)
#include "tst_firstview.moc"
