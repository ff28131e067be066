#include "web/webaccess.h"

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

WebAccess::WebAccess(const QString &code) : m_code(isCode(code) ? code : randomCode()) {}

QString WebAccess::randomCode()
{
    constexpr quint32 range = 1000000;
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(range), CodeDigits, 10,
                                    QLatin1Char('0'));
}

bool WebAccess::isCode(const QString &text)
{
    return text.size() == CodeDigits
           && std::all_of(text.begin(), text.end(),
                          [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int WebAccess::delayAfter(int wrong) const
{
    if (wrong < FreeTries)
        return 0;
    const int doublings = std::min(wrong - FreeTries, 16);
    return std::min(MaxDelayMs, FirstDelayMs << doublings);
}

WebAccess::Result WebAccess::tryCode(const QString &code, qint64 nowMs)
{
    Result r;
    // While waiting, the code is not even looked at: trying faster gains nothing.
    if (nowMs < m_nextTryMs) {
        r.verdict = Verdict::Wait;
        r.waitMs = int(m_nextTryMs - nowMs);
        return r;
    }
    if (!constantTimeEqual(code.toUtf8(), m_code.toUtf8())) {
        ++m_wrong;
        r.waitMs = delayAfter(m_wrong);
        m_nextTryMs = nowMs + r.waitMs;
        return r;
    }
    m_wrong = 0;
    m_nextTryMs = 0;
    QByteArray raw(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(raw.data()),
                                         reinterpret_cast<quint32 *>(raw.data() + raw.size()));
    const QByteArray token =
        raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_tokens.push_back(token);
    if (m_tokens.size() > std::size_t(MaxTokens))
        m_tokens.pop_front();
    r.verdict = Verdict::Admitted;
    r.token = QString::fromLatin1(token);
    return r;
}

bool WebAccess::admits(const QString &token) const
{
    const QByteArray t = token.toUtf8();
    bool found = false;
    // Every stored token is compared, so the time says nothing about which one matched.
    for (const QByteArray &known : m_tokens)
        found = constantTimeEqual(t, known) || found;
    return found;
}

} // namespace hp
