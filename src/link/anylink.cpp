/*
 * Forwards the Link calls to one owned implementation, which open() chooses by the name and keeps
 * until a name of the other kind comes. Its signals are connected to this object's own, so a
 * listener's connections survive the swap.
 */
#include "link/anylink.h"

namespace hp {

AnyLink::AnyLink(QObject *parent) : Link(parent) {}

AnyLink::~AnyLink()
{
    // Disconnected before closing, so that nothing the link emits while it closes reaches this
    // half-destroyed object.
    if (m_current) {
        m_current->disconnect(this);
        QString ignored;
        m_current->close(&ignored);
    }
}

bool AnyLink::open(const QString &name, QString *error)
{
    if (isOpen() || isConnecting()) {
        if (error)
            *error = tr("The port is already open.");
        return false;
    }
    const LinkKind kind = linkKindFor(name);
    if (!m_current || kind != m_kind) {
        if (m_current) {
            // open() may run inside one of the old link's own signals.
            m_current->disconnect(this);
            m_current.release()->deleteLater();
        }
        m_current = makeLink(kind);
        m_kind = kind;
        connect(m_current.get(), &Link::opened, this, &Link::opened);
        connect(m_current.get(), &Link::openFailed, this, &Link::openFailed);
        connect(m_current.get(), &Link::bytesReceived, this, &Link::bytesReceived);
        connect(m_current.get(), &Link::deviceLost, this, &Link::deviceLost);
    }
    // The link may emit opened() before this returns, so the connections above have to be in place
    // by now.
    return m_current->open(name, error);
}

bool AnyLink::close(QString *error)
{
    return !m_current || m_current->close(error);
}

bool AnyLink::write(const QByteArray &bytes, QString *error)
{
    if (!m_current) {
        if (error)
            *error = tr("The port is closed.");
        return false;
    }
    return m_current->write(bytes, error);
}

} // namespace hp
