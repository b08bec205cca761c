#pragma once
// The system's sound output through SDL2, fed from the main thread once per frame.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Null, with a warning saying why, when no sound device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    bool Audible() const override { return true; }
    void Write(std::span<const float> samples) override;
    void Pause(bool paused) override;

private:
    SdlAudioDevice(std::uint32_t device, int rate, int channels) : device_(device), rate_(rate), channels_(channels) {}
    std::uint32_t device_;
    int rate_;
    int channels_;
};

}  // namespace engine
