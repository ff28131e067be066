#include "look/fontwarmup.h"

#ifdef HANDPAD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace hp {

FontWarmup::FontWarmup()
{
#ifdef HANDPAD_FONTCONFIG
    // The configuration read here becomes the process's current one, the one Qt asks for.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmup::~FontWarmup()
{
    wait();
}

void FontWarmup::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace hp
