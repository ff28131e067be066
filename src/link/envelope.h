#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// The link envelope: 250, type, code, body, 251. No length, no checksum, no escaping;
// numbers travel as the byte that holds the number itself.
namespace hp {

constexpr std::uint8_t StartByte = 250;
constexpr std::uint8_t EndByte = 251;

constexpr std::uint8_t TypeScreen = 'R'; // controller -> PC
constexpr std::uint8_t TypeKey = 'A';    // PC -> controller
constexpr std::uint8_t TypeData = 'B';   // PC -> controller
constexpr std::uint8_t CodeCancel = 'C';

enum class KeyCode : std::uint8_t {
    Up = 'q',
    Down = 'z',
    Left = '1',
    Right = '3',
    Select1 = 'm',
    Select2 = ' ',
    Select3 = 27,
};

enum class DataKind : std::uint8_t {
    Coordinates = '1',
    Catalogue4 = '2',
    Location = '3',
    DateTime = '4',
    Catalogue3 = '5',
};

constexpr int LocationNameLength = 14;

QByteArray keyFrame(KeyCode key);
QByteArray cancelFrame();

QByteArray coordinatesFrame(int raHours, int raMinutes, int raSeconds, bool decSouth,
                            int decDegrees, int decMinutes, int decSeconds);
QByteArray catalogue4Frame(const std::array<int, 4> &digits);
QByteArray catalogue3Frame(const std::array<int, 3> &digits);

struct LocationValues {
    QByteArray name; // exactly LocationNameLength bytes, already padded or cut
    std::uint8_t timeZoneCode = 0;
    bool longitudeEast = false;
    int longitudeDegrees = 0, longitudeMinutes = 0, longitudeSeconds = 0;
    bool latitudeSouth = false;
    int latitudeDegrees = 0, latitudeMinutes = 0, latitudeSeconds = 0;
    int horizon = 0;
};
QByteArray locationFrame(const LocationValues &v);

// The year goes out as 16 bits, high byte first.
QByteArray dateTimeFrame(int day, int month, int year, int hours, int minutes, int seconds);

} // namespace hp
