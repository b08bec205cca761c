/*
 * Adds the voices into one interleaved buffer kept between calls, reading each clip by linear
 * interpolation at its own sample rate. Add only sums; Mix clamps once at the end, so loud voices
 * can still cancel each other before the limit applies. The returned span points into that buffer
 * and holds only until the next Mix.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The clip's sample at `frame`, the clip's channels folded onto the output's.
float Channel(const PcmData& pcm, int frame, int channel, int outChannels) {
    if (pcm.channels == 2 && outChannels == 1) return 0.5f * (pcm.Sample(frame, 0) + pcm.Sample(frame, 1));
    return pcm.Sample(frame, channel);
}

}  // namespace

std::span<const float> AudioMixer::Mix(std::span<const MixVoice> voices, int frames, int channels,
                                       double secondsPerFrame) {
    buffer_.assign(static_cast<std::size_t>(frames) * channels, 0.0f);
    if (secondsPerFrame > 0)
        for (const MixVoice& v : voices) Add(v, frames, channels, secondsPerFrame, buffer_.data());
    for (float& s : buffer_) s = std::clamp(s, -1.0f, 1.0f);
    return buffer_;
}

void AudioMixer::Add(const MixVoice& v, int frames, int channels, double secondsPerFrame, float* out) {
    const PcmData& pcm = *v.pcm;
    const int count = pcm.frames();
    if (count == 0) return;
    const double length = static_cast<double>(count) / pcm.sampleRate;
    for (int i = 0; i < frames; ++i) {
        double t = v.position + i * secondsPerFrame;
        if (t >= length) {
            if (!v.loop) return;
            t = std::fmod(t, length);
        }
        const double at = t * pcm.sampleRate;
        const int a = std::min(static_cast<int>(at), count - 1);
        // A looping clip blends its last frame into its first, which avoids a step at the seam;
        // otherwise the last frame is held. At 22050 Hz, t = 0.0001 s gives at = 2.205, so frames
        // 2 and 3 blend with 0.205 of the latter.
        const int b = a + 1 < count ? a + 1 : (v.loop ? 0 : a);
        const float mix = static_cast<float>(at - a);
        for (int c = 0; c < channels; ++c) {
            const float s0 = Channel(pcm, a, c, channels);
            out[static_cast<std::size_t>(i) * channels + c] += v.volume * (s0 + (Channel(pcm, b, c, channels) - s0) * mix);
        }
    }
}

}  // namespace engine
