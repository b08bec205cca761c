#pragma once
// The game's audio manager: one sound player per clip name, all on one "AudioContainer" object
// made on the first request (and made again, with new players, once that object is gone).
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/contracts/IAudioManager.h"

namespace Duvevidi::Audio {

class SimpleAudioManager : public IAudioManager {
public:
    // Players come back ready but not playing, and not looping unless the caller made them loop.
    engine::AudioSource* GetAudio(engine::AudioClip* audioClip) override;
    engine::AudioSource* GetRunnerBackMusic() override;
    engine::AudioSource* GetUIButtons() override;
    engine::AudioSource* GetSkinStoreJumping() override;
    engine::AudioSource* GetDamages() override;
    engine::AudioSource* GetCoinsDroppings() override;

private:
    // Makes the container with a player for one random clip of each list, unless it exists.
    void InitAudions();
    void SetupClip(engine::AudioClip* clip, bool loop);
    const AudioConfig& Config() const { return *audioConfig; }

    std::optional<std::map<std::string, engine::Ref<engine::AudioSource>>> audios;
    engine::Ref<engine::GameObject> audioContainer;
};

}  // namespace Duvevidi::Audio
