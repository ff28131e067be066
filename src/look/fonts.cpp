#include "look/fonts.h"

#include <QStringList>

namespace hp::Fonts {

QFont sans(qreal points)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(SansFamily), QString::fromLatin1(SansFallback)});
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
    QFont f;
    f.setFamilies({QString::fromLatin1(MonoFamily), QString::fromLatin1(MonoFallback)});
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    return f;
}

} // namespace hp::Fonts
