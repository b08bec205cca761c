#pragma once
// The device every scene's sounds are mixed into: silent until a front end opens a real one.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioOutput {
public:
    static AudioDevice& Device();
    // Null goes back to the silent device.
    static void Use(std::unique_ptr<AudioDevice> device);
    // The platform's sound (SDL2 on the desktop, Web Audio in the browser); false, staying
    // silent, when the system has none.
    static bool OpenSystemDevice();
};

}  // namespace engine
