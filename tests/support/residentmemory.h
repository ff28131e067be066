#pragma once

// A process's memory as the kernel counts it (/proc/PID/status), for the tests that bound it
// and the benchmarks that report it. Plain C++: the start-up benchmark links no Qt.
#include <cstdlib>
#include <fstream>
#include <string>

// FIELD of the process PID (0: this one) in bytes: "VmRSS" resident now, "VmHWM" its peak.
// -1 when the kernel does not say.
inline long long residentBytes(long long pid = 0, const std::string &field = "VmRSS")
{
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
    const std::string key = field + ':';
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::atoll(line.c_str() + key.size()) * 1024; // "VmRSS:     12345 kB"
    return -1;
}
