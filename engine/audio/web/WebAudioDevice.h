#pragma once
// The browser's sound output through Web Audio, fed from the main loop once per frame. Browsers
// let a page start sound only from a user's gesture, so the audio context is made on the first
// tap, click or key; until then frames are dropped (sound keeps its clock all the same).
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class WebAudioDevice : public AudioDevice {
public:
    // Null, with a warning, when the browser has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open();

    int sampleRate() const override { return kRate; }
    int channels() const override { return kChannels; }
    bool Audible() const override { return true; }
    void Write(std::span<const float> samples) override;
    void Pause(bool paused) override;

private:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    WebAudioDevice() = default;
};

}  // namespace engine
