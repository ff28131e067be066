#include "link/reconnectwatcher.h"

#include "link/link.h"
#include "link/portlist.h"
#include "link/tcpaddress.h"

namespace hp {

ReconnectWatcher::ReconnectWatcher(Link *link, QObject *parent) : QObject(parent), m_link(link)
{
    connect(&m_timer, &QTimer::timeout, this, &ReconnectWatcher::tryAgain);
    connect(m_link, &Link::deviceLost, this, &ReconnectWatcher::onLost);
    connect(m_link, &Link::opened, this, &ReconnectWatcher::onOpened);
    // A failed attempt is no news: the next tick tries again.
    connect(m_link, &Link::openFailed, this, [this] { m_attempting = false; });
}

void ReconnectWatcher::startTimer()
{
    m_timer.start(isTcpName(m_target) ? m_networkIntervalMs : m_intervalMs);
}

void ReconnectWatcher::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        m_timer.stop();
    else if (!m_target.isEmpty() && !m_link->isOpen())
        startTimer();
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
    m_attempting = false;
}

void ReconnectWatcher::onLost()
{
    m_attempting = false;
    if (m_enabled && !m_target.isEmpty())
        startTimer();
}

bool ReconnectWatcher::deviceBack(const QString &target) const
{
    if (isTcpName(target))
        return true;
    return portlist::isPresent(target);
}

void ReconnectWatcher::onOpened()
{
    if (!m_attempting)
        return; // the user's own opening
    m_attempting = false;
    m_timer.stop();
    emit reconnected(m_target);
}

void ReconnectWatcher::tryAgain()
{
    if (m_link->isOpen()) {
        m_timer.stop();
        return;
    }
    if (m_link->isConnecting() || !deviceBack(m_target))
        return;
    // A node that has just appeared may not be ready (permissions still being set): the next
    // tick tries again, without a word. opened() tells of success, at once or later.
    m_attempting = true;
    QString ignored;
    if (!m_link->open(m_target, &ignored))
        m_attempting = false;
}

} // namespace hp
