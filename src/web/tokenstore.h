#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace hp {

// The browsers admitted to the web handpad, kept across restarts: each token only as its
// SHA-256 with the time it was last used, and the code they were admitted with only as a keyed
// hash, in a file its owner alone may read. Tokens of another code are not taken back.
class TokenStore
{
public:
    struct Token {
        QByteArray hash;  // SHA-256 of the token
        qint64 usedMs = 0; // wall clock, ms since the epoch
    };

    // Nothing is kept where path is empty.
    explicit TokenStore(const QString &path = {});

    // The program's own place for it (the service's state folder).
    static QString defaultPath();
    static QByteArray hashOf(const QString &token);

    QString path() const { return m_path; }
    // The tokens kept for this code; none when the file is missing, unreadable, of another
    // code or not ours. whole, if given, tells whether the file is ours, of this code, and gave
    // every entry it holds: saving them again would change nothing but the salt. refused, if
    // given, says why a file that is there was not taken (a link, another user's, open to
    // others): it is to be replaced.
    std::vector<Token> load(const QString &code, bool *whole = nullptr, QString *refused = nullptr) const;
    // False, with the reason, when the file cannot be written.
    bool save(const QString &code, const std::vector<Token> &tokens, QString *error = nullptr) const;

private:
    QString m_path;
};

} // namespace hp
