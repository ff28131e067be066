#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

namespace hp {

// Who may use the web handpad: a six-digit access code, given once, then a random token that
// the browser keeps. Wrong codes beyond a few are made to wait, longer each time, so the code
// cannot be guessed by trying them all.
class WebAccess
{
public:
    static constexpr int CodeDigits = 6;
    static constexpr int FreeTries = 3;          // wrong codes before any waiting
    static constexpr int FirstDelayMs = 1000;    // then 1 s, 2 s, 4 s ... doubling
    static constexpr int MaxDelayMs = 60000;
    static constexpr int TokenBytes = 32;
    static constexpr int MaxTokens = 256;        // oldest forgotten first

    enum class Verdict { Admitted, Wrong, Wait };
    struct Result {
        Verdict verdict = Verdict::Wrong;
        QString token;  // when admitted
        int waitMs = 0; // when Wrong or Wait: how long before the next try is looked at
    };

    // A fresh random code unless one is given (six digits; anything else gets a fresh one).
    explicit WebAccess(const QString &code = {});

    QString code() const { return m_code; }
    static QString randomCode();
    static bool isCode(const QString &text);

    // nowMs: any steady clock in milliseconds.
    Result tryCode(const QString &code, qint64 nowMs);
    bool admits(const QString &token) const;
    int wrongTries() const { return m_wrong; }

private:
    int delayAfter(int wrong) const;

    QString m_code;
    std::deque<QByteArray> m_tokens;
    int m_wrong = 0;
    qint64 m_nextTryMs = 0;
};

// Equal texts, compared in a time that does not depend on where they differ.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);

} // namespace hp
