/*
 * Builds fonts from the two family names and a point size; the style hint guides Qt's substitute
 * when a family is missing.
 */
#include "look/fonts.h"

namespace hp::Fonts {

QFont sans(qreal points)
{
    QFont f{QString::fromLatin1(SansFamily)};
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

QFont sansBold(qreal points)
{
    QFont f = sans(points);
    f.setBold(true);
    return f;
}

QFont mono(qreal points)
{
    QFont f{QString::fromLatin1(MonoFamily)};
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    return f;
}

} // namespace hp::Fonts
