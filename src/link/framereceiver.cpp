#include "link/framereceiver.h"

#include "link/envelope.h"

namespace hp {

std::optional<ScreenCode> screenCodeOf(const ReceivedFrame &frame)
{
    const auto type = frame.at(frame.start_index + 1);
    const auto code = frame.at(frame.start_index + 2);
    if (!type || !code || *type != TypeScreen)
        return std::nullopt;
    switch (*code) {
    case '1': case '2': case '3': case '4': case '5': case '7': case '8': case '9': case 'A':
        return ScreenCode(char(*code));
    default:
        return std::nullopt;
    }
}

void FrameReceiver::reset()
{
    m_inFrame = false;
    m_length = 0;
}

void FrameReceiver::feed(const char *data, qsizetype size)
{
    for (qsizetype n = 0; n < size; ++n) {
        const int byte = static_cast<unsigned char>(data[n]);
        if (byte == StartByte) {
            // A later start byte restarts the frame; the zeroes behind it keep the decoders'
            // view of a fresh buffer.
            if (m_inFrame && m_length > 1)
                ++m_dropped;
            m_frame.Rxarray.fill(0);
            m_frame.Rxarray[0] = byte;
            m_length = 1;
            m_inFrame = true;
            continue;
        }
        if (!m_inFrame)
            continue;
        if (m_length == RxSize) {
            // Too long to be a frame: wait for the next start byte.
            m_inFrame = false;
            ++m_dropped;
            continue;
        }
        m_frame.Rxarray[std::size_t(m_length)] = byte;
        if (byte == EndByte) {
            m_frame.start_index = 0;
            m_frame.end_index = m_length;
            m_inFrame = false;
            ++m_delivered;
            m_sink(m_frame);
            continue;
        }
        ++m_length;
    }
}

} // namespace hp
