#pragma once
// The sounds of the UI's controls (a button's click): one player per scene, made on first use.
// A game with a sound switch mutes it here, so its screens need not know about the switch.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AudioClip;

class UISounds : public Subsystem {
public:
    using Subsystem::Subsystem;

    bool muted() const { return muted_; }
    void muted(bool value);
    // Plays the clip from its start, cutting off the one before; nothing while muted.
    void Play(AudioClip& clip);
    // The player, once made; null before the first sound.
    AudioSource* source() const { return source_.get(); }

private:
    Ref<AudioSource> source_;
    bool muted_ = false;
};

}  // namespace engine
