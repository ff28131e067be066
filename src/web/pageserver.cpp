#include "web/pageserver.h"

#include "web/connectionguard.h"
#include "web/pagetexts.h"

#include <QFile>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrlQuery>

#include <optional>
#include <utility>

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
        // What a phone needs to put the page on its home screen.
        load(QStringLiteral("/manifest.webmanifest"), ":/web/manifest.webmanifest",
             "application/manifest+json");
        load(QStringLiteral("/icon-192.png"), ":/web/icon-192.png", "image/png");
        load(QStringLiteral("/icon-512.png"), ":/web/icon-512.png", "image/png");
        return f;
    }();
    const auto it = files.constFind(path);
    return it == files.constEnd() ? nullptr : &*it;
}

bool isUpgrade(const QHttpServerRequest &request)
{
    return request.value(QByteArrayLiteral("upgrade")).compare("websocket", Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &h : request.headers())
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return std::nullopt;
}

using Status = QHttpServerResponder::StatusCode;

// Why the request is not answered, if it is not.
std::optional<Status> refusal(const QHttpServerRequest &request, const HostPolicy &hosts)
{
    switch (hosts.check(request.value("host"), header(request, "origin"))) {
    case HostPolicy::Verdict::ForeignHost:
        return Status::MisdirectedRequest;
    case HostPolicy::Verdict::ForeignOrigin:
        return Status::Forbidden;
    case HostPolicy::Verdict::Allowed:
        break;
    }
    // The page sends nothing; a larger body never gets this far (the guard reads no more).
    if (!request.body().isEmpty() || header(request, "transfer-encoding"))
        return Status::PayloadTooLarge;
    return std::nullopt;
}

// Every answer, a refusal too: nothing from elsewhere, no framing by other sites (they could
// press the keys), no caching of a page that a code may have been typed into, no address (with
// its ?code=) passed on.
void answer(QHttpServerResponder &&responder, const QByteArray &body, const QByteArray &type,
            Status status = Status::Ok)
{
    responder.write(body,
                    {{"Content-Type", type},
                     {"Content-Security-Policy",
                      "default-src 'self'; connect-src 'self'; img-src 'self' data:; "
                      "frame-ancestors 'none'; base-uri 'none'; form-action 'none'"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"X-Frame-Options", "DENY"},
                     {"Referrer-Policy", "no-referrer"},
                     {"Cache-Control", "no-store"}},
                    status);
}

} // namespace

void PageServer::guardWith(ConnectionGuard *guard, const HostPolicy &hosts)
{
    m_guard = guard;
    m_hosts = hosts;
}

bool PageServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (const auto status = refusal(request, m_hosts)) {
        m_refusal = *status;
        return false;
    }
    const QString path = request.url().path();
    // The socket is handed over untouched; who may use it is settled on the socket itself.
    if (isUpgrade(request))
        return path == QLatin1String(SocketPath);
    if (request.method() != QHttpServerRequest::Method::Get)
        return false;
    // The page's words in the first of the phone's languages that Handpad speaks.
    std::optional<PageFile> texts;
    if (path == QLatin1String(TextsPath)) {
        const QStringList want = QUrlQuery(request.url())
                                     .queryItemValue(QStringLiteral("want"), QUrl::FullyDecoded)
                                     .split(QLatin1Char(','));
        texts = PageFile{PageTexts::json(PageTexts::spokenOf(want)),
                         QByteArrayLiteral("application/json")};
    }
    const PageFile *file = texts ? &*texts
                                 : pageFile(path == QLatin1String("/index.html") ? QStringLiteral("/") : path);
    if (!file)
        return false;
    if (m_guard && !m_guard->mayAnswer(socket))
        return true;
    answer(makeResponder(request, socket), file->body, file->type);
    return true;
}

void PageServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const Status status = std::exchange(m_refusal, Status::NotFound);
    if (m_guard && !m_guard->mayAnswer(socket))
        return;
    QByteArray text;
    switch (status) {
    case Status::MisdirectedRequest:
        text = "This is not a name of this computer\n";
        break;
    case Status::Forbidden:
        text = "Only the web handpad's own page may use it\n";
        break;
    case Status::PayloadTooLarge:
        text = "Requests with a body are not taken\n";
        break;
    default:
        text = "Not found\n";
    }
    answer(makeResponder(request, socket), text, "text/plain; charset=utf-8", status);
    // A refused client gets nothing more on this connection.
    if (status != Status::NotFound)
        socket->disconnectFromHost();
}

} // namespace hp
