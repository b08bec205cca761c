// Every screen at every phone shape the game is played on, a tablet and a landscape window: what
// it shows stays on the screen and out of the insets, texts fit their boxes, and no control
// lies on another.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/Random.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/Prefs.h"
#include "engine/ui/LayoutCheck.h"
#include "game/core/records/BattleRestult.h"
#include "game/core/records/RunnerRestult.h"
#include "game/services/ads/RewardedVideoOverlay.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi::UI::testing {
namespace {

// The sizes and insets go as they are to SetScreenSize and SetSafeArea, so a shape with a notch
// needs only a non-zero safeTop or safeBottom.
struct Shape {
    const char* name;
    int width, height, safeTop, safeBottom;
};
// GoogleTest finds this through the namespace of Shape and prints the name with a failed parameter
// instead of its raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {
    {"9:16", 1080, 1920, 0, 0},
    {"19.5:9 with a notch", 1170, 2532, 141, 102},
    {"20:9 with a hole and a home bar", 1080, 2400, 96, 60},
    {"21:9", 1080, 2520, 0, 0},
    {"3:4 tablet", 1536, 2048, 0, 0},
    {"landscape window", 1280, 720, 0, 0},
};

// The tutorial's dimming layer catches every press beneath the control it lifts.
const engine::LayoutRules kRules{{"Tutorial Back"}};

// Adds one non-fatal failure for each fault returned, so a single run lists all of a screen's
// faults and still goes on to the screens after it.
void CheckScreen(engine::Scene& scene, const char* screen) {
    for (const std::string& fault : engine::CheckLayout(scene, kRules)) ADD_FAILURE() << screen << ": " << fault;
}

class ScreenShapes : public ::testing::TestWithParam<Shape>, public ScreensWorld {
protected:
    // ScreensWorld has by now built the main UI at 1080x1920 and stepped a frame, so the new size
    // and insets need a frame of their own before a test starts.
    ScreenShapes() {
        const Shape& s = GetParam();
        scene.input().SetScreenSize(s.width, s.height);
        scene.input().SetSafeArea(s.safeTop, s.safeBottom);
        scene.Step(kFrame);
    }

    void Check(const char* screen) { CheckScreen(scene, screen); }
};

TEST_P(ScreenShapes, RunnerScreensHold) {
    mainUI->splash->SetActive(true);
    Check("splash");
    mainUI->splash->SetActive(false);

    SimpleRunnerMainUI& runner = OpenRunner();
    Check("start");
    Tap(*runner.settingsButton);
    Check("settings");
    Tap(*runner.settingsUI->closeButton);

    Tap(*runner.tapButton);
    Check("run");
    // The battle is opened by a direct call, not through Tap, which would step a frame itself;
    // hence the explicit step before the check.
    runner.OpenBattlerUI();
    scene.Step(kFrame);
    Check("battle");
    runner.CloseBattlerUI();

    RunnerRestult run;
    run.cFriends = 18;
    run.level = 12;
    run.runValue01 = 1;
    runner.SetResultOnEnd(run, {20, 0, 3}, BattleRestult{true, false, 1, 0, 2.5f});
    scene.Step(kFrame);
    Check("finish");
    // The finish screen is put away by hand, so it cannot be found lying under the lose screen
    // that the next result brings up.
    runner.finishScreen->SetActive(false);
    run.runValue01 = 0.57f;
    runner.SetResultOnEnd(run, {20, 0, 3}, BattleRestult::Emty());
    scene.Step(kFrame);
    Check("lose");
}

TEST_P(ScreenShapes, StoreAndSkinRoomHold) {
    SimpleStoreMainUI& shop = OpenStore();
    Check("store, first tab");
    shop.skinsTabUI->ShowErrorMessage();
    // Ten frames of 0.05 s, so the message is checked after it has had time to appear.
    Wait(0.5f);
    Check("store, first tab with its error message");
    shop.Show(1);
    scene.Step(kFrame);
    Check("store, second tab");
    shop.colorsTabUI->ShowErrorMessage();
    Wait(0.5f);
    Check("store, second tab with its error message");
    mainUI->Clear();

    mainUI->InitShowSkinUI(store);
    scene.Step(kFrame);
    Check("skin room");
}

TEST_P(ScreenShapes, AdvertOverlayHolds) {
    OpenRunner();
    Plenko::Ads::RewardedVideoOverlay::Open(scene, {});
    scene.Step(kFrame);
    Check("advert");
}

// The game's own scene on a first launch: the start screen under the run tutorial's overlay.
class GameSceneShapes : public ::testing::TestWithParam<Shape> {
protected:
    // The empty settings store is what makes this a first launch, and the fixed seed keeps runs
    // alike. All of it must be in place before the test loads the scene.
    GameSceneShapes() {
        engine::Resources::Clear();
        engine::Random::Seed(1);
        engine::Prefs::Use(&prefs);
        scene.input().SetScreenSize(GetParam().width, GetParam().height);
        scene.input().SetSafeArea(GetParam().safeTop, GetParam().safeBottom);
    }
    // Prefs holds a pointer to the member below, so it is detached here, before that member is
    // destroyed.
    ~GameSceneShapes() override { engine::Prefs::Use(nullptr); }

    engine::MemorySettingsStore prefs;
    engine::Scene scene;
};

TEST_P(GameSceneShapes, TheRunTutorialOfAFirstLaunchHolds) {
    ASSERT_TRUE(engine::LoadScene(scene, "Scenes/Game"));
    for (float t = 0; t < 2.0f; t += kFrame) scene.Step(kFrame);  // past the splash
    CheckScreen(scene, "run tutorial");
}

// GoogleTest accepts only letters, digits and underscores here, which rules out names such as
// "9:16". The second shape becomes "1170x2532Insets". Names must differ within a suite, so two
// shapes of one size that both have insets would clash.
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    std::string name = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    return info.param.safeTop + info.param.safeBottom > 0 ? name + "Insets" : name;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScreenShapes, ::testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(EveryShape, GameSceneShapes, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace Duvevidi::UI::testing
