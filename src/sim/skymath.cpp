/*
 * Converts sky positions between equatorial and horizontal form and formats angles and times as
 * fixed-width text. A caller gets sidereal time from localSiderealHours(), passes it to
 * toHorizontal(), and gives the results to the text functions. These are free functions that keep
 * no state between calls; hours and degrees go in, and radians stay internal.
 */
#include "sim/skymath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hp::sim {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180.0;
const QChar Degree(0x00B0);

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Whole seconds of a value in units, rounded down so that 59.99 s never shows as 60.
void split(double value, int &whole, int &minutes, int &seconds)
{
    // The small addition saves a second that binary rounding would lose: 5h35m17s is 20117 s, but
    // may multiply out to 20116.9999999. Values must not be negative, or the remainders would be
    // too.
    const long long total = static_cast<long long>(std::floor(value * 3600.0 + 1e-6));
    whole = int(total / 3600);
    minutes = int(total / 60 % 60);
    seconds = int(total % 60);
}

} // namespace

double normalizedHours(double hours)
{
    double h = std::fmod(hours, 24.0);
    if (h < 0)
        h += 24.0;
    // A tiny negative remainder plus 24 can round to exactly 24, outside the promised range.
    return h >= 24.0 ? 0.0 : h;
}

double localSiderealHours(const QDateTime &utc, double longitudeEastDegrees)
{
    static const QDateTime J2000(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    const double days = double(J2000.msecsTo(utc)) / 86400000.0;
    // Sidereal hours at Greenwich grow by about 24.0657 per day from J2000, and 15 degrees east
    // add one hour: at J2000 itself, 90 degrees east gives 24.697, wrapped to 0.697.
    return normalizedHours(18.697374558 + 24.06570982441908 * days + longitudeEastDegrees / 15.0);
}

Horizontal toHorizontal(const Equatorial &eq, double siderealHours, double latitudeDegrees)
{
    const double ha = (siderealHours - eq.raHours) * 15.0 * Rad;
    const double dec = eq.decDegrees * Rad;
    const double lat = latitudeDegrees * Rad;
    const double sinAlt = std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(lat) * std::cos(ha);
    // Rounding can push the sine just past 1 near the zenith, where asin would return NaN.
    const double alt = std::asin(std::clamp(sinAlt, -1.0, 1.0));
    const double y = -std::cos(dec) * std::sin(ha);
    const double x = std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(ha);
    double az = std::atan2(y, x) / Rad;
    // atan2 gives -180 to 180; western azimuths come out negative, so -90 becomes 270.
    if (az < 0)
        az += 360.0;
    return {az >= 360.0 ? 0.0 : az, alt / Rad};
}

QString raText(double hours)
{
    int h = 0, m = 0, s = 0;
    split(normalizedHours(hours), h, m, s);
    // split() may round a value just under 24 h up to 24, which must show as 00.
    return QStringLiteral("%1h%2m%3s").arg(two(h % 24), two(m), two(s));
}

QString decText(double degrees)
{
    int d = 0, m = 0, s = 0;
    // The sign is taken from degrees itself, since whole degrees would lose it: -0.5 gives
    // -00°30'00".
    split(std::fabs(degrees), d, m, s);
    return QStringLiteral("%1%2%3%4'%5\"")
        .arg(degrees < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(two(d), Degree, two(m), two(s));
}

QString azimuthText(double degrees)
{
    int d = 0, m = 0, s = 0;
    split(degrees, d, m, s);
    return QStringLiteral("%1%2%3'%4\"")
        .arg(d % 360, 3, 10, QLatin1Char('0'))
        .arg(Degree)
        .arg(two(m), two(s));
}

QString clockText(int hours, int minutes, int seconds)
{
    return QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(seconds));
}

QString signedTripleText(QChar hemisphere, int a, int b, int c)
{
    return hemisphere + clockText(a, b, c);
}

QString angleText(QChar hemisphere, int degrees, int minutes, int seconds, int degreeDigits)
{
    return QStringLiteral("%1%2%3%4'%5\"")
        .arg(hemisphere)
        .arg(degrees, degreeDigits, 10, QLatin1Char('0'))
        .arg(Degree)
        .arg(two(minutes), two(seconds));
}

QString zoneText(int halfHours)
{
    // Halves the magnitude, so -7 gives 3 and a remainder of 1: UTC-03:30.
    const int a = std::abs(halfHours);
    return QStringLiteral("UTC%1%2:%3")
        .arg(halfHours < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(two(a / 2), a % 2 ? QStringLiteral("30") : QStringLiteral("00"));
}

} // namespace hp::sim
