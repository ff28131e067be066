#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace hp {

// The window's pictures and fixed texts, compiled in from resources/.
namespace Artwork {

// :/name.svg rendered to fit size, keeping its proportions
QPixmap pixmap(const QString &name, const QSize &size);
// :/name.svg drawn to fill size exactly (transparent where the picture is missing); the
// picture's own size in *own when asked. Empty for an empty size.
QImage image(const QString &name, const QSize &size, QSize *own = nullptr);
// :/name.svg drawn to fill size exactly, once per size; and at its own size.
QPixmap filling(const QString &name, const QSize &size);
QPixmap ownSize(const QString &name);
QIcon icon();
QString aboutText();
QString supportAddress();
QString rightsText();

} // namespace Artwork

} // namespace hp
