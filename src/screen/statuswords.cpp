/*
 * Looks a status word up in a fixed table by exact, case-sensitive match before translating it.
 */
#include "screen/statuswords.h"

#include <QCoreApplication>

namespace hp {

QString StatusWords::said(const QString &word)
{
    for (const char *w : All)
        if (word == QLatin1String(w))
            return QCoreApplication::translate(Context, w);
    return word;
}

} // namespace hp
