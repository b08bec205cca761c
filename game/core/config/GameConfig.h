#pragma once
// The root configuration: the configuration assets the managers need.
//
// Configurations of parts not built yet are held as plain asset references; their getters hand
// out the real type to code that includes its header.
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/IGameConfig.h"
#include "game/core/config/PlayerProfileConfig.h"
#include "game/core/config/RunConfig.h"
#include "game/core/config/SettingsConfig.h"
#include "game/core/config/VibrateConfig.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi {

namespace Runner {
class RunnerConfig;  // the run movement
}
namespace Audio {
class AudioConfig;  // the game's sounds
}

class GameConfig : public Plenko::IGameConfig {
public:
    engine::Ref<PlayerProfileConfig> playerProfileConfig;
    engine::Ref<engine::Asset> runnerConfig;
    engine::Ref<RunConfig> runConfig;
    engine::Ref<Store::StoreConfig> storeConfig;
    engine::Ref<SettingsConfig> settingsConfig;
    engine::Ref<engine::Asset> audioConfig;
    engine::Ref<VibrateConfig> vibrateConfig;

    void Reflect(engine::Reflector& r) override;

    const PlayerProfileConfig* GetPlayerProfileConfig() const { return playerProfileConfig.get(); }
    template <class T = Runner::RunnerConfig> const T* GetRunnerConfig() const { return As<T>(runnerConfig); }
    const RunConfig* GetRunConfig() const { return runConfig.get(); }
    const Store::StoreConfig* GetStoreConfig() const { return storeConfig.get(); }
    const SettingsConfig* GetSettingsConfig() const { return settingsConfig.get(); }
    template <class T = Audio::AudioConfig> const T* GetAudioConfig() const { return As<T>(audioConfig); }
    const VibrateConfig* GetVibrateConfig() const { return vibrateConfig.get(); }

private:
    template <class T> static const T* As(const engine::Ref<engine::Asset>& ref) { return dynamic_cast<const T*>(ref.get()); }
};

}  // namespace Duvevidi
