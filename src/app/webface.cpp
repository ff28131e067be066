/*
 * Makes the web handpad through a function pointer that the network parts set, at once when
 * serving is asked for, otherwise when the setup rows are built.
 */
#include "app/webface.h"

#include "app/myform.h"
#include "link/networkparts.h"
#include "options/commandline.h"
#include "options/settings.h"

#include <QLabel>

#include <cstdio>

namespace hp {

namespace {

WebFace::Make &maker()
{
    static WebFace::Make make = nullptr;
    return make;
}

} // namespace

void WebFace::setMake(Make make)
{
    maker() = make;
}

bool WebFace::make(MyForm &form, const Options &options, QString *error)
{
    if (!maker() && !NetworkParts::load(error))
        return false;
    // Asked again because loading can succeed without setting a maker, as when the parts were
    // built without HANDPAD_WEB_FACE.
    if (!maker()) {
        if (error)
            *error = QObject::tr("This program has no web handpad.");
        return false;
    }
    maker()(form, options);
    return true;
}

void WebFace::join(MyForm &form, const Options &options)
{
    const Settings *settings = form.settings();
    if (!options.serve.isEmpty() || (settings && settings->serve())) {
        QString why;
        if (!make(form, options, &why))
            std::fprintf(stderr, "handpad: %s\n", qPrintable(why));
        return;
    }
    // The window and the options are captured by reference and used only when the row is built, so
    // the options must live until then.
    form.addSetupRowLater([&form, options]() -> QWidget * {
        QString why;
        if (make(form, options, &why))
            return nullptr; // its own row is in already
        auto *row = new QLabel(why);
        row->setObjectName(QStringLiteral("webHandpadUnavailable"));
        row->setWordWrap(true);
        row->setStyleSheet(QStringLiteral("color:white;")); // on the window's grey, as the rows

        return row;
    });
}

} // namespace hp
