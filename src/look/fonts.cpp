/*
 * Builds the window's fonts as a preferred family, a fallback and a style hint. sansBold starts
 * from sans, and display sizes mono by measuring it.
 */
#include "look/fonts.h"

#include <QFontMetricsF>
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

QFont display()
{
    // The face's own advance, measured large so that hinting does not round it.
    constexpr int ProbePixels = 1000;
    QFont probe = mono(DisplayPoints);
    probe.setPixelSize(ProbePixels);
    // The probe's em is 1000 pixels, so dividing by that gives the advance in em. A face advancing
    // 0.60 em gets 16.8 * 0.55 / 0.60 = 15.4 points.
    const qreal advanceEm = QFontMetricsF(probe).horizontalAdvance(QLatin1Char('0')) / ProbePixels;
    QFont f = mono(DisplayPoints);
    // Without a measured advance the size stays at DisplayPoints, which also avoids dividing by
    // zero.
    if (advanceEm > 0)
        f.setPointSizeF(DisplayPoints * DisplayAdvanceEm / advanceEm);
    return f;
}

} // namespace hp::Fonts
