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

QFont sans(qreal points);
QFont sansBold(qreal points);
QFont mono(qreal points);

} // namespace Fonts

} // namespace hp
