#pragma once

#include <QString>

#include <optional>

namespace hp {

// The web handpad's access code kept in a file of the user's own, so that it is not on the
// command line (which every local user can read in the process list): the first line, trimmed.
// Nothing, with the reason in words, when the file is missing or unreadable, when group or
// others may read it, or when it holds no valid code.
std::optional<QString> readAccessCodeFile(const QString &path, QString *error);

} // namespace hp
