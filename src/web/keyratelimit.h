#pragma once

#include <QtGlobal>

#include <vector>

namespace hp {

// At most a number of events in any window of time. For keys: at most MaxKeys keys in any
// WindowMs, from all pages together: more than any finger presses, far less than a script can
// send. An event over the limit is refused at once, never queued, so a flood can neither reach
// the mount nor pile up behind it. A page's other requests are paced the same way.
class KeyRateLimit
{
public:
    static constexpr int MaxKeys = 20;
    static constexpr qint64 WindowMs = 1000;

    explicit KeyRateLimit(int maxCount = MaxKeys, qint64 windowMs = WindowMs);

    // nowMs: any steady clock in milliseconds. True (and counted) when the event may go.
    bool allow(qint64 nowMs);

private:
    std::vector<qint64> m_taken; // times of the last events let through
    qint64 m_windowMs;
    std::size_t m_next = 0; // the oldest of them
    std::size_t m_count = 0;
};

} // namespace hp
