#include "look/artwork.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>

#include <functional>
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

// Drawn once per key: the window asks for the same pictures again and again.
QPixmap cached(const QString &key, const std::function<QImage()> &draw)
{
    QPixmap out;
    if (QPixmapCache::find(key, &out))
        return out;
    const QImage drawn = draw();
    out = drawn.isNull() ? QPixmap() : QPixmap::fromImage(drawn);
    QPixmapCache::insert(key, out);
    return out;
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
    return cached(QStringLiteral("hp-art:%1@%2x%3").arg(name).arg(size.width()).arg(size.height()), [&] {
        return draw(name, [&](QSize fit) {
            if (fit.isEmpty())
                return size;
            fit.scale(size, Qt::KeepAspectRatio);
            return fit.isEmpty() ? size : fit;
        });
    });
}

QPixmap filling(const QString &name, const QSize &size)
{
    return cached(QStringLiteral("hp-art-fill:%1@%2x%3").arg(name).arg(size.width()).arg(size.height()),
                  [&] { return image(name, size); });
}

QPixmap ownSize(const QString &name)
{
    return cached(QStringLiteral("hp-art-own:%1").arg(name),
                  [&] { return draw(name, [](QSize own) { return own; }); });
}

QIcon icon()
{
    return QIcon(pixmap(QStringLiteral("icon"), QSize(64, 64)));
}

QString aboutText()
{
    return QCoreApplication::translate(
        "hp::About",
        "Handpad 1.0\n"
        "Virtual hand controller for computerised telescope mounts.\n"
        "\n"
        "Runs the mount's handpad on a PC: the controller's menus, status page\n"
        "and entry screens appear here, and every key goes to the mount.\n"
        "Connect the handpad port on the mount head to a USB port of the PC\n"
        "with a USB-serial cable (230400 baud, 8N1).\n"
        "The keys and screens work as on the mount's own handpad;\n"
        "see the mount's user manual for its menus.");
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
