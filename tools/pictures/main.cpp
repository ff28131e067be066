// Draws the window offscreen in each view, on the main kinds of screen, with each entry panel
// and with the object list, in night vision and at 75 %, and the setup view serving the web
// handpad with its QR code, into PNG files for the documentation.
// Run by scripts/pictures.
#include "options/commandline.h"
#include "app/myform.h"
#include "app/webwiring.h"
#include "entry/fields.h"
#include "sim/screenframes.h"
#include "web/webhandpad.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Settles the layout and the pending paints, then saves what the window shows.
bool shoot(hp::MyForm &form, const QDir &out, const char *name)
{
    QCoreApplication::processEvents();
    const QString path = out.filePath(QLatin1String(name) + QLatin1String(".png"));
    if (!form.grab().save(path, "PNG")) {
        std::fprintf(stderr, "handpad-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(path)));
    return true;
}

void type(hp::MyForm &form, std::initializer_list<std::pair<hp::Field, const char *>> values)
{
    for (const auto &[field, text] : values)
        form.field(field)->setText(QLatin1String(text));
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir out(args.value(1, QStringLiteral("docs")));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "handpad-pictures: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }

    using namespace hp;
    MyForm form;
    bool quiet = true;
    form.showMessage = [&quiet](const QString &m) {
        std::fprintf(stderr, "handpad-pictures: the window said: %s\n", qPrintable(m));
        quiet = false;
    };
    form.show();

    bool ok = true;
    sim::StatusContent status;
    status.line1 = QStringLiteral("21:30:05  Backyard");
    status.line2 = QStringLiteral("RA 05:35:17  DEC -05\u00B023'28\"");
    status.line3 = QStringLiteral("Slewing north");
    status.trackingSpeed = 249;
    status.tracking = 1;
    status.coordinateKind = 1;
    status.slewMode = 1;
    status.slewDirection = 1;
    form.connection().receiveBytes(sim::statusScreen(status));
    ok &= shoot(form, out, "status");

    form.connection().receiveBytes(sim::menuScreen({QStringLiteral("Go to coordinates"), QStringLiteral("Catalogues"),
                                       QStringLiteral("Tracking"), QStringLiteral("Display coordinates")},
                                      2));
    ok &= shoot(form, out, "menu");

    form.connection().receiveBytes(sim::yesNoScreen(QStringLiteral("Slew there now?"), QStringLiteral("Yes / No")));
    ok &= shoot(form, out, "question");

    form.connection().receiveBytes(sim::coordinatesEntryScreen(QStringLiteral("Go to target"),
                                                  QStringLiteral("Enter RA and DEC"),
                                                  QStringLiteral("Now 05:35:17 -05\u00B023'")));
    type(form, {{Field::RaHours, "5"}, {Field::RaMinutes, "35"}, {Field::RaSeconds, "17"},
                {Field::DecSign, "S"}, {Field::DecDegrees, "5"}, {Field::DecMinutes, "23"},
                {Field::DecSeconds, "28"}});
    ok &= shoot(form, out, "entry-coordinates");

    QTemporaryDir scratch;
    const QString objects = scratch.filePath(QStringLiteral("objects.csv"));
    {
        QFile file(objects);
        ok &= file.open(QIODevice::WriteOnly);
        file.write("M42,Orion Nebula,05:35:17,-05:23:28\n"
                   "M31,Andromeda Galaxy,00:42:44,+41:16:09\n"
                   "M13,Hercules Cluster,16:41:41,+36:27:37\n"
                   "M57,Ring Nebula,18:53:35,+33:01:45\n");
    }
    form.chooseUserObjectFile = [&objects] { return objects; };
    form.file_open();
    ok &= shoot(form, out, "entry-objects");

    form.connection().receiveBytes(sim::catalogue4EntryScreen(QStringLiteral("Deep sky object"), QStringLiteral("0001-9999")));
    ok &= shoot(form, out, "entry-catalogue4");
    form.connection().receiveBytes(sim::catalogue3EntryScreen(QStringLiteral("Bright star"), QStringLiteral("001-110")));
    ok &= shoot(form, out, "entry-catalogue3");
    form.connection().receiveBytes(sim::locationEntryScreen({QStringLiteral("Observing site"), QStringLiteral("Now: Backyard"),
                                                QStringLiteral("Name, zone, position"),
                                                QStringLiteral("and local horizon"), QStringLiteral("W 5:00")}));
    ok &= shoot(form, out, "entry-location");
    form.connection().receiveBytes(sim::dateTimeEntryScreen(QStringLiteral("Date and time"),
                                               QStringLiteral("Local time at the site, 24-hour clock")));
    ok &= shoot(form, out, "entry-datetime");

    // The handpad view in night vision, and the whole window at 75 %.
    form.button5_Click();
    form.connection().receiveBytes(sim::statusScreen(status));
    form.setNight(true);
    ok &= shoot(form, out, "night");
    form.setNight(false);
    form.applyScale(0.75);
    ok &= shoot(form, out, "scale-75");
    form.applyScale(1.0);

    form.button4_Click();
    ok &= shoot(form, out, "setup");
    form.button3_Click();
    ok &= shoot(form, out, "about");

    // Serving on this computer only, at the usual port with an example code, so that the
    // address and the QR code are the same on every machine.
    WebHandpad web(QStringLiteral("4829130567"));
    attachWebHandpad(form, web, Options{});
    QString error;
    if (web.startAt(QString::number(PageService::DefaultPort), &error)) {
        form.button4_Click();
        ok &= shoot(form, out, "setup-qr");
    } else {
        std::fprintf(stderr, "handpad-pictures: cannot serve for setup-qr: %s\n", qPrintable(error));
        ok = false;
    }

    // A message means a picture shows something other than intended.
    return ok && quiet ? 0 : 1;
}
