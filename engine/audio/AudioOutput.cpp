/*
 * Holds the single current device in a function-local static that starts silent and is never set
 * to null, so Device can dereference it unchecked.
 */
#include "engine/audio/AudioOutput.h"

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

}  // namespace engine
