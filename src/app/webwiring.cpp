#include "app/webwiring.h"

#include "options/commandline.h"
#include "app/myform.h"
#include "options/settings.h"
#include "look/theme.h"
#include "app/webhandpadrow.h"
#include "web/tokenstore.h"
#include "web/webhandpad.h"

#include <QPointer>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace hp {

void attachWebHandpad(MyForm &form, WebHandpad &web, const Options &options)
{
    // The page is a face of the same handpad as the window.
    web.attach(form.handpad());
    QObject::connect(&web, &WebHandpad::messageDropped, &form, [&form](const QString &reason) {
        form.connection().trace().event(QStringLiteral("web handpad: dropped %1").arg(reason));
    });
    QObject::connect(&web, &WebHandpad::wrongCode, &form, [&form](const QString &from) {
        const QString text = QStringLiteral("web handpad: wrong access code from %1").arg(from);
        form.connection().trace().event(text);
        std::fprintf(stderr, "handpad: %s\n", qPrintable(text));
    });
    // Standard output may be a desktop session's log or a journal that keeps it: the code is
    // shown only to a person at a terminal (the setup view always shows it).
    QObject::connect(&web, &WebHandpad::servingChanged, &web, [&web](bool serving) {
        if (!serving || !isatty(fileno(stdout)))
            return;
        const QString line = QStringLiteral("handpad: web handpad at %1 - access code %2\n")
                                 .arg(web.pageUrls().join(QStringLiteral(" ")), web.code());
        std::fputs(line.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    });
    // The page follows the window's night vision as it is switched.
    web.setNight(form.theme().night());
    QObject::connect(&form.theme(), &Theme::changed, &web,
                     [&form, &web] { web.setNight(form.theme().night()); });
    Settings *settings = form.settings();

    // The command line serves for this run only; the row remembers what the user switches.
    QString address;
    if (!options.serve.isEmpty())
        address = options.serve;
    else if (settings && settings->serve())
        address = settings->serveAddress();
    const QPointer<WebHandpad> page(&web);
    const auto buildRow = [page, settings, &form]() -> WebHandpadRow * {
        return page ? new WebHandpadRow(page, settings, &form) : nullptr;
    };
    if (address.isEmpty()) {
        // Not serving: the row waits for the setup view.
        form.addSetupRowLater(buildRow);
        return;
    }
    form.setupOptions(); // the rows before it, in their order
    WebHandpadRow *row = buildRow();
    form.addSetupRow(row);
    if (!row->start(address))
        std::fprintf(stderr, "handpad: %s\n", qPrintable(row->problem()));
}

void makeWebHandpad(MyForm &form, const Options &options)
{
    Settings *settings = form.settings();
    const bool ownCode = options.serveCode.isEmpty();
    auto made = std::make_unique<WebHandpad>(ownCode ? (settings ? settings->webCode() : QString())
                                                     : options.serveCode);
    WebHandpad &web = *made;
    form.keepFace(std::move(made));
    if (ownCode && settings) {
        // Written only when it changed: a start reads what it needs and writes nothing more.
        const auto keepCode = [settings, &web] {
            if (settings->webCode() == web.code())
                return;
            settings->setWebCode(web.code());
            settings->sync();
        };
        keepCode();
        QObject::connect(&web, &WebHandpad::codeChanged, &web, keepCode);
    }
    QString notKept, replaced;
    if (!web.keepTokensIn(TokenStore(TokenStore::defaultPath()), &notKept, &replaced))
        std::fprintf(stderr, "handpad: admitted pages are not kept across restarts: %s\n",
                     qPrintable(notKept));
    if (!replaced.isEmpty())
        std::fprintf(stderr, "handpad: the store of admitted pages was not taken (%s): a new one replaces it\n",
                     qPrintable(replaced));
    attachWebHandpad(form, web, options);
}

} // namespace hp
