#pragma once
// Sound samples: interleaved frames of one or two channels, kept as floats or as 16-bit integers
// (files keep their 16-bit form, which halves their memory).
#include <cstdint>
#include <vector>

namespace engine {

struct PcmData {
    int channels = 1;
    int sampleRate = 22050;
    std::vector<float> floats;         // used when the samples are floats
    std::vector<std::int16_t> shorts;  // used when they are 16-bit

    int frames() const;
    float seconds() const;
    // -1..1; a mono sound gives the same sample on every channel.
    float Sample(int frame, int channel) const;
};

}  // namespace engine
