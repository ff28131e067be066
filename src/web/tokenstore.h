#pragma once

#include <QByteArray>
#include <QString>

#include "web/codecheck.h"

#include <optional>
#include <vector>

namespace hp {

// The browsers admitted to the web handpad, kept across restarts: each token only as its
// SHA-256 with the time it was last used, and the code they were admitted with only as its
// slow check value (CodeCheck), in a file its owner alone may read. Reading and writing are
// quick; working out the check is the caller's, off the shared thread.
class TokenStore
{
public:
    struct Token {
        QByteArray hash;  // SHA-256 of the token
        qint64 usedMs = 0; // wall clock, ms since the epoch
    };
    // What a file of ours holds.
    struct Kept {
        CodeCheck check; // its salt, iterations and value
        // Written before the check was slow: its value is an HMAC-SHA256 of the code, keyed
        // with the salt (olderCheckOf). Taken once, then written anew.
        bool older = false;
        std::vector<Token> tokens;
        bool whole = false; // every entry it holds was taken
    };

    // Nothing is kept where path is empty.
    explicit TokenStore(const QString &path = {});

    // The program's own place for it (the service's state folder).
    static QString defaultPath();
    static QByteArray hashOf(const QString &token);
    static QByteArray olderCheckOf(const QString &code, const QByteArray &salt);

    QString path() const { return m_path; }
    // The file as it is: nothing when it is missing, unreadable, not a store, or not ours.
    // refused, if given, says why a file that is there was not taken (a link, another user's,
    // open to others, a check no store of ours asks for): it is to be replaced.
    std::optional<Kept> read(QString *refused = nullptr) const;
    // False, with the reason, when the file cannot be written. check must be worked out.
    bool save(const CodeCheck &check, const std::vector<Token> &tokens, QString *error = nullptr) const;
    // No file at all (nothing to keep, and no check yet to write it with).
    bool remove(QString *error = nullptr) const;

private:
    QString m_path;
};

} // namespace hp
