#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The screen frames the simulated controller sends, laid out as the handpad's decoders read
// them. Text goes through displayBytes(): ASCII, the degree sign as 248, anything else '?', so a
// body never holds a frame marker.
namespace hp::sim {

// The status screen is 100 bytes: the tracking speed code is the 30th byte of line 1 (end - 67)
// and the four other status bytes follow line 3 (end - 6 to end - 3).
constexpr int StatusFrameLength = 100;
constexpr int StatusLine1Width = 29;
constexpr int StatusLine2Width = 40;
constexpr int StatusLine3Width = 20;
constexpr int MenuLineWidth = 20;
constexpr int MenuLines = 4;

struct StatusContent {
    QString line1, line2, line3;
    std::uint8_t trackingSpeed = 249;
    std::uint8_t tracking = 1;
    std::uint8_t coordinateKind = 1;
    std::uint8_t slewMode = 1;
    std::uint8_t slewDirection = 0;
};

// The text cut or padded with spaces to width bytes of the controller's character set.
QByteArray displayBytes(const QString &text, int width);

QByteArray noTextScreen();
// selectedLine 1..4, or 0 for a page with no line selected (a notice).
QByteArray menuScreen(const std::array<QString, MenuLines> &lines, int selectedLine);
QByteArray yesNoScreen(const QString &line1, const QString &line2);
QByteArray coordinatesEntryScreen(const QString &line1, const QString &line2, const QString &line3);
QByteArray catalogue4EntryScreen(const QString &line1, const QString &line2);
QByteArray catalogue3EntryScreen(const QString &line1, const QString &line2);
QByteArray locationEntryScreen(const std::array<QString, 5> &lines);
QByteArray dateTimeEntryScreen(const QString &line1, const QString &line2);
QByteArray statusScreen(const StatusContent &content);

} // namespace hp::sim
