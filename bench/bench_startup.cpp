// Start-up under a real X server: from exec to the first painted window, and resident memory once
// it is up. The screen is watched, not the program: the X server's root window is read until it
// holds more than one colour (a painted window, not an empty frame), so any program can be
// measured the same way. Run it on an X server of its own with a black root (Xvfb -br) and no
// window manager; scripts/bench does that and measures a reference program beside Handpad.
#include "support/residentmemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

bool screenPainted(Display *display, Window root, int width, int height)
{
    XImage *image = XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes,
                              ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool painted = false;
    // Every 4th pixel of every 4th row is plenty to see a window's text and frames.
    for (int y = 0; y < height && !painted; y += 4)
        for (int x = 0; x < width; x += 4)
            if (XGetPixel(image, x, y) != first) {
                painted = true;
                break;
            }
    XDestroyImage(image);
    return painted;
}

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

} // namespace

int main(int argc, char *argv[])
{
    int samples = 10;
    const char *name = nullptr;
    const char *dataPath = nullptr;
    int at = 1;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; ++at) {
        if (!std::strcmp(argv[at], "--")) {
            ++at;
            break;
        }
        if (!std::strcmp(argv[at], "--samples") && at + 1 < argc)
            samples = std::max(1, std::atoi(argv[++at]));
        else if (!std::strcmp(argv[at], "--name") && at + 1 < argc)
            name = argv[++at];
        else if (!std::strcmp(argv[at], "--data") && at + 1 < argc)
            dataPath = argv[++at];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[at]);
            return 2;
        }
    }
    if (at >= argc) {
        std::fprintf(stderr, "usage: bench_startup [--samples N] [--name NAME] [--data FILE] "
                             "[--] PROGRAM [ARGS...]\n");
        return 2;
    }
    if (!name)
        name = argv[at];

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display %s\n", std::getenv("DISPLAY"));
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    if (screenPainted(display, root, width, height)) {
        std::fprintf(stderr, "the screen is not empty: use an X server of its own (Xvfb -br)\n");
        return 2;
    }

    std::vector<double> startMs, rssMiB;
    int failures = 0;
    for (int n = 0; n < samples; ++n) {
        pid_t pid = 0;
        const auto t0 = Clock::now();
        if (posix_spawnp(&pid, argv[at], nullptr, nullptr, argv + at, environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", argv[at]);
            return 2;
        }
        bool painted = false;
        auto t1 = t0;
        while (!painted && Clock::now() - t0 < std::chrono::milliseconds(TimeoutMs)) {
            painted = screenPainted(display, root, width, height);
            t1 = Clock::now();
            if (!painted)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (painted) {
            startMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
            rssMiB.push_back(double(residentKiB(pid)) / 1024.0);
        } else {
            ++failures;
        }
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Wait for the screen to be empty again.
        const auto t2 = Clock::now();
        while (screenPainted(display, root, width, height)
               && Clock::now() - t2 < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);

    if (dataPath) {
        if (FILE *f = std::fopen(dataPath, "w")) {
            for (double s : startMs)
                std::fprintf(f, "%.1f\n", s);
            std::fclose(f);
        }
    }
    std::printf("start-up %s: n=%zu, exec to first painted window median %.0f ms (min %.0f, "
                "max %.0f); resident memory after start-up median %.1f MiB%s\n",
                name, startMs.size(), percentile(startMs, 0.5), percentile(startMs, 0.0),
                percentile(startMs, 1.0), percentile(rssMiB, 0.5),
                failures ? " (some never painted)" : "");
    return failures ? 1 : 0;
}
