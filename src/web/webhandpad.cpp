#include "web/webhandpad.h"

#include "web/codecheck.h"

#include "core/handpad.h"
#include "core/phrasebook.h"
#include "web/connectionguard.h"
#include "web/pageactions.h"
#include "web/pageserver.h"
#include "web/pagetexts.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <utility>

namespace hp {

namespace {

// A message as a page reads it: one line of compact JSON.
QString serialised(const QJsonObject &message)
{
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

const QLatin1String KeyIds[] = {QLatin1String("btnUp"),      QLatin1String("btnDown"),
                                QLatin1String("btnLeft"),    QLatin1String("btnRight"),
                                QLatin1String("btnSelect1"), QLatin1String("btnSelect2"),
                                QLatin1String("btnSelect3")};
constexpr HandKey KeyOfId[] = {HandKey::Up,      HandKey::Down,    HandKey::Left,   HandKey::Right,
                               HandKey::Select1, HandKey::Select2, HandKey::Select3};

// A peer on a dual-stack listener comes as ::ffff:a.b.c.d; people know it as a.b.c.d.
QString addressInWords(const QHostAddress &address)
{
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : address.toString();
}

QString urlHost(const QHostAddress &a)
{
    return a.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(a.toString())
                                                         : a.toString();
}

} // namespace

WebHandpad::WebHandpad(const QString &code, QObject *parent)
    : PageService(parent), m_access(code), m_requestTimeoutMs(ConnectionGuard::RequestTimeoutMs)
{
    m_clock.start();
    m_stateTimer.setSingleShot(true);
    connect(&m_stateTimer, &QTimer::timeout, this, &WebHandpad::sendState);
    m_liveness.setInterval(PingMs);
    connect(&m_liveness, &QTimer::timeout, this, &WebHandpad::checkLiveness);
    connect(&m_deriver, &CodeDeriver::derived, this, &WebHandpad::derived);
}

bool WebHandpad::keepTokensIn(const TokenStore &store, QString *error, QString *replaced)
{
    const bool kept = m_access.keepTokensIn(store, error, replaced);
    // Once the event loop runs: the start goes first.
    QTimer::singleShot(0, this, &WebHandpad::deriveNeeded);
    return kept;
}

void WebHandpad::deriveNeeded()
{
    if (const auto d = m_access.needed())
        m_deriver.derive(d->code, d->salt, d->iterations);
}

void WebHandpad::derived(const QString &code, const QByteArray &salt, int iterations, const QByteArray &value)
{
    m_access.takeDerived(code, salt, iterations, value);
    deriveNeeded();
    answerHeld();
}

void WebHandpad::answerHeld()
{
    if (m_access.loading())
        return;
    std::vector<QWebSocket *> waiting;
    for (const Page &p : m_pages)
        if (!p.heldHello.isEmpty())
            waiting.push_back(p.socket.get());
    for (QWebSocket *socket : waiting)
        if (Page *p = pageOf(socket)) {
            const QJsonObject message = std::exchange(p->heldHello, {});
            hello(*p, message);
        }
}

void WebHandpad::setLiveness(int pingMs, int aliveMs, int silentMs)
{
    m_liveness.setInterval(pingMs);
    m_aliveMs = aliveMs;
    m_silentMs = silentMs;
}

void WebHandpad::checkLiveness()
{
    for (Page &p : m_pages) {
        // One that has just closed is forgotten from the event loop.
        if (!p.admitted || p.socket->state() != QAbstractSocket::ConnectedState)
            continue;
        if (p.heard.elapsed() >= m_silentMs) {
            // A locked phone, or one out of range: its connection may stay open for many
            // minutes before TCP gives up. Gone now; disconnected() frees what it held.
            emit messageDropped(QStringLiteral("a page that answered nothing"));
            p.socket->abort();
            continue;
        }
        p.socket->ping();
        // Before the next look would be too late: never more than AliveMs without a word.
        if (p.sent.elapsed() + m_liveness.interval() >= m_aliveMs)
            send(p, {{QStringLiteral("type"), QStringLiteral("alive")}});
    }
}

WebHandpad::~WebHandpad()
{
    stop();
    // A page admitted a moment before the end is kept all the same: the check it waits on is
    // worked out here and now (a fraction of a second, and only then).
    for (int i = 0; i < 3 && m_access.unsaved(); ++i)
        if (const auto d = m_access.needed())
            m_access.takeDerived(d->code, d->salt, d->iterations, CodeCheck::derive(d->code, d->salt, d->iterations));
}

bool WebHandpad::start(const ServeAddress &address, QString *error)
{
    stop();
    auto server = std::make_unique<PageServer>();
    auto *listener = new ConnectionGuard(m_requestTimeoutMs, server.get());
    if (!listener->listen(address.host, address.port)) {
        *error = tr("The web handpad cannot listen on %1:%2: %3")
                     .arg(urlHost(address.host))
                     .arg(address.port)
                     .arg(listener->errorString());
        return false;
    }
    server->bind(listener);
    connect(server.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &WebHandpad::takeSockets);
    m_address = {listener->serverAddress(), listener->serverPort(), address.name};
    server->guardWith(listener, HostPolicy::forServer(m_address));
    m_guard = listener;
    m_server = std::move(server);
    m_liveness.start();
    emit servingChanged(true);
    return true;
}

bool WebHandpad::startAt(const QString &address, QString *error)
{
    const auto parsed = parseServeAddress(address, error);
    return parsed && start(*parsed, error);
}

QString WebHandpad::addressText() const
{
    if (!isServing())
        return {};
    const ServeAddress &a = m_address;
    if (a.host == QHostAddress(QHostAddress::LocalHost))
        return QString::number(a.port);
    const bool v6 = a.host.protocol() == QAbstractSocket::IPv6Protocol;
    return QString::fromLatin1(v6 ? "[%1]:%2" : "%1:%2").arg(a.host.toString()).arg(a.port);
}

bool WebHandpad::servesAt(const QString &address) const
{
    QString ignored;
    const auto wanted = parseServeAddress(address, &ignored);
    return isServing() && wanted && wanted->host == m_address.host && wanted->port == m_address.port;
}

void WebHandpad::stop()
{
    if (!m_server)
        return;
    const bool hadPages = pageCount() > 0;
    // A page's own signal may be on the stack (a key that opened a message box).
    for (Page &p : m_pages) {
        leave(p);
        p.socket->disconnect(this);
        p.socket->abort();
        p.socket.release()->deleteLater();
    }
    m_pages.clear();
    m_guard = nullptr;
    m_server.reset();
    m_liveness.stop();
    if (hadPages)
        emit pagesChanged();
    emit servingChanged(false);
}

void WebHandpad::sayGoodbye(const QString &text)
{
    for (Page &p : m_pages) {
        if (p.admitted)
            send(p, {{QStringLiteral("type"), QStringLiteral("notice")},
                     {QStringLiteral("text"), text}});
        p.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
}

QStringList WebHandpad::pageUrls() const
{
    QList<QHostAddress> hosts;
    const QHostAddress h = m_address.host;
    if (h == QHostAddress::Any || h == QHostAddress::AnyIPv4 || h == QHostAddress::AnyIPv6) {
        for (const QHostAddress &a : QNetworkInterface::allAddresses())
            if (!a.isLoopback() && !a.isLinkLocal()
                && (a.protocol() == QAbstractSocket::IPv4Protocol || h != QHostAddress::AnyIPv4))
                hosts << a;
        hosts << QHostAddress(QHostAddress::LocalHost);
    } else {
        hosts << h;
    }
    QStringList urls;
    for (const QHostAddress &a : hosts)
        urls << QStringLiteral("http://%1:%2/").arg(urlHost(a), QString::number(m_address.port));
    // Where the system answers mDNS (most small mount computers do), the name outlives a new
    // address from the router. After the addresses: a phone that cannot resolve it still has them.
    const QString host = QHostInfo::localHostName();
    if (hosts.size() > 1 && !host.isEmpty() && host != QLatin1String("localhost"))
        urls.insert(urls.size() - 1, QStringLiteral("http://%1.local:%2/")
                                         .arg(host.section(QLatin1Char('.'), 0, 0))
                                         .arg(m_address.port));
    return urls;
}

void WebHandpad::attach(Handpad &handpad)
{
    m_handpad = &handpad;
    keyHandler = [&handpad](HandKey key) { return handpad.press(key); };
    connect(&handpad, &Handpad::screenApplied, this, &WebHandpad::applyScreen);
    m_actions = std::make_unique<PageActions>(handpad);
    m_actions->sendTo = [this](quint64 id, const QJsonObject &message) {
        if (Page *p = pageWithId(id); p && p->admitted) {
            const QJsonValue type = message.value(QLatin1String("type"));
            if (type == QLatin1String("objects")) {
                sendObjects(p, message);
            } else if (type == QLatin1String("field") && p->socket->bytesToWrite() >= MaxBehindBytes) {
                // A page that does not keep up gets each field's latest text, never a queue.
                p->heldFields[message.value(QLatin1String("id")).toString()] = serialised(message);
            } else {
                send(*p, message);
            }
        }
    };
    m_actions->sendAll = [this](const QJsonObject &message) {
        if (message.value(QLatin1String("type")) == QLatin1String("objects")) {
            sendObjects(nullptr, message);
            return;
        }
        const QString text = serialised(message);
        for (Page &p : m_pages)
            if (p.admitted)
                deliver(p, text);
    };
    m_actions->allowLargeMessage = [this](quint64 id, qint64 bytes) {
        if (Page *p = pageWithId(id)) {
            const quint64 limit = quint64(std::max(bytes, MaxMessageBytes));
            p->socket->setMaxAllowedIncomingMessageSize(limit);
            p->socket->setMaxAllowedIncomingFrameSize(limit);
            // The socket reads a frame only once it is whole in its buffer: room for the file
            // and its frame's head, for this socket and while the file is awaited.
            if (m_guard)
                m_guard->setReadRoom(p->socket->peerAddress(), p->socket->peerPort(),
                                     bytes > 0 ? bytes + FrameHeadBytes : 0);
        }
    };
    connect(m_actions.get(), &PageActions::malformed, this,
            [this](const QString &why) { ++m_dropped; emit messageDropped(why); });
}

void WebHandpad::setTimeouts(int requestMs, int helloMs)
{
    m_requestTimeoutMs = requestMs;
    m_helloTimeoutMs = helloMs;
}

qint64 WebHandpad::unsentBytes() const
{
    qint64 bytes = 0;
    for (const Page &p : m_pages)
        bytes += p.socket->bytesToWrite();
    return bytes;
}

int WebHandpad::pageCount() const
{
    return int(std::count_if(m_pages.begin(), m_pages.end(), [](const Page &p) { return p.admitted; }));
}

void WebHandpad::takeSockets()
{
    while (m_server && m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_server->nextPendingWebSocketConnection();
        if (!socket)
            break;
        if (socket->requestUrl().path() != QLatin1String(PageServer::SocketPath)) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket.release()->deleteLater();
            continue;
        }
        takeSocket(std::move(socket));
    }
}

void WebHandpad::takeSocket(std::unique_ptr<QWebSocket> socket)
{
    QWebSocket *s = socket.get();
    s->setMaxAllowedIncomingMessageSize(quint64(MaxMessageBytes));
    s->setMaxAllowedIncomingFrameSize(quint64(MaxMessageBytes));
    connect(s, &QWebSocket::textMessageReceived, this,
            [this, s](const QString &text) { onText(s, text); });
    connect(s, &QWebSocket::bytesWritten, this, [this, s] { drained(s); });
    connect(s, &QWebSocket::binaryMessageReceived, this,
            [this, s](const QByteArray &bytes) { binary(s, bytes); });
    // Anything from the page, its answer to a ping included, shows it is still there.
    const auto heard = [this, s] {
        if (Page *p = pageOf(s))
            p->heard.start();
    };
    connect(s, &QWebSocket::pong, this, heard);
    connect(s, &QWebSocket::textFrameReceived, this, heard);
    connect(s, &QWebSocket::binaryFrameReceived, this, heard);
    // Later, so that no page goes away under a message being handled.
    connect(s, &QWebSocket::disconnected, this, [this, s] { forget(s); }, Qt::QueuedConnection);
    // A socket that never gives the code or its token does not stay, nor waits to be told so.
    QTimer::singleShot(m_helloTimeoutMs, s, [this, s] {
        // One whose token waits on the store has given it: it stays until answered.
        if (Page *p = pageOf(s); p && !p->admitted && p->heldHello.isEmpty())
            p->socket->abort();
    });
    if (m_guard)
        m_guard->upgraded(s->peerAddress(), s->peerPort());
    Page page;
    page.id = ++m_lastPageId;
    page.socket = std::move(socket);
    page.heard.start();
    page.sent.start();
    m_pages.push_back(std::move(page));
}

void WebHandpad::drained(QWebSocket *socket)
{
    Page *page = pageOf(socket);
    if (!page)
        return;
    if (page->largest > 0 && socket->bytesToWrite() == 0) {
        page->largest = 0;
        if (m_guard)
            m_guard->setUnsentRoom(socket->peerAddress(), socket->peerPort(), 0);
    }
    if (page->behind && socket->bytesToWrite() < MaxBehindBytes) {
        page->behind = false;
        deliver(*page, m_lastState);
    }
    if (!page->heldFields.empty() && socket->bytesToWrite() < MaxBehindBytes) {
        const std::map<QString, QString> held = std::exchange(page->heldFields, {});
        for (const auto &[id, text] : held)
            deliver(*page, text);
    }
    if (page->objectsBehind && socket->bytesToWrite() < MaxBehindBytes && m_actions) {
        // The list as it is now: what the held one said beside its lines may have changed.
        page->objectsBehind = false;
        sendObjects(page, m_actions->objectsMessage());
    }
}

void WebHandpad::sendObjects(Page *only, const QJsonObject &message)
{
    // The lines change only with the version; what else the message says is small and may
    // change between versions.
    const qint64 version = message.value(QLatin1String("version")).toInteger(-1);
    QJsonObject rest = message;
    rest.remove(QLatin1String("lines"));
    if (version != m_objectsVersion || rest != m_objectsRest || m_objects.isEmpty()) {
        m_objects = serialised(message);
        m_objectsVersion = version;
        m_objectsRest = rest;
    }
    for (Page &p : m_pages) {
        if (!p.admitted || (only && &p != only))
            continue;
        // Still sending an earlier one: this one goes once that has gone, if still the latest.
        p.objectsBehind = !only && p.socket->bytesToWrite() >= MaxBehindBytes;
        if (!p.objectsBehind)
            deliver(p, m_objects);
    }
}

WebHandpad::Page *WebHandpad::pageWithId(quint64 id)
{
    const auto it = std::find_if(m_pages.begin(), m_pages.end(),
                                 [id](const Page &p) { return p.id == id; });
    return it == m_pages.end() ? nullptr : &*it;
}

void WebHandpad::binary(QWebSocket *socket, const QByteArray &bytes)
{
    Page *page = pageOf(socket);
    if (!page)
        return;
    if (!page->admitted || !m_actions || !m_actions->takeImport(page->id, bytes))
        drop(*page, QStringLiteral("a binary message not asked for"), !page->admitted);
}

WebHandpad::Page *WebHandpad::pageOf(QWebSocket *socket)
{
    const auto it = std::find_if(m_pages.begin(), m_pages.end(),
                                 [socket](const Page &p) { return p.socket.get() == socket; });
    return it == m_pages.end() ? nullptr : &*it;
}

void WebHandpad::forget(QWebSocket *socket)
{
    const auto it = std::find_if(m_pages.begin(), m_pages.end(),
                                 [socket](const Page &p) { return p.socket.get() == socket; });
    if (it == m_pages.end())
        return;
    const bool admitted = it->admitted;
    leave(*it);
    it->socket->disconnect(this);
    it->socket.release()->deleteLater();
    m_pages.erase(it);
    if (admitted)
        emit pagesChanged();
}

void WebHandpad::onText(QWebSocket *socket, const QString &text)
{
    Page *page = pageOf(socket);
    if (!page)
        return;
    // Only a file may be larger, and only as a binary message.
    if (text.size() > MaxMessageBytes || text.toUtf8().size() > MaxMessageBytes) {
        drop(*page, QStringLiteral("a message too large"), !page->admitted);
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        drop(*page, QStringLiteral("not a JSON object"), !page->admitted);
        return;
    }
    const QJsonObject message = doc.object();
    const QString type = message.value(QLatin1String("type")).toString();
    if (type == QLatin1String("hello") && !page->admitted)
        hello(*page, message);
    else if (type == QLatin1String("key") && page->admitted)
        key(*page, message);
    else if (page->admitted && m_actions)
        m_actions->take(page->id, type, message);
    else if (page->admitted)
        drop(*page, QStringLiteral("an unknown message type"), false);
    else
        drop(*page, QStringLiteral("a message before the access code"), true);
}

void WebHandpad::hello(Page &page, const QJsonObject &message)
{
    const QJsonValue token = message.value(QLatin1String("token"));
    const QJsonValue code = message.value(QLatin1String("code"));
    // What Handpad tells this page comes in the first of the phone's languages it speaks.
    const QString language = PageTexts::spokenOf(message.value(QLatin1String("languages")));
    if (token.isString() && m_access.loading()) {
        // It may be one the store holds: answered once they are back.
        page.heldHello = message;
        return;
    }
    if (token.isString()) {
        const WebAccess::Result r =
            m_access.tryToken(token.toString(), page.socket->peerAddress(), m_clock.elapsed());
        if (r.verdict == WebAccess::Verdict::Wait) {
            send(page, {{QStringLiteral("type"), QStringLiteral("refused")},
                        {QStringLiteral("reason"), QStringLiteral("wait")},
                        {QStringLiteral("waitMs"), r.waitMs}});
            return;
        }
        if (r.verdict != WebAccess::Verdict::Admitted) {
            const Phrasebook::Speaking speaking(language);
            // A stranger with any token is not told where the code file is.
            send(page, {{QStringLiteral("type"), QStringLiteral("refused")},
                        {QStringLiteral("reason"), QStringLiteral("token")},
                        {QStringLiteral("where"), tr("on the computer that serves this page")}});
            return;
        }
        if (!admit(page))
            return;
        send(page, {{QStringLiteral("type"), QStringLiteral("welcome")}});
    } else if (code.isString()) {
        const QHostAddress from = page.socket->peerAddress();
        const WebAccess::Result r = m_access.tryCode(code.toString(), from, m_clock.elapsed());
        if (r.verdict == WebAccess::Verdict::Wrong)
            emit wrongCode(addressInWords(from));
        if (r.verdict != WebAccess::Verdict::Admitted) {
            send(page, {{QStringLiteral("type"), QStringLiteral("refused")},
                        {QStringLiteral("reason"), r.verdict == WebAccess::Verdict::Wait
                                                       ? QStringLiteral("wait")
                                                       : QStringLiteral("code")},
                        {QStringLiteral("waitMs"), r.waitMs}});
            return;
        }
        if (!admit(page))
            return;
        send(page, {{QStringLiteral("type"), QStringLiteral("welcome")},
                    {QStringLiteral("token"), r.token}});
    } else {
        drop(page, QStringLiteral("a hello without code or token"), true);
        return;
    }
    send(page, m_state.toJson());
    if (m_actions)
        m_actions->welcome(page.id);
    if (m_actions && m_handpad)
        m_handpad->setFaceLanguage(m_actions->faceOf(page.id), language);
}


void WebHandpad::key(Page &page, const QJsonObject &message)
{
    const QString id = message.value(QLatin1String("key")).toString();
    const auto it = std::find(std::begin(KeyIds), std::end(KeyIds), id);
    if (it == std::end(KeyIds)) {
        drop(page, QStringLiteral("an unknown key"), false);
        return;
    }
    const HandKey k = KeyOfId[it - std::begin(KeyIds)];
    // Tapped on a screen the mount has left (the page's state is a little behind): not sent as
    // if tapped on the new one. A new frame of the same mode is the same screen.
    const QJsonValue mode = message.value(QLatin1String("mode"));
    // A notice in the page's words.
    const auto notice = [this](Page &to, auto words) {
        send(to, PageActions::notice(m_actions ? m_actions->languageOf(to.id) : QString(), words));
    };
    if (m_handpad && mode.isDouble() && mode.toInt() != m_handpad->btnMode()) {
        notice(page, PageActions::screenLeftNotice);
        return;
    }
    if (!m_keyLimit.allow(m_clock.elapsed())) {
        ++m_keysRefused;
        notice(page, [] { return tr("Too many keys at once: this one was not pressed."); });
        return;
    }
    // The handler may open a message box, whose event loop can take further messages: the
    // page is looked up again afterwards, never held across the call.
    QWebSocket *const socket = page.socket.get();
    const auto press = [&] { return !keyHandler || keyHandler(k); };
    const bool taken = m_actions ? m_actions->actFor(page.id, press) : press();
    if (!taken)
        if (Page *p = pageOf(socket))
            notice(*p, PageActions::reportWaitsNotice);
}

void WebHandpad::renewCode()
{
    m_access.renew();
    deriveNeeded();
    answerHeld();
    sendAway(QStringLiteral("newCode"));
    emit codeChanged();
}

bool WebHandpad::setCode(const QString &code)
{
    if (!m_access.setCode(code))
        return false;
    deriveNeeded();
    answerHeld();
    sendAway(QStringLiteral("newCode"));
    emit codeChanged();
    return true;
}

void WebHandpad::sendPagesAway()
{
    m_access.revokeTokens();
    deriveNeeded();
    answerHeld();
    sendAway(QStringLiteral("sentAway"));
}

void WebHandpad::sendAway(const QString &reason)
{
    bool any = false;
    for (Page &p : m_pages) {
        if (!p.admitted)
            continue;
        const Phrasebook::Speaking speaking(m_actions ? m_actions->languageOf(p.id) : QString());
        const QString where = m_codeWhere();
        leave(p);
        any = true;
        send(p, {{QStringLiteral("type"), QStringLiteral("refused")},
                 {QStringLiteral("reason"), reason},
                 {QStringLiteral("where"), where}});
        p.socket->close(QWebSocketProtocol::CloseCodeNormal);
    }
    if (any)
        emit pagesChanged();
}

bool WebHandpad::admit(Page &page)
{
    if (m_guard && !m_guard->admit(page.socket->peerAddress(), page.socket->peerPort())) {
        // The right code or token all the same: the page tries again later, as it was.
        send(page, {{QStringLiteral("type"), QStringLiteral("refused")},
                    {QStringLiteral("reason"), QStringLiteral("full")}});
        page.socket->close(QWebSocketProtocol::CloseCodeNormal);
        return false;
    }
    page.admitted = true;
    page.since = QDateTime::currentDateTime();
    emit pagesChanged();
    return true;
}

QList<PageService::ConnectedPage> WebHandpad::pages() const
{
    QList<ConnectedPage> list;
    for (const Page &p : m_pages)
        if (p.admitted)
            list.append({addressInWords(p.socket->peerAddress()), p.since});
    return list;
}

void WebHandpad::drop(Page &page, const QString &reason, bool close)
{
    ++m_dropped;
    emit messageDropped(reason);
    if (close)
        page.socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
}

void WebHandpad::leave(Page &page)
{
    if (!page.admitted)
        return;
    page.admitted = false;
    if (m_actions)
        m_actions->pageGone(page.id);
}

void WebHandpad::send(Page &page, const QJsonObject &message)
{
    deliver(page, serialised(message));
}

void WebHandpad::deliver(Page &page, const QString &text)
{
    if (page.cut)
        return;
    QWebSocket *socket = page.socket.get();
    const qint64 before = socket->bytesToWrite();
    // Every message counts as it is queued, whatever it is and whoever caused it; one that
    // would pass the bound is not queued at all. Its length in characters is what it takes at
    // the least (all of it ASCII but for names).
    const qint64 least = text.size();
    if (least > MaxRoomBytes) {
        ++m_dropped;
        emit messageDropped(QStringLiteral("a message larger than any page is sent"));
        return;
    }
    if (before + least > ConnectionGuard::unsentBound(std::max(page.largest, least))) {
        cut(page);
        return;
    }
    socket->sendTextMessage(text);
    page.sent.start();
    const qint64 after = socket->bytesToWrite();
    if (after - before > page.largest) {
        page.largest = after - before;
        if (m_guard)
            m_guard->setUnsentRoom(socket->peerAddress(), socket->peerPort(), page.largest);
    }
    if (after > ConnectionGuard::unsentBound(page.largest))
        cut(page);
}

void WebHandpad::cut(Page &page)
{
    // A page that does not read: nothing more is queued to it, and it goes once the message
    // being handled is done (this may run within its own socket's handler).
    page.cut = true;
    ++m_dropped;
    emit messageDropped(QStringLiteral("a page that does not read"));
    QWebSocket *socket = page.socket.get();
    const QHostAddress peer = socket->peerAddress();
    const quint16 port = socket->peerPort();
    QMetaObject::invokeMethod(socket, [this, socket, peer, port] {
        if (!m_guard || !m_guard->cut(peer, port))
            socket->abort();
    }, Qt::QueuedConnection);
}

qint64 WebHandpad::mostUnsent() const
{
    qint64 most = 0;
    for (const Page &p : m_pages)
        most = std::max(most, p.socket->bytesToWrite());
    return most;
}

void WebHandpad::applyScreen(const ScreenUpdate &update)
{
    m_state.apply(update);
    broadcastState();
}

void WebHandpad::setNight(bool on)
{
    if (m_state.night() == on)
        return;
    m_state.setNight(on);
    broadcastState();
}

void WebHandpad::broadcastState()
{
    // The first change goes out at once (a key's answer is not held back); changes that follow
    // within the interval go out together as the latest state.
    if (m_stateTimer.isActive())
        return;
    const qint64 since = m_sinceState.isValid() ? m_sinceState.elapsed() : m_stateIntervalMs;
    if (since < m_stateIntervalMs) {
        m_stateTimer.start(int(m_stateIntervalMs - since));
        return;
    }
    sendState();
}

void WebHandpad::sendState()
{
    const QString text = serialised(m_state.toJson());
    // A status screen repeats itself several times a second: pages hear of changes only.
    if (text == m_lastState)
        return;
    m_lastState = text;
    m_sinceState.start();
    for (Page &p : m_pages) {
        if (!p.admitted)
            continue;
        // A page that does not keep up gets the latest state when it has, never a queue.
        p.behind = p.socket->bytesToWrite() >= MaxBehindBytes;
        if (!p.behind)
            deliver(p, text);
    }
}

} // namespace hp
