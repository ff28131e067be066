#pragma once

#include <QString>

#include <optional>

namespace hp {

// The web handpad's access code kept in a file of the user's own, so that it is not on the
// command line (which every local user can read in the process list): the first line, trimmed.
// Nothing, with the reason in words, when the file is missing or unreadable, when it is another
// user's, when group or others may read, write or run it, or when it holds no valid code.
std::optional<QString> readAccessCodeFile(const QString &path, QString *error);

// A new random code written over the code file at path, atomically, with mode 0600 and the
// owner the file had (a new file: the service's user where there is one, else the caller).
// The code, or nothing with the reason.
std::optional<QString> writeNewAccessCode(const QString &path, QString *error);

} // namespace hp
