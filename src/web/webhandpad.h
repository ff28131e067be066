// src/web: the web face of the handpad: the page, its socket, who may use it, the server's bounds.
#pragma once

#include "core/pageservice.h"
#include "keys/keycommands.h"
#include "web/codederiver.h"
#include "web/keyratelimit.h"
#include "screen/screenupdate.h"
#include "web/serveaddress.h"
#include "web/webaccess.h"
#include "web/webstate.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWebSocket;

namespace hp {

class ConnectionGuard;
class Handpad;
class PageActions;
class PageServer;

// The web handpad: one page and one WebSocket that mirror the handpad view in a browser and
// take its keys. Pages in, screens out; the window (or main) feeds it screens and carries out
// its keys. Off until start(); only pages that gave the access code (or its token) see or press
// anything.
class WebHandpad : public PageService
{
    Q_OBJECT

public:
    static constexpr qint64 MaxMessageBytes = 4096;
    // The most a WebSocket frame's head takes (a 64-bit length and a mask).
    static constexpr qint64 FrameHeadBytes = 14;
    static constexpr int HelloTimeoutMs = 10000; // a socket that gives no code is dropped
    // A page with this much not yet sent to it skips states until it drains; then it gets the
    // latest.
    static constexpr qint64 MaxBehindBytes = 64 * 1024;
    // The largest message a page is sent, an object list at its bound: what may wait unsent
    // for a page is bounded by this, never by the size of a message itself.
    static constexpr qint64 MaxRoomBytes = 2 * 1024 * 1024 + 64 * 1024;
    // States go out at most this often: a flood of status screens (hundreds a second) is more
    // than an eye or a phone can take, so the pages get the latest one.
    static constexpr int StateIntervalMs = 33;
    // Liveness: every admitted page is pinged this often, and sent a message of its own so
    // that it never goes AliveMs without one (a page's script cannot see pings); a page that
    // has answered nothing for SilentMs is dropped.
    static constexpr int PingMs = 5000;
    static constexpr int AliveMs = 10000;
    static constexpr int SilentMs = 30000;

    // A new random access code unless one is given.
    explicit WebHandpad(const QString &code = {}, QObject *parent = nullptr);
    ~WebHandpad() override;

    // False, with the reason in words, when the address cannot be listened on.
    bool start(const ServeAddress &address, QString *error);
    bool startAt(const QString &address, QString *error) override;
    void stop() override;
    // Tells every page why it is going, and closes them politely; stop() ends what is left.
    void sayGoodbye(const QString &text);
    // Sockets still open (admitted or not).
    int socketCount() const { return int(m_pages.size()); }
    bool isServing() const override { return m_server != nullptr; }
    // The address listened on, with the port the system chose for port 0.
    ServeAddress address() const { return m_address; }
    QString addressText() const override;
    bool servesAt(const QString &address) const override;
    QString code() const override { return m_access.code(); }
    // Addresses a browser can open: for an any-address, each address of this computer.
    QStringList pageUrls() const override;

    // The page as a face of this handpad: its screens shown, the pages' keys pressed on it,
    // and everything else a page does (pageactions.h).
    void attach(Handpad &handpad);
    // Null until attached.
    PageActions *actions() const { return m_actions.get(); }
    // Carries out one key from a page; false when the handpad cannot take it now (a report
    // waits: the page is told). Keys from every admitted page come here one at a time, in
    // arrival order. attach() sets it; tests may set their own.
    std::function<bool(HandKey)> keyHandler;

    // Every screen the handpad decodes.
    void applyScreen(const ScreenUpdate &update);
    void setNight(bool on);
    const WebState &state() const { return m_state; }

    int pageCount() const;
    qsizetype droppedMessages() const { return m_dropped; }
    // Wrong access codes looked at since the start, from all addresses.
    int wrongCodes() const override { return m_access.wrongTries(); }
    // Keys refused because pages sent more than KeyRateLimit allows.
    qsizetype keysRefused() const { return m_keysRefused; }

    // Admitted browsers kept in store across restarts (the tokens of this code); false, with
    // the reason, when another program holds it. The store's tokens are taken back once the
    // code's check is worked out on a thread of its own; a page's token waits for that.
    bool keepTokensIn(const TokenStore &store, QString *error, QString *replaced = nullptr);
    // The store's tokens are not taken back yet (tests).
    bool loadingTokens() const { return m_access.loading(); }
    // A new access code: the old one and every token admitted with it stop working, and the
    // pages admitted with them are sent back to the code prompt.
    void renewCode() override;
    // The code read again (from its file, on the admin's word): as New code, with this one.
    // False when it is not a code or not new.
    bool setCode(const QString &code);
    QList<ConnectedPage> pages() const override;
    void sendPagesAway() override;

