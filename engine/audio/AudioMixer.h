#pragma once
// Mixes playing sounds into the device's frames, resampling each clip to the device rate. The
// voices' clock may run at another speed than the device (slow motion lowers the sounds).
#include <span>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

struct MixVoice {
    const PcmData* pcm = nullptr;
    double position = 0;  // seconds into the clip
    bool loop = false;
    float volume = 1;
};

class AudioMixer {
public:
    // `frames` frames of `channels` interleaved samples, the voices moving `secondsPerFrame` per
    // frame; the sum is limited to -1..1.
    std::span<const float> Mix(std::span<const MixVoice> voices, int frames, int channels, double secondsPerFrame);

private:
    static void Add(const MixVoice& v, int frames, int channels, double secondsPerFrame, float* out);
    std::vector<float> buffer_;
};

}  // namespace engine
