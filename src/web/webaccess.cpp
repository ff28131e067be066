#include "web/webaccess.h"

#include <cstdio>

#include "web/addressgroup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace hp {

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Differences gather without an early exit: 0x31 against 0x32 leaves 3 in diff, and no later
    // byte can clear it.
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
    m_loading.reset();
    m_unsaved = false;
    m_lock.reset();
    m_store = store;
    if (store.path().isEmpty())
        return true;
    // The lock lives beside the store, in its folder.
    QDir().mkpath(QFileInfo(store.path()).absolutePath());
    m_lock = std::make_unique<StoreLock>(store.path());
    if (!m_lock->held()) {
        // Served all the same: pages admitted here are not kept, and the other's file stays.
        if (error)
            *error = QStringLiteral("%1 is in use by %2").arg(store.path(), m_lock->why());
        m_lock.reset();
        m_store = TokenStore();
        return false;
    }
    QString refused;
    std::optional<TokenStore::Kept> kept = m_store.read(&refused);
    if (replaced)
        *replaced = refused;
    m_check.salt = kept && !kept->older ? kept->check.salt : CodeCheck::randomSalt();
    m_check.value.clear();
    if (!kept) {
        // Nothing to take: written afresh once the check is worked out.
        m_unsaved = !refused.isEmpty();
        return true;
    }
    if (kept->older) {
        // Its check is quick to test, and to guess against: taken now and written anew.
        takeKept(*kept, constantTimeEqual(TokenStore::olderCheckOf(m_code, kept->check.salt), kept->check.value));
        m_unsaved = true;
        return true;
    }
    m_loading = std::move(kept);
    return true;
}

std::optional<WebAccess::Derivation> WebAccess::needed() const
{
    if (m_loading)
        return Derivation{m_code, m_loading->check.salt, m_loading->check.iterations};
    if (m_store.path().isEmpty() || m_check.ready())
        return std::nullopt;
    return Derivation{m_code, m_check.salt, m_check.iterations};
}

void WebAccess::takeDerived(const QString &code, const QByteArray &salt, int iterations, const QByteArray &value)
{
    if (code != m_code || value.size() != CodeCheck::ValueBytes)
        return;
    if (m_loading && m_loading->check.salt == salt && m_loading->check.iterations == iterations) {
        const TokenStore::Kept kept = std::move(*m_loading);
        m_loading.reset();
        takeKept(kept, constantTimeEqual(value, kept.check.value));
        // Written with this program's rounds from now on.
        m_unsaved = m_unsaved || iterations != m_check.iterations;
    }
    if (!m_check.ready() && m_check.salt == salt && m_check.iterations == iterations)
        m_check.value = value;
    if (m_unsaved)
        save();
}

void WebAccess::takeKept(const TokenStore::Kept &kept, bool ours)
{
    const qint64 now = m_wallClock();
    const std::size_t before = m_tokens.size();
    bool future = false;
    // Older than any admitted since the start: in front, the first to be forgotten.
    if (ours)
        for (auto t = kept.tokens.rbegin(); t != kept.tokens.rend(); ++t) {
            // A use in the future (a clock set wrong, or a file made so) counts as now: it expires.
            future = future || t->usedMs > now;
            m_tokens.push_front({t->hash, std::min(t->usedMs, now)});
        }
    while (m_tokens.size() > std::size_t(MaxTokens))
        m_tokens.pop_front();
    dropExpired();
    // Nothing went and nothing came: the file stays as it is, and a start writes nothing.
    const bool same = ours && kept.whole && !future && before == 0 && m_tokens.size() == kept.tokens.size();
    m_unsaved = m_unsaved || !same;
}

void WebAccess::dropExpired()
{
    const qint64 now = m_wallClock();
    const auto expired = [now](const TokenStore::Token &t) {
        // A token exactly 30 days unused is already expired. Erasing moves the others, so admits
        // calls this before it takes a pointer into the list.
        return now - t.usedMs >= qint64(TokenExpiryDays) * DayMs;
    };
    m_tokens.erase(std::remove_if(m_tokens.begin(), m_tokens.end(), expired), m_tokens.end());
}

void WebAccess::save()
{
    if (m_store.path().isEmpty())
        return;
    QString why;
    bool saved = true;
    if (m_loading || !m_check.ready()) {
        // Not written before the store's own tokens are taken back, nor without the check; an
        // empty list needs no file, so a sending away is kept at once all the same.
        m_unsaved = true;
        if (m_loading || !m_tokens.empty())
            return;
        saved = m_store.remove(&why);
    } else {
        saved = m_store.save(m_check, {m_tokens.begin(), m_tokens.end()}, &why);
        m_unsaved = false;
    }
    if (!saved && why != m_saveFailure) {
        // Told once for each reason: pages admitted from now on are not kept across a restart.
        std::fprintf(stderr, "handpad: admitted pages cannot be kept: %s\n", qPrintable(why));
        std::fflush(stderr);
    }
    m_saveFailure = saved ? QString() : why;
}

void WebAccess::revokeTokens()
{
    m_tokens.clear();
    m_loading.reset();
    save();
}

int WebAccess::delayAfter(int wrong)
{
    if (wrong < FreeTries)
        return 0;
    // The third wrong code waits 1 s, the fourth 2 s, the eighth 32 s, and the ninth is cut from
    // 64 s to 60 s. Stopping at 16 doublings keeps the shift within an int.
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
        // The forgotten address starts again with its free tries.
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
    // A use 23 hours after the noted one is not recorded, so a token can expire up to a day sooner
    // than its real last use suggests.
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
    forgetCode();
    return true;
}

void WebAccess::renew()
{
    QString fresh;
    do
        fresh = AccessCode::randomCode();
    while (fresh == m_code);
    m_code = fresh;
    forgetCode();
}

void WebAccess::forgetCode()
{
    // The old code's tokens, the store's among them, stop working; its check with them.
    m_tokens.clear();
    m_loading.reset();
    m_check.value.clear();
    save();
}

} // namespace hp
