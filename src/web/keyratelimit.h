#pragma once

#include <QtGlobal>

#include <array>

namespace hp {

// At most MaxKeys keys in any WindowMs, from all pages together: more than any finger presses,
// far less than a script can send. A key over the limit is refused at once, never queued, so
// a flood can neither reach the mount nor pile up behind it.
class KeyRateLimit
{
public:
    static constexpr int MaxKeys = 20;
    static constexpr qint64 WindowMs = 1000;

    // nowMs: any steady clock in milliseconds. True (and counted) when the key may go.
    bool allow(qint64 nowMs);

private:
    std::array<qint64, MaxKeys> m_taken{}; // times of the last MaxKeys keys let through
    std::size_t m_next = 0;                // the oldest of them
    int m_count = 0;
};

} // namespace hp
