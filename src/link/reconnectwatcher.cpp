/*
 * Polls for a lost device and reopens it. The owner names the line with opened(); a loss then
 * starts the timer, and each tick runs tryAgain() until an opening succeeds. After forget() there
 * is no target, and nothing starts the timer until opened() is called again.
 */
#include "link/reconnectwatcher.h"

#include "link/link.h"
#include "link/portlist.h"

#include <QFileInfo>

namespace hp {

ReconnectWatcher::ReconnectWatcher(Link *link, QObject *parent) : QObject(parent), m_link(link)
{
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ReconnectWatcher::tryAgain);
    connect(m_link, &Link::deviceLost, this, &ReconnectWatcher::onLost);
}

void ReconnectWatcher::setEnabled(bool on)
{
    // Switching on while a remembered line is down starts the search, even when the loss came
    // while it was off.
    m_enabled = on;
    if (!on)
        m_timer.stop();
    else if (!m_target.isEmpty() && !m_link->isOpen())
        m_timer.start();
}

void ReconnectWatcher::opened(const QString &name, const QString &target)
{
    m_timer.stop();
    m_target = target.isEmpty() ? name : target;
}

void ReconnectWatcher::forget()
{
    m_timer.stop();
    m_target.clear();
}

void ReconnectWatcher::onLost()
{
    if (m_enabled && !m_target.isEmpty())
        m_timer.start();
}

bool ReconnectWatcher::deviceBack(const QString &target) const
{
    return QFileInfo::exists(portlist::devicePath(target));
}

void ReconnectWatcher::tryAgain()
{
    // The line may have been opened by other means between two ticks.
    if (m_link->isOpen()) {
        m_timer.stop();
        return;
    }
    if (!deviceBack(m_target))
        return;
    // A node that has just appeared may not be ready (permissions still being set): the next
    // tick tries again, without a word.
    QString ignored;
    if (!m_link->open(m_target, &ignored))
        return;
    m_timer.stop();
    emit reconnected(m_target);
}

} // namespace hp
