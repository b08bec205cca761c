#pragma once
// The main UI: the start-up splash, the coin counter with its coin icon, and the content area
// into which the screen of each state is made. Its four hubs outlive the screens: each new
// screen is bound to them, so the flow controller subscribes to the hubs once, at start-up.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/contracts/ui/IMainUI.h"

namespace Duvevidi::UI {

class SimpleMainUI : public IMainUI {
public:
    class SimpleRunnerActions : public IRunnerActions {
    public:
        // Forwards the screen's presses; only the screen bound last is heard.
        void Init(IRunnerMainUI* runnerMainUI, LevelData levelData) override;

    private:
        LevelData levelData_;
    };

    class SimpleStoreActions : public IStoreActions {
    public:
        // Raises OnOpened, then forwards the screen's presses.
        void Init(IStoreMainUI* storeMainUI) override;
    };

    class SimpleSettingActions : public ISettingActions {
    public:
        void Init(IRunnerMainUI* runnerMainUI) override;
    };

    class SimpleShowSkinActions : public IShowSkinActions {
    public:
        // Raises OnOpenedShowSkin, then forwards the back button.
        void Init(IShowSkinMainUI* showSkinMainUI) override;
    };

    static constexpr const char* kRunnerPanelPath = "UI/Runner/_RunnerPanel";
    static constexpr const char* kStorePanelPath = "UI/Store/_StorePanel";
    static constexpr const char* kShowSkinPanelPath = "UI/ShowSkin/_ShowSkinPanel";

    float openTime = 1.5f;  // seconds the splash's progress bar takes; above 0
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::GameObject> content;  // parent of the screens
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> coinsImage;  // also where the end screen's coins fly to
    engine::Ref<engine::GameObject> splash;
    int coinsValue = 0;  // the count the counter shows

    void Reflect(engine::Reflector& r) override;
    // The splash is up from the first frame.
    void Awake() override;

    engine::Image* CoinsImage() const { return coinsImage.get(); }

    IStoreActions* GetStoreActions() override;
    IShowSkinActions* GetShowSkinActions() override;
    IRunnerActions* GetRunnerActions() override;
    ISettingActions* GetSettingActions() override;
    void Init(engine::Delegate<> complited) override;
    void SetPlayerData(std::shared_ptr<PlayerData> playerData, bool force) override;
    void Clear() override;
    void InitRunnersUI(std::shared_ptr<StoreData> storeData, LevelData levelData,
                       std::shared_ptr<PlayerData> playerData) override;
    void ContinueRunnersUI() override;
    void OpenLostScreen() override;
    void InitShopUI(std::shared_ptr<StoreData> storeData, std::shared_ptr<PlayerData> playerData) override;
    void InitShowSkinUI(std::shared_ptr<StoreData> storeData) override;
    void UnlockItem(StoreTabUI* storeTabUI, int index) override;

    // The splash's progress bar over openTime, then the splash goes and `complited` is called.
    engine::Routine WaitAndOpen(engine::Delegate<> complited);

private:
    // A new screen from its template, as the first child of the content area; null (logged)
    // when the template cannot be made.
    template <class T> T* MakePanel(const char* path, const char* what);
    // Counts the counter from the shown value to the balance the record has now.
    void CountCoinsTo(const PlayerData& playerData);

    std::unique_ptr<SimpleRunnerActions> runnerActions;
    std::unique_ptr<SimpleStoreActions> storeActions;
    std::unique_ptr<SimpleSettingActions> settingActions;
    std::unique_ptr<SimpleShowSkinActions> showSkinActions;
};

}  // namespace Duvevidi::UI
