/*
 * Turns a received frame into a ScreenUpdate. decodeScreen takes the screen code from the frame,
 * sets the mode for it and passes one update by reference to the decoder for that kind of screen.
 * The decoders fetch text through readLines, which checks each byte against the buffer and maps it
 * with displayChar, and joinLines then builds the display text. A decoder sets complete as its
 * last step, so an early return leaves it false. Captions and titles stay in English here; they
 * are only marked for translation.
 */
#include "screen/decoders.h"

#include "screen/charmap.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace hp {

namespace {

// Two characters in the QString but one position in the display's document, which is why
// documentLength and the menu ranges count it as one.
const QString LineBreak = QStringLiteral("\r\n");

// A byte range of the frame, counted from the start byte.
struct Range {
    int offset;
    int length;
};

// Element k, computed wide so that no index arithmetic can overflow; nothing outside the buffer.
std::optional<int> read(const ReceivedFrame &frame, qint64 k)
{
    // The bounds are tested on the wide value, before the cast to int could cut it.
    if (k < 0 || k >= RxSize)
        return std::nullopt;
    return frame.at(int(k));
}

// Every line of the layout, or nothing when any byte lies outside the buffer: the display is
// written only once all its lines were read.
std::optional<std::vector<QString>> readLines(const ReceivedFrame &frame,
                                              std::initializer_list<Range> layout)
{
    // Lines are collected here and handed out only on success, so a caller never sees part of a
    // layout.
    std::vector<QString> lines;
    lines.reserve(layout.size());
    for (const Range &r : layout) {
        QString line;
        line.reserve(r.length);
        for (int n = 0; n < r.length; ++n) {
            const auto byte = read(frame, qint64(frame.start_index) + r.offset + n);
            if (!byte)
                return std::nullopt;
            // A code without a display character adds nothing, so a line can end up shorter than
            // its range: 20 bytes with two unmapped codes give 18 characters.
            if (const QChar c = displayChar(*byte); !c.isNull())
                line += c;
        }
        lines.push_back(line);
    }
    return lines;
}

QString joinLines(const std::vector<QString> &lines)
{
    // The last line gets a break too, so four lines of text hold four breaks.
    QString text;
    for (const QString &line : lines)
        text += line + LineBreak;
    return text;
}

// The display stores each line break as one character.
int documentLength(const QString &text)
{
    // Takes one off for each break: four lines of 20 characters are 4 * 22 = 88 characters in the
    // string and 88 - 4 = 84 positions in the document.
    return int(text.size() - text.count(LineBreak));
}

// The mode numbers do not follow the enum and skip 6, so a new code needs its own entry. With no
// default in the switch, a compiler can warn about a missing one; a value outside the enum gives
// 0.
int modeOf(ScreenCode code)
{
    switch (code) {
    case ScreenCode::NoText: return 1;
    case ScreenCode::Menu: return 2;
    case ScreenCode::Coordinates: return 3;
    case ScreenCode::Catalogue4: return 4;
    case ScreenCode::YesNo: return 5;
    case ScreenCode::Location: return 7;
    case ScreenCode::DateTime: return 8;
    case ScreenCode::Catalogue3: return 9;
    case ScreenCode::Status: return 10;
    }
    return 0;
}

void decodeMenu(const ReceivedFrame &frame, ScreenUpdate &u)
{
    // The selected line's number is the byte just before end_index. It is read ahead of the text,
    // so a failure here leaves the display text unset as well.
    const auto selected = read(frame, qint64(frame.end_index) - 1);
    if (!selected)
        return;
    const auto lines = readLines(frame, {{3, 20}, {23, 20}, {43, 20}, {63, 20}});
    if (!lines)
        return;
    const QString text = joinLines(*lines);
    u.displayText = text;

    // Any other value, such as 0 for a page without a selection, still shows the text but adds no
    // formats.
    if (*selected >= 1 && *selected <= 4) {
        // Fixed positions: a line shortened by unmapped bytes does not move them.
        const int end = documentLength(text);
        // A full line takes 20 characters and one position for its break, so the lines start at 0,
        // 21, 42 and 63. The first range stops at the end of its text, the second and third
        // include their break, and the fourth runs to the end of the document, 84 when all lines
        // are full.
        const LineFormat ranges[] = {
            {0, int((*lines)[0].size()), false},
            {21, 42, false},
            {42, 63, false},
            {63, end, false},
        };
        for (int n = 0; n < 4; ++n) {
            LineFormat f = ranges[n];
            // The three lines not selected get the plain style explicitly, so each of them is set
            // as well as the highlighted one.
            f.highlighted = (n + 1 == *selected);
            // Both ends are cut to the document and empty ranges dropped. With end at 60, the
            // third range becomes 42 to 60 and the fourth 60 to 60, which is left out.
            f.from = std::min(f.from, end);
            f.to = std::min(f.to, end);
            if (f.from < f.to)
                u.formats.push_back(f);
        }
    }

    u.captions = {QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Operation")),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Enter")),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Top"))};
    u.select1 = Select1Visibility::ShowUnlessAbout;
    u.clearsPanels = true;
    u.complete = true;
}

