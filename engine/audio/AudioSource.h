#pragma once
// A sound player on an object. Whether it plays is judged by its play position, which moves by
// the scaled frame time: a sound that does not loop stops once its clip's length has gone by; a
// looping one plays until stopped. The audio system mixes what plays into the device.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;  // play when enabled
    float volume = 1;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // From the start of the clip; a disabled or inactive source does not play.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }

    // The audio system moves the play position once per frame.
    void Advance(double seconds);

private:
    bool playing_ = false;
    double position_ = 0;
};

}  // namespace engine
