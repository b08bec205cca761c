#pragma once
// Per-frame times gathered over a measuring window, summed up as percentiles.
#include <vector>

namespace probe {

class FrameStats {
public:
    explicit FrameStats(int expectedFrames) { seconds_.reserve(expectedFrames); }
    void Add(double seconds) { seconds_.push_back(seconds); }
    int count() const { return static_cast<int>(seconds_.size()); }
    // The value below which `share` (0..1) of the frames fall, in milliseconds; 0 without frames.
    double PercentileMs(double share) const;

private:
    std::vector<double> seconds_;
};

// The process's peak resident memory so far (VmHWM), in megabytes; 0 when it cannot be read.
double PeakRssMb();

}  // namespace probe
