#pragma once
// Where the mixed sound goes. The silent device stands in headless and where no sound device
// exists: nothing is mixed for it, but sounds keep the same clock, so whether a sound plays is
// the same with and without one.
#include <span>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // False for the silent device.
    virtual bool Audible() const = 0;
    // Interleaved frames of `channels()` samples, -1..1.
    virtual void Write(std::span<const float> samples) = 0;
    virtual void Pause(bool paused) = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    int sampleRate() const override { return 44100; }
    int channels() const override { return 2; }
    bool Audible() const override { return false; }
    void Write(std::span<const float>) override {}
    void Pause(bool) override {}
};

}  // namespace engine
