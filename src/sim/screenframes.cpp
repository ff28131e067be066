/*
 * Builds the byte frames of the controller's screens. Each screen function fixes a screen code and
 * the index of the end marker, places any lines it has in a ScreenBuilder and takes the finished
 * bytes out. Text passes through displayBytes(), which returns exactly the width asked for, so a
 * long or short line can't shift what follows it. Nothing is kept between calls.
 */
#include "sim/screenframes.h"

#include "link/envelope.h"

namespace hp::sim {

namespace {

constexpr char DegreeByte = char(248);

// 250, 'R', code, then the body with its pieces at their offsets, then 251.
class ScreenBuilder
{
public:
    // bodyEnd is the index of the end marker, so the frame is bodyEnd + 1 bytes. Filling with
    // spaces first leaves the gaps between pieces blank.
    ScreenBuilder(char code, int bodyEnd) : m_frame(bodyEnd + 1, ' ')
    {
        m_frame[0] = char(StartByte);
        m_frame[1] = char(TypeScreen);
        m_frame[2] = code;
        m_frame[bodyEnd] = char(EndByte);
    }

    ScreenBuilder &text(int offset, int width, const QString &line)
    {
        // Replacing width bytes with width bytes keeps the frame length, so the offsets hold in
        // whatever order the pieces are placed.
        m_frame.replace(offset, width, displayBytes(line, width));
        return *this;
    }

    ScreenBuilder &byte(int offset, std::uint8_t value)
    {
        m_frame[offset] = char(value);
        return *this;
    }

    QByteArray frame() const { return m_frame; }

private:
    QByteArray m_frame;
};

} // namespace

QByteArray displayBytes(const QString &text, int width)
{
    QByteArray out;
    out.reserve(width);
    for (const QChar c : text) {
        if (out.size() == width)
            break;
        if (c == QChar(0x00B0))
            out.append(DegreeByte);
        else if (c.unicode() >= 32 && c.unicode() <= 126)
            out.append(char(c.unicode()));
        else
            out.append('?');
    }
    // The loop stops at width, so this count is never negative; an empty text gives width spaces.
    out.append(QByteArray(width - out.size(), ' '));
    return out;
}

QByteArray noTextScreen()
{
    return ScreenBuilder('1', 3).frame();
}

QByteArray menuScreen(const std::array<QString, MenuLines> &lines, int selectedLine)
{
    // Four lines of 20 fill offsets 3 to 82, the selected line number takes 83 and the end marker
    // 84.
    ScreenBuilder b('2', 84);
    for (int n = 0; n < MenuLines; ++n)
        b.text(3 + n * MenuLineWidth, MenuLineWidth, lines[std::size_t(n)]);
    return b.byte(83, std::uint8_t(selectedLine)).frame();
}

QByteArray yesNoScreen(const QString &line1, const QString &line2)
{
    return ScreenBuilder('5', 61).text(3, 35, line1).text(43, 18, line2).frame();
}

QByteArray coordinatesEntryScreen(const QString &line1, const QString &line2, const QString &line3)
{
    return ScreenBuilder('3', 77).text(10, 16, line1).text(30, 20, line2).text(50, 27, line3)
        .frame();
}

QByteArray catalogue4EntryScreen(const QString &line1, const QString &line2)
{
    return ScreenBuilder('4', 33).text(3, 20, line1).text(23, 10, line2).frame();
}

QByteArray catalogue3EntryScreen(const QString &line1, const QString &line2)
{
    return ScreenBuilder('9', 33).text(3, 20, line1).text(23, 10, line2).frame();
}

QByteArray locationEntryScreen(const std::array<QString, 5> &lines)
{
    return ScreenBuilder('7', 94)
        .text(3, 20, lines[0])
        .text(23, 19, lines[1])
        .text(43, 20, lines[2])
        .text(63, 19, lines[3])
        .text(83, 11, lines[4])
        .frame();
}

QByteArray dateTimeEntryScreen(const QString &line1, const QString &line2)
{
    return ScreenBuilder('8', 61).text(3, 20, line1).text(23, 38, line2).frame();
}

QByteArray statusScreen(const StatusContent &c)
{
    constexpr int end = StatusFrameLength - 1;
    return ScreenBuilder('A', end)
        .text(3, StatusLine1Width, c.line1)
        .byte(end - 67, c.trackingSpeed)
        .text(33, StatusLine2Width, c.line2)
        .text(73, StatusLine3Width, c.line3)
        .byte(end - 6, c.tracking)
        .byte(end - 5, c.coordinateKind)
        .byte(end - 4, c.slewMode)
        .byte(end - 3, c.slewDirection)
        .byte(end - 2, 0)
        .byte(end - 1, 0)
        .frame();
}

} // namespace hp::sim
