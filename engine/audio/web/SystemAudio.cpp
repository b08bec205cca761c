// The browser's system sound: Web Audio.
#include "engine/audio/AudioOutput.h"
#include "engine/audio/web/WebAudioDevice.h"

namespace engine {

bool AudioOutput::OpenSystemDevice() {
    auto device = WebAudioDevice::Open();
    if (!device) return false;
    Use(std::move(device));
    return true;
}

}  // namespace engine
