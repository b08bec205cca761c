/*
 * Keeps a play flag and a position in seconds, which Play and Stop both reset and Advance moves.
 * Enabling joins the scene's AudioSystem, which calls Advance. Disabling stops the sound and
 * leaves the system, whose list holds raw pointers.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::AudioSource, "AudioSource")

void AudioSource::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("clip", clip);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Field("volume", volume);
}

void AudioSource::OnEnable() {
    scene()->GetSubsystem<AudioSystem>().Add(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* system = scene()->FindSubsystem<AudioSystem>()) system->Remove(*this);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", gameObject()->name(), "': a disabled or inactive source cannot play");
        return;
    }
    playing_ = true;
    position_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0;
}

bool AudioSource::isPlaying() const {
    // A loop needs only a clip of some length, which also keeps the fmod in Advance from dividing
    // by zero.
    return playing_ && clip && (loop ? clip->length() > 0 : position_ < clip->length());
}

void AudioSource::Advance(double seconds) {
    if (!isPlaying()) {
        playing_ = false;
        return;
    }
    position_ += seconds;
    const double length = clip->length();
    // The overshoot is kept: in a 1.5 s clip, 1.4 s plus 0.3 s wraps to 0.2 s.
    if (loop) position_ = std::fmod(position_, length);
    else if (position_ >= length) playing_ = false;
}

}  // namespace engine
