#pragma once
// Hands out ready sound players for the game's sounds; the caller plays, stops and loops them.
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/contracts/SoundPlayer.h"

namespace Duvevidi::Audio {

class AudioClip;  // a clip of the engine's audio

class IAudioManager : public engine::Component {
public:
    engine::Ref<engine::Asset> audioConfig;  // an AudioConfig

    void Reflect(engine::Reflector& r) override;

    virtual SoundPlayer* GetAudio(const AudioClip* audioClip) = 0;
    virtual SoundPlayer* GetRunnerBackMusic() = 0;
    virtual SoundPlayer* GetUIButtons() = 0;
    virtual SoundPlayer* GetSkinStoreJumping() = 0;
    virtual SoundPlayer* GetDamages() = 0;
    virtual SoundPlayer* GetCoinsDroppings() = 0;

    // Plays `newAudio` `deltaTime` seconds after `currentAudio` has stopped; returns at once.
    void PlaeyAfter(SoundPlayer* currentAudio, SoundPlayer* newAudio, float deltaTime);

private:
    engine::Routine PlaeyAudioAfter(engine::Ref<SoundPlayer> currentAudio, engine::Ref<SoundPlayer> newAudio,
                                    float deltaTime);
};

}  // namespace Duvevidi::Audio
