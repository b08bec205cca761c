// The desktop's system sound: SDL2's output.
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine {

bool AudioOutput::OpenSystemDevice() {
    auto device = SdlAudioDevice::Open();
    if (!device) return false;
    Use(std::move(device));
    return true;
}

}  // namespace engine
