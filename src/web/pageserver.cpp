#include "web/pageserver.h"

#include <QFile>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace hp {

namespace {

struct PageFile {
    QByteArray body;
    QByteArray type;
};

// The page and its files, read from the resources once.
const PageFile *pageFile(const QString &path)
{
    static const QHash<QString, PageFile> files = [] {
        QHash<QString, PageFile> f;
        const auto load = [&f](const QString &path, const char *resource, const char *type) {
            QFile file{QString::fromLatin1(resource)};
            if (file.open(QIODevice::ReadOnly))
                f.insert(path, PageFile{file.readAll(), QByteArray(type)});
        };
        load(QStringLiteral("/"), ":/web/index.html", "text/html; charset=utf-8");
        load(QStringLiteral("/handpad.css"), ":/web/handpad.css", "text/css; charset=utf-8");
        load(QStringLiteral("/handpad.js"), ":/web/handpad.js", "text/javascript; charset=utf-8");
        return f;
    }();
    const auto it = files.constFind(path);
    return it == files.constEnd() ? nullptr : &*it;
}

bool isUpgrade(const QHttpServerRequest &request)
{
    return request.value(QByteArrayLiteral("upgrade")).compare("websocket", Qt::CaseInsensitive) == 0;
}

} // namespace

bool PageServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    // The socket is handed over untouched; who may use it is settled on the socket itself.
    if (isUpgrade(request))
        return path == QLatin1String(SocketPath);
    if (request.method() != QHttpServerRequest::Method::Get)
        return false;
    const PageFile *file = pageFile(path == QLatin1String("/index.html") ? QStringLiteral("/") : path);
    if (!file)
        return false;
    // Nothing from elsewhere, no framing by other sites (they could press the keys), no caching
    // of a page that a code may have been typed into, no address (with its ?code=) passed on.
    makeResponder(request, socket)
        .write(file->body,
               {{"Content-Type", file->type},
                {"Content-Security-Policy",
                 "default-src 'self'; connect-src 'self'; img-src 'self' data:; "
                 "frame-ancestors 'none'; base-uri 'none'; form-action 'none'"},
                {"X-Content-Type-Options", "nosniff"},
                {"X-Frame-Options", "DENY"},
                {"Referrer-Policy", "no-referrer"},
                {"Cache-Control", "no-store"}});
    return true;
}

void PageServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket)
        .write(QByteArrayLiteral("Not found\n"), "text/plain; charset=utf-8",
               QHttpServerResponder::StatusCode::NotFound);
}

} // namespace hp
