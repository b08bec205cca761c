/*
 * Runs the opening splash, the coin balance and the runner, store and skin room panels. A panel is
 * copied from its template into the content area, kept in a reference, given its data and finally
 * bound to an action hub. The hubs are made on first request and are not destroyed with the
 * panels, so a rebuilt panel is bound to the same hub as the one before it. `coinsValue` carries
 * the balance from one coin count to the next.
 */
#include "game/ui/SimpleMainUI.h"

#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/presentation/AnimationTextUI.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi::UI {
namespace {

constexpr float kCoinCountTime = 2.0f;
constexpr float kSplashHold = 0.3f;

// The hub stays owned by the member; the getters hand out a plain pointer, the same one before and
// after a panel is made.
template <class T> std::unique_ptr<T>& MadeOnFirstUse(std::unique_ptr<T>& hub) {
    if (!hub) hub = std::make_unique<T>();
    return hub;
}

// The reference is emptied as well, because the Init methods and the forwarding calls test it to
// learn whether a panel exists. An empty reference is accepted.
template <class T> void DestroyPanel(engine::Ref<T>& panel) {
    if (panel) engine::Destroy(panel->gameObject());
    panel = nullptr;
}

}  // namespace

void SimpleMainUI::Reflect(engine::Reflector& r) {
    IMainUI::Reflect(r);
    r.Field("openTime", openTime);
    r.Field("progressImage", progressImage);
    r.Field("content", content);
    r.Field("coinsText", coinsText);
    r.Field("coinsImage", coinsImage);
    r.Field("splash", splash);
}

// The splash is up before Init starts its timer.
void SimpleMainUI::Awake() { splash->SetActive(true); }

IStoreActions* SimpleMainUI::GetStoreActions() { return MadeOnFirstUse(storeActions).get(); }
IShowSkinActions* SimpleMainUI::GetShowSkinActions() { return MadeOnFirstUse(showSkinActions).get(); }
IRunnerActions* SimpleMainUI::GetRunnerActions() { return MadeOnFirstUse(runnerActions).get(); }
ISettingActions* SimpleMainUI::GetSettingActions() { return MadeOnFirstUse(settingActions).get(); }

void SimpleMainUI::Init(engine::Delegate<> complited) {
    splash->SetActive(true);
    StartRoutine(WaitAndOpen(std::move(complited)));
}

