/*
 * Plays one clip at a time through a single audio source, created by the first unmuted Play.
 */
#include "engine/ui/UISounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace engine {

void UISounds::muted(bool value) {
    muted_ = value;
    if (muted_ && source_) source_->Stop();
}

void UISounds::Play(AudioClip& clip) {
    if (muted_) return;
    if (!source_) {
        source_ = scene().CreateGameObject("UISounds")->AddComponent<AudioSource>();
        // Play starts the source itself, after setting the clip.
        source_->playOnAwake = false;
    }
    source_->clip = &clip;
    source_->Play();
}

}  // namespace engine
