// A headless game asks the platform for things (the privacy page, vibrations) without starting
// any program: the trace's platform lines are all that happens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "app/support/ScriptedPlay.h"
#include "game/core/GameManager.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

constexpr int kSecond = 60;  // frames

TEST(HeadlessPlatform, ThePrivacyLinkIsTracedAndNoOpenerRuns) {
    engine::testing::TempFolder folder;
    // An opener on the path that would leave a mark if anything started it.
    const auto marker = folder.Path() / "opened";
    engine::testing::WriteFile(folder.Path() / "xdg-open", "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);

    std::string address;
    {
        ScriptedPlay play({folder.Path() / "save"});
        ASSERT_TRUE(play.started());
        auto* game = play.scene().FindObjectOfType<Duvevidi::GameManager>();
        address = game->gameConfig->GetSettingsConfig()->GetPrivacyPolicyURL();
        play.Frames(2 * kSecond);
        ASSERT_TRUE(play.TapObject("Settings Button"));
        ASSERT_TRUE(play.UntilScreen("settings", true, kSecond));
        ASSERT_TRUE(play.TapObject("Privacy Button"));
        play.Frames(10);
        const auto lines = play.Lines("platform");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["openURL"], address);
    }
    ::usleep(200 * 1000);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a headless run started the desktop opener";
}

}  // namespace
}  // namespace app::testing