engine::Routine SimpleMainUI::WaitAndOpen(engine::Delegate<> complited) {
    float t = 0;
    while (t <= openTime) {
        // The bar follows elapsed time: with an openTime of 2, a `t` of 0.5 fills a quarter.
        progressImage->fillAmount = t / openTime;
        t += engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
    // The loop ends once `t` passes openTime, which can leave the bar short of full.
    progressImage->fillAmount = 1;
    co_await engine::WaitForSeconds(kSplashHold);
    // Hidden before the callback runs, so what the callback opens is not covered by the splash.
    splash->SetActive(false);
    if (complited) complited();
}

// Only a forced update shows the balance at once, and always in full: 1500, not 1.5k.
void SimpleMainUI::SetPlayerData(std::shared_ptr<PlayerData> playerData, bool force) {
    if (!force) return;
    coinsText->text = std::to_string(playerData->coins);
    // Kept in step with the text, so the next count starts from the figure on screen.
    coinsValue = playerData->coins;
}

// With coinsValue at 1500 and a balance of 1620, the text is asked to run from 1500 to 1620, and
// 1620 becomes the next start.
void SimpleMainUI::CountCoinsTo(const PlayerData& playerData) {
    Plenko::AnimationTextUI::WriteValue(coinsText, "", "", coinsValue, playerData.coins, kCoinCountTime);
    // A count that starts before this one ends starts from the new balance.
    coinsValue = playerData.coins;
}

void SimpleMainUI::Clear() {
    DestroyPanel(runnerMainUI);
    DestroyPanel(storeMainUI);
    DestroyPanel(showSkinMainUI);
}

// Returns null, after logging the reason, when the template does not load or has no T on its root,
// so callers must check before they store the result.
template <class T> T* SimpleMainUI::MakePanel(const char* path, const char* what) {
    auto* original = engine::Resources::Load<engine::GameObject>(path);
    if (!original) {
        engine::Log::Error("the main UI cannot make the screen '", path, "': its template did not load");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original, content->transform());
    T* panel = copy->GetComponent<T>();
    if (!panel) {
        engine::Log::Error("the screen template '", path, "' has no ", what, " on its root");
        // The copy is already in the content area by now, so it has to be removed before giving
        // up.
        engine::Destroy(copy);
        return nullptr;
    }
    // Beneath anything else in the content area.
    copy->transform()->SetAsFirstSibling();
    return panel;
}

void SimpleMainUI::InitRunnersUI(std::shared_ptr<StoreData> storeData, LevelData levelData,
                                 std::shared_ptr<PlayerData> playerData) {
    // Unlike the store and the skin room, this screen is rebuilt on each call, because it is set
    // up with one level's data.
    DestroyPanel(runnerMainUI);
    IRunnerMainUI* panel = MakePanel<IRunnerMainUI>(kRunnerPanelPath, "runner screen");
    // The old panel's reference is already empty here, so after a failure Continue and
    // OpenLostScreen do nothing.
    if (!panel) return;
    runnerMainUI = panel;
    panel->SetCoinTransform(coinsImage->transform());
    panel->Init(std::move(storeData), levelData);
    panel->SetResult(RunnerRestult{}, levelData);
    // The listener holds a reference it can test instead of a bare `this`, in case the main UI is
    // gone when the event comes. It shares `playerData` and reads it at the press, so coins added
    // to that record since Init are counted too.
    engine::Ref<SimpleMainUI> self(this);
    panel->OnStartNextButton.Add(engine::Delegate<>([self, playerData] {
        if (self) self->CountCoinsTo(*playerData);
    }));
    // The hubs are bound last, once the panel has its data and its blank result.
    GetRunnerActions()->Init(panel, levelData);
    GetSettingActions()->Init(panel);
}

void SimpleMainUI::ContinueRunnersUI() {
    if (runnerMainUI) runnerMainUI->Continue();
}

void SimpleMainUI::OpenLostScreen() {
    if (runnerMainUI) runnerMainUI->OpenLostScreen();
}

void SimpleMainUI::InitShopUI(std::shared_ptr<StoreData> storeData, std::shared_ptr<PlayerData> playerData) {
    // While a store panel exists it is kept as it is, and the arguments of a further call are
    // ignored; Clear makes room for a new one.
    if (storeMainUI) return;
    IStoreMainUI* panel = MakePanel<IStoreMainUI>(kStorePanelPath, "store screen");
    if (!panel) return;
    storeMainUI = panel;
    // Given as a copy of the shared pointer, because the next line moves `storeData` away.
    panel->SetStoreData(storeData);
    panel->Init(std::move(storeData));
    panel->Show(0);
    panel->SetPlayerData(std::move(playerData));
    GetStoreActions()->Init(panel);
}

// The skin room's hub is bound like the store's, so its back button leads somewhere.
void SimpleMainUI::InitShowSkinUI(std::shared_ptr<StoreData> storeData) {
    // As with the store, an existing panel stays and the new record is not passed to it.
    if (showSkinMainUI) return;
    IShowSkinMainUI* panel = MakePanel<IShowSkinMainUI>(kShowSkinPanelPath, "skin room screen");
    if (!panel) return;
    showSkinMainUI = panel;
    panel->Init(std::move(storeData));
    GetShowSkinActions()->Init(panel);
}

// Only forwards to the tab, which must not be null.
void SimpleMainUI::UnlockItem(StoreTabUI* storeTabUI, int index) { storeTabUI->UnlockItem(index); }

ENGINE_REGISTER_TYPE(SimpleMainUI, "SimpleMainUI")

}  // namespace Duvevidi::UI
