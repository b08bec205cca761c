#pragma once
// The root configuration: the configuration assets the managers need.
//
// Configurations that live with parts built elsewhere are held as plain asset references; their
// getters hand out the real type to code that includes its header.
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/IGameConfig.h"
#include "game/core/config/RunConfig.h"
#include "game/core/config/VibrateConfig.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi {

class PlayerProfileConfig;  // the profile manager's starting balance
class SettingsConfig;       // the settings panel's privacy-policy address
namespace Runner {
class RunnerConfig;  // the run movement
}
namespace Audio {
class AudioConfig;  // the game's sounds
}

class GameConfig : public Plenko::IGameConfig {
public:
    engine::Ref<engine::Asset> playerProfileConfig;
    engine::Ref<engine::Asset> runnerConfig;
    engine::Ref<RunConfig> runConfig;
    engine::Ref<Store::StoreConfig> storeConfig;
    engine::Ref<engine::Asset> settingsConfig;
    engine::Ref<engine::Asset> audioConfig;
    engine::Ref<VibrateConfig> vibrateConfig;

    void Reflect(engine::Reflector& r) override;

    template <class T = PlayerProfileConfig> const T* GetPlayerProfileConfig() const { return As<T>(playerProfileConfig); }
    template <class T = Runner::RunnerConfig> const T* GetRunnerConfig() const { return As<T>(runnerConfig); }
    const RunConfig* GetRunConfig() const { return runConfig.get(); }
    const Store::StoreConfig* GetStoreConfig() const { return storeConfig.get(); }
    template <class T = SettingsConfig> const T* GetSettingsConfig() const { return As<T>(settingsConfig); }
    template <class T = Audio::AudioConfig> const T* GetAudioConfig() const { return As<T>(audioConfig); }
    const VibrateConfig* GetVibrateConfig() const { return vibrateConfig.get(); }

private:
    template <class T> static const T* As(const engine::Ref<engine::Asset>& ref) { return dynamic_cast<const T*>(ref.get()); }
};

}  // namespace Duvevidi
