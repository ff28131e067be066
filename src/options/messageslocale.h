#pragma once

#include <QString>

namespace hp {

// The locale the system's messages follow, read as gettext reads it: LC_ALL, else LC_MESSAGES,
// else LANG; none of them set is the plain C locale.
class MessagesLocale
{
public:
    MessagesLocale(const QString &lcAll, const QString &lcMessages, const QString &lang);
    // From this process's environment.
    static MessagesLocale fromEnvironment();

    QString name() const { return m_name; }
    // Exactly C or POSIX: a program speaks its own untranslated words, whatever LANGUAGE says.
    // C.UTF-8 is not: there the LANGUAGE list counts.
    bool isPlain() const;

private:
    QString m_name;
};

} // namespace hp
