// Any bytes from the port, cut into reads at places taken from the input: the receiver must hand
// on exactly the frames a plain reading of the whole stream finds, each one well formed, and the
// decoders must stay inside the frame and the display.
//
// Input: byte 0 gives the number n (0..31) of the bytes after it that set the read sizes
// (cycled; 0 is an empty read); the rest is the stream. n = 0 feeds the stream in one read.
#include "link/envelope.h"
#include "link/framereceiver.h"
#include "screen/decoders.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Frame = std::vector<int>;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The framing rules read straight off the stream, independent of the receiver's code.
std::vector<Frame> referenceFrames(const std::uint8_t *data, std::size_t size)
{
    std::vector<Frame> frames;
    Frame current;
    bool inFrame = false;
    for (std::size_t n = 0; n < size; ++n) {
        const int byte = data[n];
        if (byte == hp::StartByte) {
            current.assign(1, byte);
            inFrame = true;
        } else if (inFrame) {
            if (int(current.size()) == hp::RxSize) {
                inFrame = false; // too long: wait for the next start byte
                continue;
            }
            current.push_back(byte);
            if (byte == hp::EndByte) {
                frames.push_back(current);
                inFrame = false;
            }
        }
    }
    return frames;
}

// The display stores each line break as one character.
int documentLength(const QString &text)
{
    return int(text.size() - text.count(QLatin1String("\r\n")));
}

int expectedMode(hp::ScreenCode code)
{
    switch (code) {
    case hp::ScreenCode::NoText: return 1;
    case hp::ScreenCode::Menu: return 2;
    case hp::ScreenCode::Coordinates: return 3;
    case hp::ScreenCode::Catalogue4: return 4;
    case hp::ScreenCode::YesNo: return 5;
    case hp::ScreenCode::Location: return 7;
    case hp::ScreenCode::DateTime: return 8;
    case hp::ScreenCode::Catalogue3: return 9;
    case hp::ScreenCode::Status: return 10;
    }
    return -1;
}

// Display characters a screen can show at most: the widths of its lines.
int widestText(hp::ScreenCode code)
{
    switch (code) {
    case hp::ScreenCode::NoText: return 0;
    case hp::ScreenCode::Menu: return 4 * 20;
    case hp::ScreenCode::Coordinates: return 16 + 20 + 27;
    case hp::ScreenCode::Catalogue4:
    case hp::ScreenCode::Catalogue3: return 20 + 10;
    case hp::ScreenCode::YesNo: return 35 + 18;
    case hp::ScreenCode::Location: return 20 + 19 + 20 + 19 + 11;
    case hp::ScreenCode::DateTime: return 20 + 38;
    case hp::ScreenCode::Status: return 30 + 40 + 20;
    }
    return 0;
}

void checkFrame(const hp::ReceivedFrame &f)
{
    check(f.start_index == 0);
    check(f.end_index >= 1 && f.end_index < hp::RxSize);
    check(f.Rxarray[0] == hp::StartByte);
    check(f.Rxarray[std::size_t(f.end_index)] == hp::EndByte);
    for (int k = 1; k < f.end_index; ++k) {
        const int b = f.Rxarray[std::size_t(k)];
        check(b >= 0 && b <= 255 && b != hp::StartByte && b != hp::EndByte);
    }
    // Behind the end byte the buffer is zero, as for a fresh frame.
    for (int k = f.end_index + 1; k < hp::RxSize; ++k)
        check(f.Rxarray[std::size_t(k)] == 0);
}

void checkDecoding(const hp::ReceivedFrame &f)
{
    const auto code = hp::screenCodeOf(f);
    const auto update = hp::decodeScreen(f);
    check(code.has_value() == update.has_value());
    check(code.has_value() == (f.Rxarray[1] == hp::TypeScreen
                               && QByteArray("12345789A").contains(char(f.Rxarray[2]))));
    if (!update)
        return;
    const hp::ScreenUpdate &u = *update;
    check(u.code == *code);
    check(u.btnMode == expectedMode(u.code));

    // The decoders read fixed places well inside the buffer; only the status screen reads
    // back from its end (as far as end - 67), so only a short one stops early.
    check(u.complete == (u.code != hp::ScreenCode::Status || f.end_index >= 67));
    check(u.displayText.has_value() == (u.code != hp::ScreenCode::NoText));
    if (u.displayText) {
        const QString &text = *u.displayText;
        check(text.endsWith(QLatin1String("\r\n")));
        check(!text.contains(QChar(0)));
        const int lineBreaks = int(text.count(QLatin1String("\r\n")));
        check(text.size() - 2 * lineBreaks <= widestText(u.code));
        // Line breaks come only as "\r\n", never alone.
        check(text.count(QLatin1Char('\r')) == lineBreaks);
        check(text.count(QLatin1Char('\n')) == lineBreaks);
    }

    const int end = u.displayText ? documentLength(*u.displayText) : 0;
    int highlighted = 0;
    int lastTo = 0;
    for (const hp::LineFormat &lf : u.formats) {
        check(u.code == hp::ScreenCode::Menu);
        check(lf.from >= 0 && lf.from < lf.to && lf.to <= end);
        check(lf.from >= lastTo); // in order, not overlapping
        lastTo = lf.to;
        highlighted += lf.highlighted ? 1 : 0;
    }
    check(u.formats.size() <= 4);
    if (u.code == hp::ScreenCode::Menu) {
        const int selected = f.Rxarray[std::size_t(f.end_index - 1)];
        check(highlighted <= 1);
        if (selected < 1 || selected > 4)
            check(u.formats.empty());
    }

    if (u.slewDirection)
        check(*u.slewDirection >= 0 && *u.slewDirection <= 4);
    const bool status = u.code == hp::ScreenCode::Status;
    check(status || (!u.coordinates && !u.trackingSpeed && !u.tracking && !u.slewMode
                     && !u.slewDirection && !u.showSoftKeysUnlessAbout));
    check((u.panel != hp::EntryPanel::None) == !u.entryTitle.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t cutCount = std::min<std::size_t>(data[0] % 32, size - 1);
    const std::uint8_t *cuts = data + 1;
    const std::uint8_t *stream = data + 1 + cutCount;
    const std::size_t streamSize = size - 1 - cutCount;

    std::vector<Frame> delivered;
    hp::FrameReceiver receiver([&](const hp::ReceivedFrame &f) {
        checkFrame(f);
        checkDecoding(f);
        delivered.emplace_back(f.Rxarray.begin(), f.Rxarray.begin() + f.end_index + 1);
    });

    // Reads of the sizes the cut bytes give, in turn; a 0 is an empty read. Cuts that are all 0
    // (or none) give their empty reads, then the whole stream in one.
    const bool progresses = std::any_of(cuts, cuts + cutCount, [](std::uint8_t c) { return c > 0; });
    std::size_t at = 0;
    for (std::size_t n = 0; progresses && at < streamSize; ++n) {
        const std::size_t piece = std::min<std::size_t>(cuts[n % cutCount], streamSize - at);
        receiver.feed(reinterpret_cast<const char *>(stream + at), qsizetype(piece));
        at += piece;
    }
    if (!progresses) {
        for (std::size_t n = 0; n < cutCount; ++n)
            receiver.feed(reinterpret_cast<const char *>(stream), 0);
        receiver.feed(reinterpret_cast<const char *>(stream), qsizetype(streamSize));
    }

    check(delivered == referenceFrames(stream, streamSize));
    check(receiver.framesDelivered() == qsizetype(delivered.size()));
    return 0;
}
