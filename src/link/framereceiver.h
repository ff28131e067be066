#pragma once

#include <QByteArray>

#include <array>
#include <functional>
#include <optional>

namespace hp {

constexpr int RxSize = 200;
using RxBuffer = std::array<int, RxSize>;

// One complete frame as the decoders see it: the frame from element 0 of a zeroed buffer,
// start_index 0, end_index on its end byte.
struct ReceivedFrame {
    RxBuffer Rxarray{};
    int start_index = 0;
    int end_index = 0;

    // Element k, or nothing when k lies outside the buffer: decoders stop at such a read.
    std::optional<int> at(int k) const
    {
        if (k < 0 || k >= RxSize)
            return std::nullopt;
        return Rxarray[std::size_t(k)];
    }

    // The frame as it came, start byte to end byte.
    QByteArray bytes() const
    {
        QByteArray frame;
        frame.reserve(end_index - start_index + 1);
        for (int k = start_index; k <= end_index && k < RxSize; ++k)
            frame.append(char(Rxarray[std::size_t(k)]));
        return frame;
    }
};

enum class ScreenCode : char {
    NoText = '1',
    Menu = '2',
    Coordinates = '3',
    Catalogue4 = '4',
    YesNo = '5',
    Location = '7',
    DateTime = '8',
    Catalogue3 = '9',
    Status = 'A',
};

// The decoder a frame goes to, or nothing for frames that are dropped (other types, unknown codes).
std::optional<ScreenCode> screenCodeOf(const ReceivedFrame &frame);

// Assembles frames from a byte stream cut anywhere: every 250 starts a frame (a later 250
// restarts it), the next 251 ends it, bytes outside a frame are skipped, and a frame that
// outgrows the buffer without its end is dropped until the next 250.
class FrameReceiver
{
public:
    using Sink = std::function<void(const ReceivedFrame &)>;

    explicit FrameReceiver(Sink sink) : m_sink(std::move(sink)) {}

    void feed(const char *data, qsizetype size);
    void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }
    void reset();

    // Counts for tests and benchmarks.
    qsizetype framesDelivered() const { return m_delivered; }
    qsizetype framesDropped() const { return m_dropped; }

private:
    Sink m_sink;
    ReceivedFrame m_frame;
    int m_length = 0;
    bool m_inFrame = false;
    qsizetype m_delivered = 0;
    qsizetype m_dropped = 0;
};

} // namespace hp
