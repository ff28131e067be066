/*
 * Fails open() and write() with one stored reason, a general sentence if the constructor got an
 * empty one, and emits nothing; close() succeeds as nothing is held.
 */
#include "link/unavailablelink.h"

namespace hp {

UnavailableLink::UnavailableLink(const QString &reason, QObject *parent)
    : Link(parent),
      m_reason(reason.isEmpty() ? tr("This program cannot open network bridges.") : reason)
{
}

bool UnavailableLink::open(const QString &, QString *error)
{
    if (error)
        *error = m_reason;
    return false;
}

bool UnavailableLink::close(QString *)
{
    return true;
}

bool UnavailableLink::write(const QByteArray &, QString *error)
{
    if (error)
        *error = m_reason;
    return false;
}

} // namespace hp
