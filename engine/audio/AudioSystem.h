#pragma once
// Once per frame, after Update and the routines: mixes the scene's playing sounds into the
// device for the frame's real time, then moves every play position by the scaled frame time.
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public Subsystem {
public:
    using Subsystem::Subsystem;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Advance(float dt) override;
    void OnApplicationPause(bool paused) override;

private:
    void Mix(float dt);

    std::vector<AudioSource*> sources_;
    AudioMixer mixer_;
    double owedFrames_ = 0;  // device frames not yet written, below one
};

}  // namespace engine
