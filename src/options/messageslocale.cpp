/*
 * Picks the one locale name that governs messages and tells whether it is a plain one, for which
 * translations are not wanted.
 */
#include "options/messageslocale.h"

#include <QtGlobal>

namespace hp {

// An empty value counts as unset: LC_ALL="" with LANG=de_DE gives de_DE.
MessagesLocale::MessagesLocale(const QString &lcAll, const QString &lcMessages, const QString &lang)
    : m_name(!lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang)
{
}

MessagesLocale MessagesLocale::fromEnvironment()
{
    return MessagesLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                          qEnvironmentVariable("LANG"));
}

bool MessagesLocale::isPlain() const
{
    return m_name.isEmpty() || m_name == QLatin1String("C") || m_name == QLatin1String("POSIX");
}

} // namespace hp
