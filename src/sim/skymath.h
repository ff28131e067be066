#pragma once

#include <QDateTime>
#include <QString>

// Just enough astronomy for a believable status screen, and the text forms the screens use.
namespace hp::sim {

struct Equatorial {
    double raHours = 0;    // 0 <= ra < 24
    double decDegrees = 0; // -90..90
};

struct Horizontal {
    double azimuthDegrees = 0; // from north through east
    double altitudeDegrees = 0;
};

double normalizedHours(double hours);
double localSiderealHours(const QDateTime &utc, double longitudeEastDegrees);
Horizontal toHorizontal(const Equatorial &eq, double siderealHours, double latitudeDegrees);

// "05h35m17s", "+05°23'28\"", "123°45'06\"", "05:35:17".
QString raText(double hours);
QString decText(double degrees);
QString azimuthText(double degrees);
QString clockText(int hours, int minutes, int seconds);
// "N05:23:28" style, as a whole-number triple with a hemisphere letter.
QString signedTripleText(QChar hemisphere, int a, int b, int c);
// "W071°03'42\"": degrees padded to degreeDigits.
QString angleText(QChar hemisphere, int degrees, int minutes, int seconds, int degreeDigits);
// "UTC+05:30" from a signed count of half hours east of UTC.
QString zoneText(int halfHours);

} // namespace hp::sim
