/*
 * Paints a picture under a widget by filtering its paint events: the filter draws first, then
 * passes the event on so the widget paints over it. The widget is the parent, so the filter ends
 * with it.
 */
#include "look/artbehind.h"

#include "look/artwork.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace hp {

ArtBehind::ArtBehind(QWidget *control, const QString &art, Fit fit, const QColor &under)
    : QObject(control), m_control(control), m_art(art), m_fit(fit), m_under(under)
{
    control->installEventFilter(this);
}

bool ArtBehind::eventFilter(QObject *watched, QEvent *event)
{
    // Before the control paints itself: what it draws lies on the picture.
    if (watched == m_control && event->type() == QEvent::Paint) {
        // Must end before the widget opens its own painter, as a device takes one at a time; the
        // block's end sees to that.
        QPainter painter(m_control);
        const QRect area = m_control->rect();
        if (m_under.isValid())
            painter.fillRect(area, m_under);
        if (m_fit == Fill) {
            painter.drawPixmap(0, 0, Artwork::filling(m_art, area.size()));
        } else {
            // A 64-pixel picture in a 200-pixel control starts at 68; a larger one starts below
            // zero and is cut on both sides.
            const QPixmap own = Artwork::ownSize(m_art);
            painter.drawPixmap((area.width() - own.width()) / 2, (area.height() - own.height()) / 2,
                               own);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hp
