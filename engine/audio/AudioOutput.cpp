#include "engine/audio/AudioOutput.h"

#include "engine/audio/SdlAudioDevice.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& AudioOutput::Device() { return *Current(); }

void AudioOutput::Use(std::unique_ptr<AudioDevice> device) {
    Current() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

bool AudioOutput::OpenSystemDevice() {
    auto device = SdlAudioDevice::Open();
    if (!device) return false;
    Use(std::move(device));
    return true;
}

}  // namespace engine
