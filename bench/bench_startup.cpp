// Start-up under a real X server: from exec to the first painted window, and resident memory once
// it is up. The screen is watched, not the program: the X server's root window is read until it
// holds more than one colour (a painted window, not an empty frame), so any program can be
// measured the same way. Run it on an X server of its own with a black root (Xvfb -br) and no
// window manager; scripts/bench does that and measures, in the same run, a bare Qt window (the
// floor of the toolkit) and a reference program beside Handpad.
#include "support/residentmemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SettleMs = 1000;   // after the first paint, before resident memory is read
constexpr int TimeoutMs = 30000;

// The screen, read through shared memory: a full XGetImage of the screen takes some 30 ms on
// Xvfb, longer than the differences being measured, and keeps a core busy meanwhile.
class ScreenReader
{
public:
    explicit ScreenReader(Display *display)
        : m_display(display), m_root(DefaultRootWindow(display)),
          m_width(DisplayWidth(display, DefaultScreen(display))),
          m_height(DisplayHeight(display, DefaultScreen(display)))
    {
        if (!XShmQueryExtension(display))
            return;
        const int screen = DefaultScreen(display);
        m_image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  unsigned(DefaultDepth(display, screen)), ZPixmap, nullptr,
                                  &m_shm, unsigned(m_width), unsigned(m_height));
        if (!m_image)
            return;
        m_shm.shmid = shmget(IPC_PRIVATE, std::size_t(m_image->bytes_per_line) * std::size_t(m_height),
                             IPC_CREAT | 0600);
        m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
        m_shm.readOnly = False;
        m_attached = m_shm.shmaddr != reinterpret_cast<char *>(-1) && XShmAttach(display, &m_shm);
        // Gone once both sides have let go, even if this program is killed.
        shmctl(m_shm.shmid, IPC_RMID, nullptr);
    }
    ~ScreenReader()
    {
        if (m_attached) {
            XShmDetach(m_display, &m_shm);
            shmdt(m_shm.shmaddr);
        }
        if (m_image) {
            m_image->data = nullptr;
            XDestroyImage(m_image);
        }
    }
    bool usable() const { return m_attached; }

    // More than one colour on the screen: a painted window, not an empty frame.
    bool painted()
    {
        if (!XShmGetImage(m_display, m_root, m_image, 0, 0, AllPlanes))
            return false;
        const unsigned long first = XGetPixel(m_image, 0, 0);
        // Every 4th pixel of every 4th row is plenty to see a window's text and frames.
        for (int y = 0; y < m_height; y += 4)
            for (int x = 0; x < m_width; x += 4)
                if (XGetPixel(m_image, x, y) != first)
                    return true;
        return false;
    }

private:
    Display *m_display;
    Window m_root;
    int m_width, m_height;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm{};
    bool m_attached = false;
};

long residentKiB(pid_t pid)
{
    const long long bytes = residentBytes(pid);
    return bytes < 0 ? -1 : long(bytes / 1024);
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size()) - 1e-9))];
}

struct Program {
    std::string name;
    std::vector<char *> argv; // the command, null-terminated
    std::vector<double> startMs, rssMiB;
    int failures = 0;
};

// One start of one program: exec to the first painted window, then resident memory once settled.
bool measure(ScreenReader &screen, Program &p)
{
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawnp(&pid, p.argv[0], nullptr, nullptr, p.argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", p.argv[0]);
        return false;
    }
    bool painted = false;
    auto t1 = t0;
    while (!painted && Clock::now() - t0 < std::chrono::milliseconds(TimeoutMs)) {
        painted = screen.painted();
        t1 = Clock::now();
        if (!painted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (painted) {
        p.startMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
        p.rssMiB.push_back(double(residentKiB(pid)) / 1024.0);
    } else {
        ++p.failures;
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Wait for the screen to be empty again.
    const auto t2 = Clock::now();
    while (screen.painted() && Clock::now() - t2 < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int samples = 10;
    std::string dataDir;
    std::vector<Program> programs;
    for (int at = 1; at < argc; ++at) {
        if (!std::strcmp(argv[at], "--samples") && at + 1 < argc) {
            samples = std::max(1, std::atoi(argv[++at]));
        } else if (!std::strcmp(argv[at], "--data-dir") && at + 1 < argc) {
            dataDir = argv[++at];
        } else if (argv[at][0] != '-' && std::strchr(argv[at], '=')) {
            Program p;
            const char *eq = std::strchr(argv[at], '=');
            p.name.assign(argv[at], std::size_t(eq - argv[at]));
            p.argv = {const_cast<char *>(eq + 1), nullptr};
            programs.push_back(std::move(p));
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[at]);
            return 2;
        }
    }
    if (programs.empty()) {
        std::fprintf(stderr, "usage: bench_startup [--samples N] [--data-dir DIR] NAME=PROGRAM...\n"
                             "  the programs start in turn, N times each\n");
        return 2;
    }

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display %s\n", std::getenv("DISPLAY"));
        return 2;
    }
    ScreenReader screen(display);
    if (!screen.usable()) {
        std::fprintf(stderr, "the X server does not share images (MIT-SHM): use a local Xvfb\n");
        return 2;
    }
    if (screen.painted()) {
        std::fprintf(stderr, "the screen is not empty: use an X server of its own (Xvfb -br)\n");
        return 2;
    }

    // In turn rather than one after the other, so a machine that slows down or speeds up during
    // the run weighs on every program alike.
    for (int n = 0; n < samples; ++n)
        for (Program &p : programs)
            if (!measure(screen, p))
                return 2;
    int failed = 0;
    for (const Program &p : programs) {
        if (!dataDir.empty())
            if (FILE *f = std::fopen((dataDir + "/startup-" + p.name + ".dat").c_str(), "w")) {
                for (double s : p.startMs)
                    std::fprintf(f, "%.1f\n", s);
                std::fclose(f);
            }
        // To a tenth of a millisecond: the ratio to the bare window is taken from these figures,
        // and whole milliseconds would move it by 0.05 at this floor.
        std::printf("start-up %s: n=%zu, exec to first painted window median %.1f ms (min %.1f, "
                    "max %.1f); resident memory after start-up median %.1f MiB%s\n",
                    p.name.c_str(), p.startMs.size(), percentile(p.startMs, 0.5),
                    percentile(p.startMs, 0.0), percentile(p.startMs, 1.0),
                    percentile(p.rssMiB, 0.5), p.failures ? " (some never painted)" : "");
        failed += p.failures;
    }
    return failed ? 1 : 0; // the display closes with the program, after the screen's image
}
