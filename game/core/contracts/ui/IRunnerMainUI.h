/*
 * Forms the contract between a level's runner screen and the code that drives it: state goes in
 * through the virtual calls, and taps and choices come back out through the events. Level, run and
 * battle results are passed by value, so the screen works on copies. The store and settings
 * records are passed as shared pointers to instances that are changed in place.
 */
#pragma once
// The runner screen of one level: start screen, progress, battle bars and end screens.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/config/RunConfig.h"
#include "game/core/records/AdComplite.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/RunnerRestult.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/SkinParameters.h"
#include "game/core/records/StoreData.h"
#include "game/store/StoreConfig.h"
#include "game/tutorial/TutorialHelpers.h"

namespace Duvevidi::UI {

class IRunnerMainUI : public engine::Component {
public:
    engine::Ref<RunConfig> runConfig;
    engine::Ref<Store::StoreConfig> storeConfig;
    engine::Ref<Tutorials::RunnerTutorialHelper> runnerTutorialHelper;  // the tutorials' anchors
    SkinParameters skinParameters;
    // In catalogue order, unlike StoreData::colors, which is in unlock order, so a position in one
    // list does not fit the other.
    std::vector<int> unlockedColorsIndexes;

    void Reflect(engine::Reflector& r) override;

    // Gives out a plain pointer without ownership; it is null while the field is unset.
    Tutorials::RunnerTutorialHelper* GetRunnerTutorialHelper() const { return runnerTutorialHelper.get(); }

    engine::Event<> OnContinueButton;
    engine::Event<> OnTapButton;
    // Carries the callback that must receive the video's outcome, so whoever shows the video
    // reports back through it.
    engine::Event<Plenko::Ads::AdCompliteHandler> OnAdClicked;
    engine::Event<bool> OnNextButton;
    engine::Event<> OnStartNextButton;
    engine::Event<> OnEndScreenShown;
    engine::Event<> OnShowSkinButton;
    engine::Event<> OnShopButton;
    engine::Event<SkinParameters> OnSkinChoosed;
    engine::Event<> OnPrivacyPolicyButton;
    // Carries no data: listeners read the new switches from the shared settings record.
    engine::Event<> OnSettingsDataChanged;

    // Takes the record's skin choice and the unlocked colours in catalogue order.
    virtual void Init(std::shared_ptr<StoreData> storeData, LevelData levelData);
    virtual void SetSettingsData(std::shared_ptr<SettingsData> settingsData) = 0;
    virtual void Continue() = 0;
    virtual void OpenLostScreen() = 0;
    // Where flying coins go: the coin counter's node.
    virtual void SetCoinTransform(engine::Transform* coinTransform) = 0;
    virtual void OpenBattlerUI() = 0;
    virtual void CloseBattlerUI() = 0;
    virtual void SetBattleResult(BattleRestult battleRestult) = 0;
    virtual void SetResult(RunnerRestult runRestult, LevelData levelData) = 0;
    virtual void SetResultOnEnd(RunnerRestult runRestult, LevelData levelData, BattleRestult battleRestult) = 0;
};

}  // namespace Duvevidi::UI
