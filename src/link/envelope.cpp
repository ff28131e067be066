/*
 * Builds the frames sent to the controller, each as one byte array from start byte to end byte.
 * The number-only ones go through frame(); locationFrame() lays out its own because of the text
 * field. Values are cut to their low eight bits without a check, so callers must keep them in
 * range.
 */
#include "link/envelope.h"

namespace hp {

namespace {

QByteArray frame(std::uint8_t type, std::uint8_t code, std::initializer_list<int> body = {})
{
    QByteArray out;
    // The 4 is for the start, type, code and end bytes around the body.
    out.reserve(int(body.size()) + 4);
    out.append(char(StartByte));
    out.append(char(type));
    out.append(char(code));
    for (int v : body)
        out.append(char(std::uint8_t(v)));
    out.append(char(EndByte));
    return out;
}

} // namespace

QByteArray keyFrame(KeyCode key)
{
    return frame(TypeKey, std::uint8_t(key));
}

QByteArray cancelFrame()
{
    return frame(TypeData, CodeCancel);
}

QByteArray coordinatesFrame(int raHours, int raMinutes, int raSeconds, bool decSouth,
                            int decDegrees, int decMinutes, int decSeconds)
{
    return frame(TypeData, std::uint8_t(DataKind::Coordinates),
                 {raHours, raMinutes, raSeconds, decSouth ? 1 : 0, decDegrees, decMinutes,
                  decSeconds});
}

QByteArray catalogue4Frame(const std::array<int, 4> &d)
{
    return frame(TypeData, std::uint8_t(DataKind::Catalogue4), {d[0], d[1], d[2], d[3]});
}

QByteArray catalogue3Frame(const std::array<int, 3> &d)
{
    return frame(TypeData, std::uint8_t(DataKind::Catalogue3), {d[0], d[1], d[2]});
}

QByteArray locationFrame(const LocationValues &v)
{
    QByteArray out;
    // 30 bytes: 3 of header, 14 of name, 12 of numbers and the end byte.
    out.reserve(30);
    out.append(char(StartByte));
    out.append(char(TypeData));
    out.append(char(DataKind::Location));
    // The name field must fill its 14 bytes, or the numbers behind it would shift: a name of 3
    // bytes gets 11 spaces.
    QByteArray name = v.name.left(LocationNameLength);
    name.append(QByteArray(LocationNameLength - name.size(), ' '));
    out.append(name);
    for (int b : {int(v.timeZoneCode), v.longitudeEast ? 1 : 0, 0, v.longitudeDegrees,
                  v.longitudeMinutes, v.longitudeSeconds, v.latitudeSouth ? 1 : 0, 0,
                  v.latitudeDegrees, v.latitudeMinutes, v.latitudeSeconds, v.horizon})
        out.append(char(std::uint8_t(b)));
    out.append(char(EndByte));
    return out;
}

QByteArray dateTimeFrame(int day, int month, int year, int hours, int minutes, int seconds)
{
    // The year 2024 goes out as 7 and 232, since 7 * 256 + 232 = 2024.
    return frame(TypeData, std::uint8_t(DataKind::DateTime),
                 {day, month, (year >> 8) & 0xFF, year & 0xFF, hours, minutes, seconds});
}

} // namespace hp
