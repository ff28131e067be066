#pragma once

#include <thread>

namespace hp {

// Reading the system's font configuration is the longest step of a first paint after the
// display connection. Started before the application object, it runs beside that connection on
// a thread of its own; Qt's font database then finds it read. Where Qt does not use fontconfig
// (Windows, macOS) it does nothing.
class FontWarmup
{
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

    // Back once the configuration is read; before anything lays out text, so that the two
    // never read it at once.
    void wait();

private:
    std::thread m_thread;
};

} // namespace hp
