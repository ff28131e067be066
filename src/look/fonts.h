#pragma once

#include <QFont>

namespace hp {

// The window's typefaces. Each caption must show its whole text at the point size the layout
// gives it, so the proportional faces are the narrow-set Liberation Sans (fonts-liberation2);
// the display and the object list keep a monospace (fonts-dejavu-core).
namespace Fonts {

inline constexpr const char *SansFamily = "Liberation Sans";
inline constexpr const char *MonoFamily = "DejaVu Sans Mono";
// Where those are not installed (Windows): Arial has Liberation Sans's widths, Consolas is the
// system's monospace.
inline constexpr const char *SansFallback = "Arial";
inline constexpr const char *MonoFallback = "Consolas";
// The size of the interface font the layout was drawn with; the About texts use it.
inline constexpr qreal InterfacePoints = 8.25;
// The display was drawn for a monospace whose characters advance 0.55 em at 16.8 pt: 24 to 25
// of them on a row of its box.
inline constexpr qreal DisplayPoints = 16.8;
inline constexpr qreal DisplayAdvanceEm = 0.55;

QFont sans(qreal points);
QFont sansBold(qreal points);
QFont mono(qreal points);
// The monospace at the size whose characters advance as far as the display was drawn for, so
// its rows hold as many of them: smaller than DisplayPoints for a wider face.
QFont display();

} // namespace Fonts

} // namespace hp
