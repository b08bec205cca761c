/*
 * Checks how the tutorial manager picks a group from the saved record, runs the states in it that
 * are not done, saves each completion and removes the layer after the last group. Probe states
 * write their calls into one shared list, so the order across states can be compared. The manager
 * is put into the game's container before the game starts, so completions travel from state to
 * manager to game manager and end in the saved group numbers. The hand and template tests need no
 * game and use a bare scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/tutorial/RunnerTutorial.h"
#include "support/TempAssets.h"
#include "tests/game/core/GameManagerFixture.h"
#include "tests/game/tutorial/TutorialLayer.h"

namespace Duvevidi::testing {
namespace {

using Plenko::Tutorials::TutorialStateGroup;
using Calls = std::vector<std::string>;

// A state that records what the manager asks of it and completes when told.
class ProbeState : public Plenko::Tutorials::ITutorialState {
public:
    std::string label;
    // Points to the world's shared list and must be set before the manager calls Init or
    // StartState, which both write through it.
    Calls* calls = nullptr;
    void Init(engine::Object*, engine::Object*) override { calls->push_back(label + ".Init"); }
    void StartState() override { calls->push_back(label + ".StartState"); }
    bool IsForceTutorial() const override { return false; }
    bool IsReadyOnStart() const override { return false; }
    void ShowHand(const engine::Vec3&) override {}
    void HideHand() override {}
    // Raises the event by which the manager learns that a state is done, so it has an effect on
    // the manager once that has subscribed.
    void Complete() { OnStateComplited.Invoke(); }
};

struct TutorialWorld : GameWorld {
    TutorialWorld() { container->tutorialManager = layer.manager; }

    // Adds a group of `count` states under `index`.
    void AddGroup(int index, int count) {
        TutorialStateGroup group;
        group.tutorialGroupIndex = index;
        for (int i = 0; i < count; ++i) {
            auto* state = scene.CreateGameObject("State")->AddComponent<ProbeState>();
            // Labels read group:state, so the third state of group 0 is "0:2".
            state->label = std::to_string(index) + ":" + std::to_string(i);
            state->calls = &stateCalls;
            group.tutorialStates.push_back(state);
            // This list runs on across groups: after groups of 3 and 1 states, states[3] is "1:0".
            states.push_back(state);
        }
        layer.manager->tutorialGroups.push_back(group);
    }
    std::shared_ptr<TutorialStateData> Record(int group, std::vector<int> done) {
        auto record = std::make_shared<TutorialStateData>();
        record->groupIndex = group;
        record->tutorialIndices = std::move(done);
        return record;
    }
    // Starts the game and lets the splash end.
    void StartUp() {
        StartGame();
        // The splash callback is run by hand, so no frames are needed. It has to follow StartGame,
        // which hands the callback to the UI.
        ui->splashDone();
    }
    bool LayerGone() const { return !engine::Ref<engine::RectTransform>(layer.back) && !managerRef; }

    TutorialLayer layer{scene};
    // Taken while the manager is alive, so it reads as empty once the manager is destroyed, which
    // the plain pointer in the layer cannot tell. It is declared after the layer because it is
    // initialised from it.
    engine::Ref<Plenko::Tutorials::SimpleTutorialManager> managerRef{layer.manager};
    std::vector<ProbeState*> states;
    Calls stateCalls;
};

TEST(TutorialManager, AllGroupsDoneAtStartUpHidesTheLayerWithoutTouchingAState) {
    TutorialWorld w;
    w.AddGroup(0, 2);
    // With the single group 0, a record at group 1 lies one past the end, which stands for
    // everything done.
    w.data->storedTutorial = w.Record(1, {});
    w.StartUp();
    EXPECT_TRUE(w.LayerGone());
    EXPECT_TRUE(w.stateCalls.empty());
}

TEST(TutorialManager, ResumedGroupRunsOnlyTheStatesNotDoneAndCompletesWhenTheyAre) {
    TutorialWorld w;
    w.AddGroup(0, 3);
    w.AddGroup(1, 1);
    w.data->storedTutorial = w.Record(0, {1});
    std::vector<std::vector<int>> raised;
    // The list is copied at the time of the event, so later changes to the record cannot alter
    // what was noted.
    w.layer.manager->OnStateComplited.Add([&](std::shared_ptr<TutorialStateData> d) { raised.push_back(d->tutorialIndices); });
    int groupsDone = 0;
    w.layer.manager->OnGroupComplited.Add([&](std::shared_ptr<TutorialStateData>) { ++groupsDone; });
    w.StartUp();
    w.ui->splashDone();  // prepared a second time, still counted once
    // State 1 is already done and does not appear. Within each round both Inits come before the
    // first StartState, so a starting state can count on its neighbours being initialised.
    EXPECT_EQ(w.stateCalls, (Calls{"0:0.Init", "0:2.Init", "0:0.StartState", "0:2.StartState",
                                   "0:0.Init", "0:2.Init", "0:0.StartState", "0:2.StartState"}));
    w.stateCalls.clear();

    // States may finish in any order. The done list grows in order of completion, {1} to {1, 2} to
    // {1, 2, 0}, and the group counts as done when all three are in it.
    w.states[2]->Complete();
    EXPECT_EQ(raised, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(groupsDone, 0);
    w.states[0]->Complete();
    EXPECT_EQ(raised.back(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(groupsDone, 1);
    // The game manager saved each step and went on to the next group, with an empty list.
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(w.stateCalls, (Calls{"1:0.Init", "1:0.StartState"}));
    EXPECT_FALSE(w.LayerGone());
}

TEST(TutorialManager, LastStateOfTheLastGroupSavesTheEndAndHidesTheLayer) {
    TutorialWorld w;
    w.AddGroup(0, 1);
    w.StartUp();
    w.states[0]->Complete();
    // The first save books the state in group 0, the second moves on to group 1. As there is just
    // one group, that is the same end mark which makes the next start hide the layer at once.
    EXPECT_EQ(w.data->savedTutorialGroups, (std::vector<int>{0, 1}));
    EXPECT_TRUE(w.LayerGone());
}

TEST(TutorialManager, HandIsMadeOnceAboveTheOverlayAndMadeAgainWhenDestroyed) {
    engine::Scene scene;
    TutorialLayer layer(scene);
    Plenko::Tutorials::ITutorialsHand* hand = layer.manager->GetHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(layer.manager->GetHand(), hand);
    EXPECT_EQ(hand->transform()->parent(), layer.back);
    EXPECT_EQ(hand->transform()->position(), layer.back->position());
    // No frame is stepped after the destruction, so GetHand must notice a destroyed hand right
    // away and not return the kept one.
    engine::Destroy(hand->gameObject());
    Plenko::Tutorials::ITutorialsHand* again = layer.manager->GetHand();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, hand);
    EXPECT_EQ(again->transform()->parent(), layer.back);
}

TEST(TutorialManager, BadGroupDataIsReportedAndRunsNothing) {
    TutorialWorld w;
    w.AddGroup(0, 1);
    w.AddGroup(0, 1);
    engine::LogCapture log;
    // Init is called directly, without StartUp, so the test can choose the record and see what
    // Init does alone.
    w.layer.manager->Init(w.Record(0, {}), w.config.get(), w.container);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "group index 0 twice"), 1);
    EXPECT_EQ(w.stateCalls, (Calls{"0:0.Init"})) << "the first group of that index is kept";
    w.stateCalls.clear();
    w.layer.manager->Init(w.Record(-1, {}), w.config.get(), w.container);
    // The earlier Init had prepared group 0. Starting now must run nothing, so an unknown index
    // has to drop that group. The warning is counted over both calls and may come once.
    w.layer.manager->StartState();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no tutorial group -1"), 1);
    EXPECT_TRUE(w.stateCalls.empty());
}

TEST(TutorialManager, TutorialLayerIsMadeFromItsTemplate) {
    testing_support::TempAssets assets;
    // The layer template names this asset by path, so both files have to be written before the
    // layer is loaded.
    assets.Write("Tutorial/Hand", R"({"name": "Hand", "active": false, "components": [{"type": "TutorialsHand"}]})");
    assets.Write("Tutorial/Layer", R"({
      "name": "TutorialLayer",
      "components": [{"type": "SimpleTutorialManager", "back": {"ref": "back"},
                      "tutorialsHand": {"asset": "Tutorial/Hand"},
                      "tutorialGroups": [{"name": "end screen video", "tutorialGroupIndex": 0,
                                          "tutorialStates": [{"ref": "video"}]}]}],
      "children": [{"name": "Back", "id": "back", "active": false, "components": [{"type": "RectTransform"}]},
                   {"name": "VideoTutorial", "components": [{"type": "RunnerTutorial", "id": "video"}]}]
    })");
    engine::LogCapture log;
    auto* layer = engine::Resources::Load<engine::GameObject>("Tutorial/Layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Instantiate is given no scene, so this one must exist first; the copy is expected to land in
    // it.
    engine::Scene scene;
    auto* manager = engine::Instantiate(layer)->GetComponent<Plenko::Tutorials::SimpleTutorialManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetGroupsCount(), 1);
    const auto& states = manager->tutorialGroups[0].tutorialStates;
    ASSERT_EQ(states.size(), 1u);
    // The template names the state by id, and the reference has to resolve to the component of
    // that type on the child object.
    EXPECT_NE(dynamic_cast<Tutorials::RunnerTutorial*>(states[0].get()), nullptr);
    EXPECT_EQ(states[0]->gameObject()->scene(), &scene) << "the copy's own state";
    ASSERT_NE(manager->GetBack(), nullptr);
    EXPECT_EQ(manager->GetHand()->transform()->parent(), manager->GetBack());
}

}  // namespace
}  // namespace Duvevidi::testing
