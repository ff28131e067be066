/*
 * Takes what the widget drew as one pixmap, recolours it through Theme and paints the result in
 * its place.
 */
#include "look/nighteffect.h"

#include "look/theme.h"

#include <QPainter>

namespace hp {

NightEffect::NightEffect(int brightness, QObject *parent)
    : QGraphicsEffect(parent), m_brightness(brightness)
{
}

void NightEffect::setBrightness(int percent)
{
    if (percent == m_brightness)
        return;
    m_brightness = percent;
    update();
}

void NightEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (source.isNull())
        return;
    QImage image = source.toImage();
    Theme::recolour(image, m_brightness);
    // The pixmap and its offset are in device coordinates, so the painter's transform is dropped
    // for this draw and put back.
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(world);
}

} // namespace hp
