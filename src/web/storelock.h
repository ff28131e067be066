#pragma once

#include <QString>

class QLockFile;

namespace hp {

// One program at a time keeps a file (the token store): two that each wrote their whole list
// would undo each other's "Send pages away". Held until destroyed or the program ends, a crash
// included: the system lets it go with the process, so no stale lock is left behind.
class StoreLock
{
public:
    // Taken beside path, as path + ".lock".
    explicit StoreLock(const QString &path);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool held() const { return m_held; }
    // When not held: which program holds it ("handpad-headless, process 812"), or why it
    // could not be taken.
    QString why() const { return m_why; }

private:
    bool m_held = false;
    QString m_why;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    QLockFile *m_lock = nullptr;
#endif
};

} // namespace hp
