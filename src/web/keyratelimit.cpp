#include "web/keyratelimit.h"

namespace hp {

bool KeyRateLimit::allow(qint64 nowMs)
{
    // Full, and the oldest of the last MaxKeys is still within the window: one more would
    // make MaxKeys + 1 in it.
    if (m_count == MaxKeys && nowMs - m_taken[m_next] < WindowMs)
        return false;
    m_taken[m_next] = nowMs;
    m_next = (m_next + 1) % m_taken.size();
    if (m_count < MaxKeys)
        ++m_count;
    return true;
}

} // namespace hp
