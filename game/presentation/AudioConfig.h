#pragma once
// The game's sounds: the runner's music and, for every other kind, a list of clips of which each
// request picks one at random, so repeated hits do not always sound the same.
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace Duvevidi::Audio {

using ClipList = std::vector<engine::Ref<engine::AudioClip>>;

class AudioConfig : public engine::Asset {
public:
    engine::Ref<engine::AudioClip> runnerBackMusic;
    ClipList damages;
    ClipList coinsDroppings;
    ClipList uiButtons;
    ClipList skinStoreJumping;

    void Reflect(engine::Reflector& r) override;
    // Players are keyed by clip name, so an empty list or a name used twice is reported here.
    void OnValidate() override;

    engine::AudioClip* GetRunnerBackMusic() const { return runnerBackMusic.get(); }
    engine::AudioClip* GetDamages() const { return GetRandomClip(damages); }
    engine::AudioClip* GetCoinsDroppings() const { return GetRandomClip(coinsDroppings); }
    engine::AudioClip* GetUiButtons() const { return GetRandomClip(uiButtons); }
    engine::AudioClip* GetSkinStoreJumping() const { return GetRandomClip(skinStoreJumping); }

    // A clip at a uniformly random index; none from an empty list.
    static engine::AudioClip* GetRandomClip(const ClipList& clips);
};

}  // namespace Duvevidi::Audio
