#pragma once
// Hands out ready sound players for the game's sounds; the caller plays, stops and loops them.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Duvevidi::Audio {

class AudioConfig;  // the game's clips

class IAudioManager : public engine::Component {
public:
    engine::Ref<AudioConfig> audioConfig;

    void Reflect(engine::Reflector& r) override;

    virtual engine::AudioSource* GetAudio(engine::AudioClip* audioClip) = 0;
    virtual engine::AudioSource* GetRunnerBackMusic() = 0;
    virtual engine::AudioSource* GetUIButtons() = 0;
    virtual engine::AudioSource* GetSkinStoreJumping() = 0;
    virtual engine::AudioSource* GetDamages() = 0;
    virtual engine::AudioSource* GetCoinsDroppings() = 0;

    // Plays `newAudio` `deltaTime` seconds after `currentAudio` has stopped; returns at once.
    void PlaeyAfter(engine::AudioSource* currentAudio, engine::AudioSource* newAudio, float deltaTime);

private:
    engine::Routine PlaeyAudioAfter(engine::Ref<engine::AudioSource> currentAudio,
                                    engine::Ref<engine::AudioSource> newAudio, float deltaTime);
};

}  // namespace Duvevidi::Audio
