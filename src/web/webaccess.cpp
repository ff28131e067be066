#include "web/webaccess.h"

#include <cstdio>

#include "web/addressgroup.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace hp {

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

namespace {

constexpr qint64 DayMs = 24 * 3600 * 1000;

} // namespace

WebAccess::WebAccess(const QString &code)
    : m_code(AccessCode::isCode(code) ? code : AccessCode::randomCode()),
      m_wallClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

bool WebAccess::keepTokensIn(const TokenStore &store, QString *error, QString *replaced)
{
    m_store = store;
    const bool none = m_tokens.empty();
    bool whole = false;
    QString refused;
    const std::vector<TokenStore::Token> kept = m_store.load(m_code, &whole, &refused);
    if (replaced)
        *replaced = refused;
    // A use in the future (a clock set wrong, or a file made so) counts as now: it expires.
    const qint64 now = m_wallClock();
    bool future = false;
    for (TokenStore::Token t : kept) {
        future = future || t.usedMs > now;
        t.usedMs = std::min(t.usedMs, now);
        m_tokens.push_back(t);
    }
    while (m_tokens.size() > std::size_t(MaxTokens))
        m_tokens.pop_front();
    dropExpired();
    // Nothing went and nothing came: the file stays as it is, and a start writes nothing.
    if (none && whole && !future && m_tokens.size() == kept.size())
        return true;
    QString why;
    // Written at once: the tokens of another code, and expired ones, go now.
    const bool saved = m_store.save(m_code, {m_tokens.begin(), m_tokens.end()}, &why);
    if (!saved && error)
        *error = why;
    return saved;
}

void WebAccess::dropExpired()
{
    const qint64 now = m_wallClock();
    const auto expired = [now](const TokenStore::Token &t) {
        return now - t.usedMs >= qint64(TokenExpiryDays) * DayMs;
    };
    m_tokens.erase(std::remove_if(m_tokens.begin(), m_tokens.end(), expired), m_tokens.end());
}

void WebAccess::save()
{
    QString why;
    if (!m_store.save(m_code, {m_tokens.begin(), m_tokens.end()}, &why) && why != m_saveFailure) {
        // Told once for each reason: pages admitted from now on are not kept across a restart.
        std::fprintf(stderr, "handpad: admitted pages cannot be kept: %s\n", qPrintable(why));
        std::fflush(stderr);
    }
    m_saveFailure = why;
}

void WebAccess::revokeTokens()
{
    m_tokens.clear();
    save();
}

int WebAccess::delayAfter(int wrong)
{
    if (wrong < FreeTries)
        return 0;
    const int doublings = std::min(wrong - FreeTries, 16);
    return std::min(MaxDelayMs, FirstDelayMs << doublings);
}

void WebAccess::remember(const QHostAddress &from, const Guesser &g)
{
    if (!m_guessers.contains(from) && m_guessers.size() >= MaxAddresses) {
        // Records are made at most at the ceiling's pace, so this scan is rare.
        auto oldest = m_guessers.begin();
        for (auto it = m_guessers.begin(); it != m_guessers.end(); ++it)
            if (it->lastWrongMs < oldest->lastWrongMs)
                oldest = it;
        m_guessers.erase(oldest);
    }
    m_guessers.insert(from, g);
}

WebAccess::Result WebAccess::tryCode(const QString &code, const QHostAddress &client, qint64 nowMs)
{
    Result r;
    const QHostAddress from = addressGroup(client);
    Guesser g = m_guessers.value(from);
    // While an address waits, its codes are not even looked at: trying faster gains nothing.
    if (nowMs < g.nextTryMs) {
        r.verdict = Verdict::Wait;
        r.waitMs = int(g.nextTryMs - nowMs);
        return r;
    }
    // Nor while all addresses together are at the ceiling.
    const qint64 ceiling = std::max(m_ceilingAtMs, nowMs);
    const qint64 slack = qint64(CeilingBurst - 1) * CeilingIntervalMs;
    if (ceiling - nowMs > slack) {
        r.verdict = Verdict::Wait;
        r.waitMs = int(ceiling - nowMs - slack);
        return r;
    }
    if (!constantTimeEqual(code.toUtf8(), m_code.toUtf8()))
        return wrongGuess(from, g, nowMs);
    m_guessers.remove(from);
    QByteArray raw(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(raw.data()),
                                         reinterpret_cast<quint32 *>(raw.data() + raw.size()));
    const QByteArray token =
        raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_tokens.push_back({TokenStore::hashOf(QString::fromLatin1(token)), m_wallClock()});
    if (m_tokens.size() > std::size_t(MaxTokens))
        m_tokens.pop_front();
    save();
    r.verdict = Verdict::Admitted;
    r.token = QString::fromLatin1(token);
    return r;
}

WebAccess::Result WebAccess::tryToken(const QString &token, const QHostAddress &client, qint64 nowMs)
{
    // A token that admits nobody is a guess like a wrong code: counted and slowed the same way,
    // the waits between them included.
    Result r;
    const QHostAddress from = addressGroup(client);
    Guesser g = m_guessers.value(from);
    if (nowMs < g.nextTryMs) {
        r.verdict = Verdict::Wait;
        r.waitMs = int(g.nextTryMs - nowMs);
        return r;
    }
    if (admits(token)) {
        r.verdict = Verdict::Admitted;
        return r;
    }
    return wrongGuess(from, g, nowMs);
}

WebAccess::Result WebAccess::wrongGuess(const QHostAddress &from, Guesser g, qint64 nowMs)
{
    Result r;
    m_ceilingAtMs = std::max(m_ceilingAtMs, nowMs) + CeilingIntervalMs;
    ++m_wrongTotal;
    ++g.wrong;
    r.waitMs = delayAfter(g.wrong);
    g.nextTryMs = nowMs + r.waitMs;
    g.lastWrongMs = nowMs;
    remember(from, g);
    return r;
}

bool WebAccess::admits(const QString &token)
{
    dropExpired();
    const QByteArray t = TokenStore::hashOf(token);
    TokenStore::Token *found = nullptr;
    // Every token is compared, so the time says nothing about which one matched.
    for (TokenStore::Token &known : m_tokens)
        if (constantTimeEqual(t, known.hash))
            found = &known;
    if (!found)
        return false;
    // Its age counts from its last use; written at most once a day for each.
    const qint64 now = m_wallClock();
    if (now - found->usedMs >= DayMs) {
        found->usedMs = now;
        save();
    }
    return true;
}

bool WebAccess::setCode(const QString &code)
{
    if (!AccessCode::isCode(code) || code == m_code)
        return false;
    m_code = code;
    m_tokens.clear();
    save();
    return true;
}

void WebAccess::renew()
{
    QString fresh;
    do
        fresh = AccessCode::randomCode();
    while (fresh == m_code);
    m_code = fresh;
    m_tokens.clear();
    save();
}

} // namespace hp
