#pragma once
// What the benchmark programs share: a clock, the process's own CPU time and memory, and one line of
// JSON a figure for the script that puts them side by side.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds since the script started this process: it puts the wall clock, in nanoseconds, in
// BENCH_START just before it does.
inline double sinceStart() {
    const char* start = std::getenv("BENCH_START");
    if (start == nullptr) return -1;
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count() -
                               std::strtoll(start, nullptr, 10)) /
           1e9;
}

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto sec = [](timeval t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

// A line of /proc/self/status in MiB: VmHWM is the peak resident size, VmRSS the present one.
inline double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024;
    return -1;
}

// Starts the peak resident size (VmHWM) again from the present one.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline void report(const std::string& measure, double value, const std::string& unit) {
    std::printf("{\"measure\": \"%s\", \"value\": %.4f, \"unit\": \"%s\"}\n", measure.c_str(), value,
                unit.c_str());
    std::fflush(stdout);
}

}  // namespace bench
