/*
 * Renders SVG pictures from the compiled-in resources into pixmaps, with Qt's application-wide
 * pixmap cache in front of the rendering, and hands out the program's fixed texts.
 */
#include "look/artwork.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace hp::Artwork {

QPixmap pixmap(const QString &name, const QSize &size)
{
    // Pictures are asked for again and again (a slew picture several times a second): draw
    // each one once per size.
    const QString key = QStringLiteral("hp-art:%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QSvgRenderer svg(QStringLiteral(":/%1.svg").arg(name));
    QSize fit = svg.defaultSize();
    // A 100 x 50 picture asked for at 64 x 64 comes out as 64 x 32, so the pixmap can be smaller
    // than size. An SVG that fails to load leaves the pixmap transparent, and that blank is cached
    // too.
    fit.scale(size, Qt::KeepAspectRatio);
    QPixmap out(fit.isEmpty() ? size : fit);
    out.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter painter(&out);
        svg.render(&painter);
    }
    QPixmapCache::insert(key, out);
    return out;
}

QIcon icon()
{
    return QIcon(pixmap(QStringLiteral("icon"), QSize(64, 64)));
}

static QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString aboutText()
{
    return resourceText(QStringLiteral(":/about.txt"));
}

QString supportAddress()
{
    return QStringLiteral("https://handpad.example.org/support");
}

QString rightsText()
{
    return QStringLiteral("\n\n\u00A9 2026 The Handpad developers");
}

} // namespace hp::Artwork
