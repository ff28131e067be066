#include "look/artwork.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#ifdef HANDPAD_QT_SVG
#include <QSvgRenderer>
#endif

namespace hp::Artwork {

namespace {

#ifndef HANDPAD_QT_SVG
// Without QtSvg the resource holds the picture rendered at build time at this many times its
// own size (CMakeLists.txt renders it).
constexpr int RenderedZoom = HANDPAD_ART_ZOOM;
#endif

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/%1.svg").arg(name);
}

// The picture read once and drawn at the size sizeFor gives for its own size (transparent where
// the picture is missing); null for an empty size.
template <typename SizeFor>
QImage draw(const QString &name, SizeFor sizeFor)
{
#ifdef HANDPAD_QT_SVG
    QSvgRenderer svg(resourcePath(name));
    const QSize size = sizeFor(svg.isValid() ? svg.defaultSize() : QSize());
    if (size.isEmpty())
        return {};
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter painter(&out);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return out;
#else
    const QImage rendered(resourcePath(name));
    const QSize size = sizeFor(rendered.isNull() ? QSize() : rendered.size() / RenderedZoom);
    if (size.isEmpty())
        return {};
    if (rendered.isNull()) {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        return out;
    }
    return rendered.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
#endif
}

} // namespace

QImage image(const QString &name, const QSize &size, QSize *own)
{
    return draw(name, [&](QSize ownSize) {
        if (own)
            *own = ownSize;
        return size;
    });
}

QPixmap pixmap(const QString &name, const QSize &size)
{
    // Pictures are asked for again and again (a slew picture several times a second): draw
    // each one once per size.
    const QString key = QStringLiteral("hp-art:%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const QImage drawn = draw(name, [&](QSize fit) {
        if (fit.isEmpty())
            return size;
        fit.scale(size, Qt::KeepAspectRatio);
        return fit.isEmpty() ? size : fit;
    });
    QPixmap out = drawn.isNull() ? QPixmap() : QPixmap::fromImage(drawn);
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
