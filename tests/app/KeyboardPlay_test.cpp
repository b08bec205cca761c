// The game played with a desktop player's keys: Escape opens and closes the settings and leaves
// the store, Tab and Enter press a button, the steering keys run the level.
#include <gtest/gtest.h>

#include "app/desktop/KeyboardControls.h"
#include "app/support/ScriptedPlay.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/ui/SimpleRunnerMainUI.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

constexpr int kSecond = 60;  // frames

// A save whose run tutorial is done, so the start screen's buttons can be pressed at once.
std::filesystem::path SaveWithRunTutorialDone(const std::filesystem::path& folder) {
    const std::filesystem::path save = folder / "save";
    std::filesystem::create_directories(save);
    engine::SqliteSettingsStore::Open(save)->SetString("TutorialState", R"({"groupIndex":0,"tutorialIndices":[0]})");
    return save;
}

class KeyboardPlay : public ::testing::Test {
public:
    KeyboardPlay() : play({SaveWithRunTutorialDone(folder.Path())}) {}

    void SetUp() override {
        ASSERT_TRUE(play.started());
        play.Frames(2 * kSecond);  // the splash
        ASSERT_TRUE(play.UntilScreen("start", true, kSecond));
    }

    void Key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN, Uint16 mods = KMOD_NONE) {
        SDL_KeyboardEvent key{};
        key.type = type;
        key.keysym.sym = code;
        key.keysym.mod = mods;
        EXPECT_EQ(keys.Handle(key, false, play.scene(), pointer), WindowCommand::None);
        Frame();
    }
    void Frame() {
        keys.Frame(ScriptedPlay::kFrameTime, play.scene(), pointer);
        play.Frames(1);
    }
    engine::Button* Focused() {
        for (auto* button : play.scene().FindObjectsOfType<engine::Button>())
            if (button->focused()) return button;
        return nullptr;
    }

    engine::testing::TempFolder folder;
    ScriptedPlay play;
    KeyboardControls keys;
    PrimaryPointer pointer;
};

TEST_F(KeyboardPlay, EscapeOpensAndClosesTheSettingsAndLeavesTheStore) {
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(play.UntilScreen("settings", true, kSecond));
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(play.UntilScreen("settings", false, kSecond));

    // Tab walks the start screen's buttons in reading order; one of them leads to the store.
    auto* panel = play.scene().FindObjectOfType<Duvevidi::UI::SimpleRunnerMainUI>();
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 8 && Focused() != panel->shopButton.get(); ++i) Key(SDLK_TAB);
    ASSERT_EQ(Focused(), panel->shopButton.get()) << "Tab never reached the shop button";
    Key(SDLK_TAB, SDL_KEYDOWN, KMOD_LSHIFT);
    EXPECT_NE(Focused(), panel->shopButton.get());
    Key(SDLK_TAB);
    Key(SDLK_RETURN);
    ASSERT_TRUE(play.UntilScreen("store", true, kSecond));
    Frame();
    EXPECT_EQ(Focused(), nullptr) << "the focus left with its button";
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(play.UntilScreen("start", true, kSecond));
}

TEST_F(KeyboardPlay, HoldingSpaceRunsAndTheWindowsKeysComeBack) {
    Key(SDLK_SPACE);
    play.Frames(kSecond);
    EXPECT_FALSE(play.InView("start")) << "holding space started the run";
    Key(SDLK_SPACE, SDL_KEYUP);
    EXPECT_FALSE(play.scene().input().down());

    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = SDLK_p;
    EXPECT_EQ(keys.Handle(key, false, play.scene(), pointer), WindowCommand::TogglePause);
    EXPECT_EQ(keys.Handle(key, true, play.scene(), pointer), WindowCommand::TogglePause) << "P also ends the pause";
    key.keysym.sym = SDLK_F11;
    EXPECT_EQ(keys.Handle(key, false, play.scene(), pointer), WindowCommand::ToggleFullScreen);
    key.keysym.sym = SDLK_SPACE;
    keys.Handle(key, true, play.scene(), pointer);
    Frame();
    EXPECT_FALSE(play.scene().input().down()) << "while paused the steering keys do nothing";
}

}  // namespace
}  // namespace app::testing