void decodeYesNo(const ReceivedFrame &frame, ScreenUpdate &u)
{
    // The two ranges cover bytes 3 to 37 and 43 to 60; the bytes between them are not shown.
    const auto lines = readLines(frame, {{3, 35}, {43, 18}});
    if (!lines)
        return;
    u.displayText = joinLines(*lines);
    // captions[0] stays unset and select1 stays Keep, so the first soft key remains as the
    // previous screen left it.
    u.captions[1] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Yes"));
    u.captions[2] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "No"));
    u.clearsPanels = true;
    u.complete = true;
}

} // namespace

ScreenUpdate startScreen()
{
    ScreenUpdate u;
    u.code = ScreenCode::NoText;
    // 0 differs from the 1 that modeOf gives a received NoText frame, so the two states can be
    // told apart although they share a code.
    u.btnMode = 0;
    u.complete = true;
    // The optional holds a value, an empty string: this empties the display, where nullopt would
    // mean no new text.
    u.displayText = QString();
    u.captions = {QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Execute")),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Cancel")),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Top"))};
    u.select1 = Select1Visibility::ShowUnlessAbout;
    u.showSoftKeysUnlessAbout = true;
    u.clearsPanels = true;
    // These texts are spelled differently from the ones decodeStatus sets ("Speed" here, "SPEED"
    // there). StatusWords::All lists both forms, and a changed spelling must be changed there too
    // or it is shown untranslated.
    u.tracking = QStringLiteral("OFF");
    u.slewMode = QStringLiteral("Speed");
    u.trackingSpeed = QStringLiteral("Sidereal (Auto)");
    u.coordinates = QStringLiteral("Telescope");
    u.slewDirection = 0;
    return u;
}

QString entryTitleOf(EntryPanel panel)
{
    switch (panel) {
    case EntryPanel::Coordinates:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Coordinates"));
    case EntryPanel::Catalogue4:
    case EntryPanel::Catalogue3:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Catalogue Number"));
    case EntryPanel::Location:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Location"));
    case EntryPanel::DateTime:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("hp::EntryTitle", "Enter Date & Time"));
    case EntryPanel::None:
        break;
    }
    return {};
}

