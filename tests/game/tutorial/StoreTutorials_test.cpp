/*
 * Drives the gift and store tutorials through a store opening, a press and the return to the
 * slots. The states are started by the real tutorial layer, but the tests call their store
 * callbacks by hand, so the steps between can be checked one at a time. Both states put their
 * target on the back layer only after two frames, which is why the tests step the scene twice
 * before looking for it. A second state that stays open keeps the layer alive after the tested one
 * completes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/tutorial/GiftTutorial.h"
#include "game/tutorial/RunnerTutorial.h"
#include "game/tutorial/StoreTutorial.h"
#include "tests/game/tutorial/GameTutorialWorld.h"

namespace Duvevidi::testing {
namespace {

using Tutorials::GiftTutorial;
using Tutorials::StoreTutorial;
using UI::StoreItemUI;

// A tab that records which cells it is told were pressed; its own buttons are not needed here.
class ProbeTab : public UI::StoreTabUI {
public:
    int GetItemsLenght() const override { return 0; }
    void ItemCreated(int, StoreItemUI*) override {}
    Store::StoreItemState RecordState(int) const override { return Store::StoreItemState::Locked; }
    void SkinChoosed(int, StoreItemUI*) override {}
    void ShowErrorMessage() override {}
};

// A store screen whose skins tab offers one gift.
class GiftScreen : public UI::IStoreMainUI {
public:
    StoreItemUI* gift = nullptr;
    UI::StoreTabUI* tab = nullptr;
    // Offers the same cell for whatever tab type is asked, always as index 3; that 3 is what the
    // test later finds in the store record and in the tab's click event.
    StoreItemUI* GetGiftItem(StoreTabType, int& index, UI::StoreTabUI*& storeTabUI) override {
        index = 3;
        storeTabUI = tab;
        return gift;
    }
    void Init(std::shared_ptr<StoreData>) override {}
    void Show(int) override {}
    void SetPlayerData(std::shared_ptr<PlayerData>) override {}
};

// A store cell with its marks, at `at` on screen.
StoreItemUI* Cell(engine::Scene& scene, engine::Vec3 at) {
    engine::GameObject* go = scene.CreateGameObject("GiftCell");
    // Inactive until the button, icon and marks are set, so nothing that runs on activation meets
    // an unset field.
    go->SetActive(false);
    engine::EnsureRectTransform(*go).position(at);
    auto* cell = go->AddComponent<UI::AssetItemUI>();
    cell->button = go->AddComponent<engine::Button>();
    cell->icon = scene.CreateGameObject("Icon", go->transform())->AddComponent<engine::Image>();
    cell->selectedMark = scene.CreateGameObject("Selected", go->transform());
    cell->unknownMark = scene.CreateGameObject("Unknown", go->transform());
    cell->activeMark = scene.CreateGameObject("Active", go->transform());
    go->SetActive(true);
    // Starts locked, so that Unlocked on the copy and Selected on the original can only come from
    // the tutorial.
    cell->SetState(StoreItemUI::StoreItemState::Locked);
    return cell;
}

// The state under test shares its group with one that never completes, so the layer stays.
template <class T> T* StartInOpenGroup(GameTutorialWorld& w) {
    T* state = w.State<T>();
    Plenko::Tutorials::TutorialStateGroup group;
    group.tutorialStates = {state, w.State<Tutorials::RunnerTutorial>()};
    // The group has to be in the manager before StartUp, which starts the stored group.
    w.layer.manager->tutorialGroups.push_back(group);
    w.StartUp();
    return state;
}

TEST(GiftTutorial, GrantsTheGiftAndPointsAtACopyOfItsCellThatChoosesIt) {
    GameTutorialWorld w;
    auto* screen = w.scene.CreateGameObject("Store")->AddComponent<GiftScreen>();
    screen->gift = Cell(w.scene, {400, 800, 0});
    engine::GameObject* tabObject = w.scene.CreateGameObject("Tab");
    tabObject->SetActive(false);
    screen->tab = tabObject->AddComponent<ProbeTab>();
    std::vector<int> pressed;
    // The tab's own event does the recording, so a press counts only if it is raised there with
    // the cell's index.
    screen->tab->OnItemClicked.Add([&](int index) { pressed.push_back(index); });
    auto* gift = StartInOpenGroup<GiftTutorial>(w);
    // The test never sets these two fields; starting the state fills them in.
    EXPECT_EQ(gift->storeManager, w.store);
    EXPECT_EQ(gift->runnerManager, w.runner);
    EXPECT_FALSE(w.BackShown());

    w.ui->storeMainUI = screen;
    gift->OnStoreOpened();
    // The gift is granted on opening, not on the press: index 3 is added to the record and saved
    // while the layer is still waiting for the player.
    EXPECT_EQ(w.StoreRecord().items.back(), 3);
    EXPECT_EQ(w.data->storeSaves, 1);
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0})) << "completed at once";
    EXPECT_TRUE(w.BackShown());
    // One frame is too early and the second brings the copy, so both steps are needed.
    w.scene.Step(0.02f);
    EXPECT_FALSE(gift->storeItemUI) << "the copy waits for two frame ends";
    w.scene.Step(0.02f);
    StoreItemUI* copy = gift->storeItemUI.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), w.back.get());
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(copy->transform()->position(), screen->gift->transform()->position());
    EXPECT_EQ(copy->GetState(), StoreItemUI::StoreItemState::Unlocked);
    ASSERT_TRUE(w.HandShown());
    EXPECT_EQ(w.Hand()->transform()->position(), (engine::Vec3{400, 800, 0}));

    // Pressing the copy acts on the original: its cell becomes Selected and its tab reports 3. The
    // state lets go of the copy in the same call, so the raw pointer is not used after this.
    copy->button->onClick.Invoke();
    EXPECT_EQ(screen->gift->GetState(), StoreItemUI::StoreItemState::Selected);
    EXPECT_EQ(pressed, (std::vector<int>{3}));
    EXPECT_FALSE(gift->storeItemUI);
    EXPECT_FALSE(w.HandShown());
    EXPECT_FALSE(w.BackShown());
}

// With nothing to give, the state still completes, so the tutorial does not hang on it, and the
// store record is not saved.
TEST(GiftTutorial, StoreWithoutAGiftCompletesWithAWarning) {
    GameTutorialWorld w;
    auto* gift = StartInOpenGroup<GiftTutorial>(w);
    w.ui->storeMainUI = w.storeScreen;  // offers no gift
    engine::LogCapture log;
    gift->OnStoreOpened();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no gift"), 1);
    EXPECT_EQ(w.data->storeSaves, 0);
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
}

// The unlock button is found through the store screen's helper, while the store button is only
// created here: a test that needs it has to hand it to the state itself.
struct StoreTutorialWorld : GameTutorialWorld {
    StoreTutorialWorld() {
        storeButton = Anchor<Tutorials::StoreTutorialButton>("StoreButton", {100, 100, 0});
        unlock = Anchor<Tutorials::TutorialUnlockButton>("Unlock", {540, 300, 0});
        storeScreen->storeTutorialHelper = scene.CreateGameObject("Helper")->AddComponent<Tutorials::StoreTutorialHelper>();
        storeScreen->storeTutorialHelper->tutorialUnlockButton = unlock;
        ui->storeMainUI = storeScreen;
    }
    Tutorials::StoreTutorialButton* storeButton = nullptr;
    Tutorials::TutorialUnlockButton* unlock = nullptr;
};

TEST(StoreTutorial, LeadsFromTheStoreButtonToTheUnlockButtonAndCompletesAtTheUnlock) {
    StoreTutorialWorld w;
    auto* state = w.State<StoreTutorial>();
    state->storeButton = w.storeButton;
    Plenko::Tutorials::TutorialStateGroup group;
    // Built by hand instead of with StartInOpenGroup, because storeButton has to be set before the
    // group starts.
    group.tutorialStates = {state, w.State<Tutorials::RunnerTutorial>()};
    w.layer.manager->tutorialGroups.push_back(group);
    w.StartUp();
    EXPECT_EQ(state->playerProfileManager, w.profile);
    EXPECT_FALSE(w.BackShown());

    state->OnStoreButton();
    EXPECT_TRUE(w.IsHome(*w.storeButton));
    EXPECT_TRUE(w.BackShown());
    ASSERT_TRUE(w.HandShown());
    // The hand moves to the unlock button at once, while the button itself stays home until two
    // frames have passed.
    EXPECT_EQ(w.Hand()->transform()->position(), w.unlock->transform()->position());
    EXPECT_TRUE(w.IsHome(*w.unlock));
    w.scene.Step(0.02f);
    w.scene.Step(0.02f);
    EXPECT_TRUE(w.IsLifted(*w.unlock));
    EXPECT_EQ(w.unlock->transform()->position(), (engine::Vec3{540, 300, 0}));

    w.storeScreen->OnUnlockClicked.Invoke(nullptr);
    EXPECT_TRUE(w.IsHome(*w.unlock));
    EXPECT_EQ(w.unlock->transform()->GetSiblingIndex(), 0);
    EXPECT_FALSE(w.HandShown());
    EXPECT_FALSE(w.BackShown());
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0}));
}

TEST(StoreTutorial, UnlockPressedBeforeTheButtonIsLiftedLeavesItHome) {
    StoreTutorialWorld w;
    auto* state = StartInOpenGroup<StoreTutorial>(w);
    state->OnStoreOpened();
    // Falls between the opening and the delayed lift. The two frames after it give a lift that was
    // still pending the chance to happen, which would leave the button stranded on the back layer.
    w.storeScreen->OnUnlockClicked.Invoke(nullptr);
    w.scene.Step(0.02f);
    w.scene.Step(0.02f);
    EXPECT_TRUE(w.IsHome(*w.unlock));
    EXPECT_FALSE(w.BackShown());
}

TEST(StoreTutorial, BackToTheSlotsCompletesOnceMoreThanTheFirstEntriesAreUnlocked) {
    struct Case {
        std::vector<int> items;
        std::vector<int> colors;
        bool completes;
    };
    // Item 0 alone does not complete the state; a second item (4) does, and so does a colour (2)
    // beside the single item.
    for (const Case& c : std::vector<Case>{{{0}, {}, false}, {{0, 4}, {}, true}, {{0}, {2}, true}}) {
        StoreTutorialWorld w;
        auto* state = StartInOpenGroup<StoreTutorial>(w);
        // Filled after the start, so the state has to read the record when OnBackToSlots is
        // called, not when it begins.
        w.StoreRecord().items = c.items;
        w.StoreRecord().colors = c.colors;
        state->OnBackToSlots();
        EXPECT_EQ(w.data->savedTutorialGroups.size(), c.completes ? 1u : 0u) << c.items.size() << " " << c.colors.size();
    }
}

}  // namespace
}  // namespace Duvevidi::testing
