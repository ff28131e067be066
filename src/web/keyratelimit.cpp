#include "web/keyratelimit.h"

#include <algorithm>

namespace hp {

KeyRateLimit::KeyRateLimit(int maxCount, qint64 windowMs)
    : m_taken(std::size_t(std::max(1, maxCount))), m_windowMs(windowMs)
{
}

bool KeyRateLimit::allow(qint64 nowMs)
{
    // Full, and the oldest of the last ones is still within the window: one more would make
    // one too many in it.
    if (m_count == m_taken.size() && nowMs - m_taken[m_next] < m_windowMs)
        return false;
    m_taken[m_next] = nowMs;
    m_next = (m_next + 1) % m_taken.size();
    if (m_count < m_taken.size())
        ++m_count;
    return true;
}

} // namespace hp