namespace {

void decodeEntry(const ReceivedFrame &frame, ScreenUpdate &u)
{
    // Each case picks the layout and the panel together; the result of the reads is checked once,
    // after the switch.
    std::optional<std::vector<QString>> lines;
    switch (u.code) {
    case ScreenCode::Coordinates:
        // The text starts at byte 10 here, not at 3 as on the other entry screens, and bytes 26 to
        // 29 between the first two lines are skipped.
        lines = readLines(frame, {{10, 16}, {30, 20}, {50, 27}});
        u.panel = EntryPanel::Coordinates;
        u.entryTitle = entryTitleOf(u.panel);
        break;
    case ScreenCode::Catalogue4:
        lines = readLines(frame, {{3, 20}, {23, 10}});
        u.panel = EntryPanel::Catalogue4;
        u.entryTitle = entryTitleOf(u.panel);
        break;
    case ScreenCode::Catalogue3:
        lines = readLines(frame, {{3, 20}, {23, 10}});
        u.panel = EntryPanel::Catalogue3;
        u.entryTitle = entryTitleOf(u.panel);
        break;
    case ScreenCode::Location:
        lines = readLines(frame, {{3, 20}, {23, 19}, {43, 20}, {63, 19}, {83, 11}});
        u.panel = EntryPanel::Location;
        u.entryTitle = entryTitleOf(u.panel);
        break;
    case ScreenCode::DateTime:
        lines = readLines(frame, {{3, 20}, {23, 38}});
        u.panel = EntryPanel::DateTime;
        u.entryTitle = entryTitleOf(u.panel);
        break;
    default:
        return;
    }
    // The panel and title were set before the reads were checked, so they are taken back: an
    // incomplete update must not ask for a panel without its text.
    if (!lines) {
        u.panel = EntryPanel::None;
        u.entryTitle.clear();
        return;
    }
    u.displayText = joinLines(*lines);
    u.captions[1] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Execute"));
    u.captions[2] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Cancel"));
    u.select1 = Select1Visibility::Hide;
    u.complete = true;
}

void decodeStatus(const ReceivedFrame &frame, ScreenUpdate &u)
{
    // In a 100-byte frame whose end_index lies 99 past the start, the first line covers bytes 3 to
    // 32 and so includes the speed code at 99 - 67 = 32. Code 249 has no display character and
    // leaves no trace in the text, while 42 appears as an asterisk.
    const auto lines = readLines(frame, {{3, 30}, {33, 40}, {73, 20}});
    if (!lines)
        return;
    // An empty line between the second and the third line.
    u.displayText = (*lines)[0] + LineBreak + (*lines)[1] + LineBreak + LineBreak + (*lines)[2]
            + LineBreak;

    // Each byte is read only once the one before it was; a read outside the buffer keeps what
    // was set so far and skips the rest.
    const qint64 end = frame.end_index;

    const auto kind = read(frame, end - 5);
    if (!kind)
        return;
    // An unlisted value leaves the optional unset, so this indicator does not change; the decoding
    // goes on with the next byte. The other indicators below work the same way.
    switch (*kind) {
    case 0: u.coordinates = QStringLiteral("FIELD"); break;
    case 1: u.coordinates = QStringLiteral("EQ"); break;
    case 2: u.coordinates = QStringLiteral("AZ"); break;
    case 3: u.coordinates = QStringLiteral("TELESCOPE"); break;
    default: break;
    }

    const auto speed = read(frame, end - 67);
    if (!speed)
        return;
    switch (*speed) {
    case 42: u.trackingSpeed = QStringLiteral("Sidereal(auto)"); break;
    case 76: u.trackingSpeed = QStringLiteral("Moon(auto)"); break;
    case 83: u.trackingSpeed = QStringLiteral("Solar(auto)"); break;
    case 108: u.trackingSpeed = QStringLiteral("Lunar"); break;
    case 115: u.trackingSpeed = QStringLiteral("Solar"); break;
    case 249: u.trackingSpeed = QStringLiteral("Sidereal"); break;
    default: break;
    }

    const auto tracking = read(frame, end - 6);
    if (!tracking)
        return;
    if (*tracking == 0)
        u.tracking = QStringLiteral("OFF");
    else if (*tracking == 1)
        u.tracking = QStringLiteral("ON");

    const auto slew = read(frame, end - 4);
    if (!slew)
        return;
    // The middle soft key names the mode it would change to, so it reads Step in speed mode and
    // Speed in step mode. In AUTO its caption is left alone.
    switch (*slew) {
    case 0: u.slewMode = QStringLiteral("AUTO"); break;
    case 1:
        u.slewMode = QStringLiteral("SPEED");
        u.captions[1] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Step"));
        break;
    case 2:
        u.slewMode = QStringLiteral("STEP");
        u.captions[1] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Speed"));
        break;
    default: break;
    }

    const auto direction = read(frame, end - 3);
    if (!direction)
        return;
    if (*direction >= 0 && *direction <= 4)
        u.slewDirection = *direction;

    // Reached only when all five status bytes were inside the buffer; a frame cut short leaves
    // these two captions and the visibility of the keys unchanged.
    u.captions[0] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Menu"));
    u.captions[2] = QString::fromLatin1(QT_TRANSLATE_NOOP("hp::SoftKey", "Stop"));
    u.select1 = Select1Visibility::ShowUnlessAbout;
    u.showSoftKeysUnlessAbout = true;
    u.complete = true;
}

} // namespace

std::optional<ScreenUpdate> decodeScreen(const ReceivedFrame &frame)
{
    const auto code = screenCodeOf(frame);
    if (!code)
        return std::nullopt;

    ScreenUpdate u;
    // Set before any decoder runs, so an update whose decoding stopped early still carries its
    // code and mode.
    u.code = *code;
    u.btnMode = modeOf(*code);

    switch (*code) {
    case ScreenCode::NoText:
        u.clearsPanels = true;
        u.complete = true;
        break;
    case ScreenCode::Menu:
        decodeMenu(frame, u);
        break;
    case ScreenCode::YesNo:
        decodeYesNo(frame, u);
        break;
    case ScreenCode::Coordinates:
    case ScreenCode::Catalogue4:
    case ScreenCode::Location:
    case ScreenCode::DateTime:
    case ScreenCode::Catalogue3:
        decodeEntry(frame, u);
        break;
    case ScreenCode::Status:
        decodeStatus(frame, u);
        break;
    }
    // The update is returned even when complete is false; nullopt is kept for frames without a
    // screen code.
    return u;
}

} // namespace hp