    // Where the person at the phone finds the code, for the page to say when it asks for it
    // again (the window's setup view unless told otherwise); made in the page's words.
    void setCodeWhere(std::function<QString()> where) { m_codeWhere = std::move(where); }

    // Shorter time limits (tests); from the next start().
    void setTimeouts(int requestMs, int helloMs);
    // Every change sent at once (tests that fill a page's buffers).
    void setStateInterval(int ms) { m_stateIntervalMs = ms; }
    // Shorter liveness times (tests); at once.
    void setLiveness(int pingMs, int aliveMs, int silentMs);
    // The listener's bounds and what it holds; null when not serving.
    const ConnectionGuard *guard() const { return m_guard; }
    // Bytes waiting to be sent to the pages, and to the page that has the most waiting.
    qint64 unsentBytes() const;
    qint64 mostUnsent() const;

    // One more page on a socket whose upgrade is done: every page comes this way, from the
    // server or (fuzzing) from a socket of the caller's. Its messages are the socket's signals.
    void takeSocket(std::unique_ptr<QWebSocket> socket);

signals:
    // A message from a page was dropped: why, never what it held (it may hold a code).
    void messageDropped(const QString &reason);

private:
    struct Page {
        quint64 id = 0;
        std::unique_ptr<QWebSocket> socket;
        bool admitted = false;
        bool behind = false; // skipped a state
        bool objectsBehind = false; // skipped an object list
        std::map<QString, QString> heldFields; // behind: each field's latest text, by id
        QJsonObject heldHello; // a token's, answered once the store's tokens are back
        bool cut = false;    // past its unsent bound: on its way out
        qint64 largest = 0;  // the largest message queued since it last had nothing unsent
        QDateTime since;     // admitted at
        QElapsedTimer heard; // since the page last sent anything, a pong included
        QElapsedTimer sent;  // since anything last went to it
    };

    void takeSockets();
    void drained(QWebSocket *socket);
    void onText(QWebSocket *socket, const QString &text);
    void hello(Page &page, const QJsonObject &message);
    // The next code check the access waits on, off this thread; held hellos answered once
    // none waits.
    void deriveNeeded();
    void derived(const QString &code, const QByteArray &salt, int iterations, const QByteArray &value);
    void answerHeld();
    void key(Page &page, const QJsonObject &message);
    void drop(Page &page, const QString &reason, bool close);
    void send(Page &page, const QJsonObject &message);
    void deliver(Page &page, const QString &text);
    // The object list to one page, or to all that have read the one before; the others get the
    // latest when they have.
    void sendObjects(Page *only, const QJsonObject &message);
    // Past its unsent bound: dropped.
    void cut(Page &page);
    // The one way out of being admitted: what the page held is freed.
    void leave(Page &page);
    void checkLiveness();
    void broadcastState();
    void sendState();
    void forget(QWebSocket *socket);
    // False, with the page told, when the admitted pool is full.
    bool admit(Page &page);
    // Admitted pages back to the code prompt, told why.
    void sendAway(const QString &reason);
    Page *pageOf(QWebSocket *socket);
    Page *pageWithId(quint64 id);
    void binary(QWebSocket *socket, const QByteArray &bytes);

    WebAccess m_access;
    WebState m_state;
    QString m_lastState; // as sent
    QString m_objects;   // the object list as sent, serialised once for every page
    qint64 m_objectsVersion = -1;
    QJsonObject m_objectsRest; // the rest of the message m_objects was made of
    QElapsedTimer m_sinceState; // since the last state went out
    QTimer m_stateTimer;        // the latest state, when it came too soon
    int m_stateIntervalMs = StateIntervalMs;
    std::unique_ptr<PageServer> m_server;
    ConnectionGuard *m_guard = nullptr; // m_server's
    int m_requestTimeoutMs;
    int m_helloTimeoutMs = HelloTimeoutMs;
    ServeAddress m_address;
    std::vector<Page> m_pages;
    CodeDeriver m_deriver;
    QElapsedTimer m_clock;
    qsizetype m_dropped = 0;
    KeyRateLimit m_keyLimit;
    qsizetype m_keysRefused = 0;
    quint64 m_lastPageId = 0;
    std::unique_ptr<PageActions> m_actions; // once attached
    Handpad *m_handpad = nullptr;           // once attached
    QTimer m_liveness;
    int m_aliveMs = AliveMs;
    int m_silentMs = SilentMs;
    std::function<QString()> m_codeWhere = [] {
        return tr("it is shown in the setup view of Handpad's window");
    };
};

} // namespace hp
