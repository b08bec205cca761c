/*
 * Picks percentiles from recorded frame times and reads the process's peak memory from Linux's
 * /proc.
 */
#include "bench/probe/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace probe {

double FrameStats::PercentileMs(double share) const {
    if (seconds_.empty()) return 0;
    // Sorting a copy keeps the recorded order intact.
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank without interpolation: for 100 frames and a share of 0.95, 0.95 * 99 = 94.05
    // picks index 94.
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return 1000.0 * sorted[std::min(index, sorted.size() - 1)];
}

double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kilobytes) return kilobytes / 1024.0;
        // Drops the rest of the line, so the next read starts at a key.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace probe
