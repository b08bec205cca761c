/*
 * Reads from the 16-bit store when it holds anything and from the floats otherwise, and derives
 * length from whole frames.
 */
#include "engine/audio/PcmData.h"

namespace engine {

int PcmData::frames() const {
    if (channels < 1) return 0;
    const std::size_t samples = shorts.empty() ? floats.size() : shorts.size();
    return static_cast<int>(samples / static_cast<std::size_t>(channels));
}

float PcmData::seconds() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }

float PcmData::Sample(int frame, int channel) const {
    // A channel past the last reads the last one: channel 1 of frame 3 is index 3 in a mono clip
    // and 7 in a stereo one.
    const std::size_t i = static_cast<std::size_t>(frame) * channels + (channel < channels ? channel : channels - 1);
    return shorts.empty() ? floats[i] : static_cast<float>(shorts[i]) / 32768.0f;
}

}  // namespace engine
