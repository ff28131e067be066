#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>

#include "web/accesscode.h"
#include "web/storelock.h"
#include "web/tokenstore.h"

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace hp {

// Who may use the web handpad: an access code, given once, then a random token that the
// browser keeps (kept here only as its hash; with a store, across restarts too, until it goes
// unused for TokenExpiryDays or the code changes). Guessing is slowed twice over: each address, after a few free wrong codes,
// waits longer after each one (so a guesser slows itself, not the owner on another address),
// and all addresses together get at most one wrong code a second on average. A code that is
// not looked at is neither right nor wrong: it cannot tell a guesser anything.
class WebAccess
{
public:
    static constexpr int FreeTries = 3;          // wrong codes from one address before any waiting
    static constexpr int FirstDelayMs = 1000;    // then 1 s, 2 s, 4 s ... doubling
    static constexpr int MaxDelayMs = 60000;
    // Over all addresses: the ceiling that a code's length is chosen against.
    static constexpr int CeilingIntervalMs = AccessCode::CeilingIntervalMs;
    static constexpr int CeilingBurst = AccessCode::CeilingBurst;
    static constexpr int MaxAddresses = 4096;    // remembered guessers; the oldest forgotten first
    static constexpr int TokenBytes = 32;
    static constexpr int MaxTokens = 256;        // oldest forgotten first
    static constexpr int TokenExpiryDays = 30;   // unused for this long, a token stops working

    enum class Verdict { Admitted, Wrong, Wait };
    struct Result {
        Verdict verdict = Verdict::Wrong;
        QString token;  // when admitted
        int waitMs = 0; // when Wrong or Wait: how long before this address's next try is looked at
    };

    // A fresh random code unless a valid one is given (AccessCode says what a code is).
    explicit WebAccess(const QString &code = {});

    QString code() const { return m_code; }

    // from: the client's address; nowMs: any steady clock in milliseconds.
    Result tryCode(const QString &code, const QHostAddress &from, qint64 nowMs);
    // True for a token of this code, not expired; its use is noted.
    bool admits(const QString &token);
    // A page's token from an address: admitted, or counted and slowed as a wrong code is
    // (Wait while the address waits, however good the token).
    Result tryToken(const QString &token, const QHostAddress &from, qint64 nowMs);
    // Wrong codes looked at since the start, from all addresses.
    int wrongTries() const { return m_wrongTotal; }

    // A new random code; the old one and every token admitted with it stop working.
    void renew();
    // This code from now on (read again from its file); false when it is not a code or the
    // same. Tokens of the old code stop working.
    bool setCode(const QString &code);
    // Every token stops working; the code stays.
    void revokeTokens();

    // Tokens kept in store from now on, if this program can own it (one program at a time:
    // false, with who holds it, and none kept). Those it holds are taken back once the code's
    // check is worked out: until then loading() is true, and the store is written only after.
    // The store's tokens of another code and expired ones go at once then; a start that drops
    // nothing writes nothing. replaced, if given, says why a file there was not taken (a link,
    // another user's, open to others) and is written anew. A failed save is told on standard
    // error, once for each reason.
    bool keepTokensIn(const TokenStore &store, QString *error = nullptr, QString *replaced = nullptr);
    // The check to work out next (CodeCheck::derive), off the shared thread; none when nothing waits on one.
    struct Derivation {
        QString code;
        QByteArray salt;
        int iterations = 0;
    };
    std::optional<Derivation> needed() const;
    // A check worked out for needed(): ignored when the code has changed since.
    void takeDerived(const QString &code, const QByteArray &salt, int iterations, const QByteArray &value);
    // The store's tokens are not taken back yet: a token may be one of them.
    bool loading() const { return m_loading.has_value(); }
    // Tokens wait to be written until a check is worked out (a page admitted before it was).
    bool unsaved() const { return m_unsaved && !m_tokens.empty() && !m_store.path().isEmpty(); }
    // The check's rounds for stores written from now on (tests: fewer; never fewer in use).
    void setCheckIterations(int iterations) { m_check.iterations = iterations; }
    // The wall clock for a token's age (tests): ms since the epoch.
    void setWallClock(std::function<qint64()> clock) { m_wallClock = std::move(clock); }
    int tokenCount() const { return int(m_tokens.size()); }

private:
    struct Guesser {
        int wrong = 0;
        qint64 nextTryMs = 0;
        qint64 lastWrongMs = 0;
    };

    static int delayAfter(int wrong);
    // A wrong code or token from from: counted, the ceiling moved on, the address slowed.
    Result wrongGuess(const QHostAddress &from, Guesser g, qint64 nowMs);
    void remember(const QHostAddress &from, const Guesser &g);
    void dropExpired();
    void save();
    // The store's tokens, once its check is known to be this code's (or not).
    void takeKept(const TokenStore::Kept &kept, bool ours);
    void forgetCode();

    QString m_code;
    std::deque<TokenStore::Token> m_tokens;
    TokenStore m_store;
    std::unique_ptr<StoreLock> m_lock;
    std::optional<TokenStore::Kept> m_loading; // read, its check not yet worked out
    CodeCheck m_check;                         // this code's, for writing the store
    bool m_unsaved = false;                    // a write waits for m_check
    QString m_saveFailure; // the last save's, told once
    std::function<qint64()> m_wallClock;
    QHash<QHostAddress, Guesser> m_guessers;
    // When the ceiling would be back to a full burst (a virtual clock: each wrong code moves it
    // on by one interval, never from before now).
    qint64 m_ceilingAtMs = std::numeric_limits<qint64>::min();
    int m_wrongTotal = 0;
};

// Equal texts, compared in a time that does not depend on where they differ.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);

} // namespace hp
