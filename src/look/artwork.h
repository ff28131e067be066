#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace hp {

// The window's pictures and fixed texts, compiled in from resources/.
namespace Artwork {

// :/name.svg rendered to fit size, keeping its proportions
QPixmap pixmap(const QString &name, const QSize &size);
QIcon icon();
QString aboutText();
QString supportAddress();
QString rightsText();

} // namespace Artwork

} // namespace hp
