// The main UI's hubs: each binds to a new screen by forwarding the screen's events as its own.
#include "engine/core/Ref.h"
#include "game/core/contracts/ui/IShowSkinMainUI.h"
#include "game/core/contracts/ui/IStoreMainUI.h"
#include "game/ui/SimpleMainUI.h"

namespace Duvevidi::UI {
namespace {

// Raises `to` with what `from` carries, for as long as the screen that owns `from` lives: a
// screen already destroyed is not heard, even before its memory goes at the end of the frame.
template <class... A>
void Forward(engine::Event<A...>& from, engine::Event<A...>& to, const engine::Ref<engine::Component>& screen) {
    from.Add(engine::Delegate<A...>([&to, screen](A... args) {
        if (screen) to.Invoke(args...);
    }));
}

}  // namespace

void SimpleMainUI::SimpleRunnerActions::Init(IRunnerMainUI* runnerMainUI, LevelData levelData) {
    levelData_ = levelData;
    const engine::Ref<engine::Component> screen(runnerMainUI);
    runnerMainUI->OnTapButton.Add(engine::Delegate<>([this, screen] {
        if (screen) OnRunnerTap.Invoke(levelData_);
    }));
    Forward(runnerMainUI->OnAdClicked, OnRunnerAdClicked, screen);
    Forward(runnerMainUI->OnNextButton, OnRunnerNext, screen);
    Forward(runnerMainUI->OnContinueButton, OnRunnerContinue, screen);
    Forward(runnerMainUI->OnEndScreenShown, OnEndScreenShown, screen);
    Forward(runnerMainUI->OnSkinChoosed, OnSkinChoosed, screen);
    Forward(runnerMainUI->OnShopButton, OnShopClicked, screen);
    Forward(runnerMainUI->OnShowSkinButton, OnShowSkinClicked, screen);
}

void SimpleMainUI::SimpleSettingActions::Init(IRunnerMainUI* runnerMainUI) {
    const engine::Ref<engine::Component> screen(runnerMainUI);
    Forward(runnerMainUI->OnPrivacyPolicyButton, OnPrivacyPolicyClicked, screen);
    Forward(runnerMainUI->OnSettingsDataChanged, OnSettingsDataChanged, screen);
}

void SimpleMainUI::SimpleStoreActions::Init(IStoreMainUI* storeMainUI) {
    OnOpened.Invoke();
    const engine::Ref<engine::Component> screen(storeMainUI);
    Forward(storeMainUI->OnBackButton, OnShopBack, screen);
    Forward(storeMainUI->OnSkinChoosed, OnSkinChoosed, screen);
    Forward(storeMainUI->OnAdClicked, OnShopAdClicked, screen);
    Forward(storeMainUI->OnUnlockClicked, OnUnlockClicked, screen);
}

void SimpleMainUI::SimpleShowSkinActions::Init(IShowSkinMainUI* showSkinMainUI) {
    OnOpenedShowSkin.Invoke();
    const engine::Ref<engine::Component> screen(showSkinMainUI);
    Forward(showSkinMainUI->OnBackButton, OnShowSkinBack, screen);
}

}  // namespace Duvevidi::UI
