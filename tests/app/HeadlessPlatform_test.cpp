// A headless game asks the platform for things (the privacy page, vibrations) without starting
// any program: the trace's platform lines are all that happens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "app/HeadlessRunner.h"
#include "support/TempFolder.h"

namespace app::testing {
namespace {

TEST(HeadlessPlatform, ThePrivacyLinkIsTracedAndNoOpenerRuns) {
    engine::testing::TempFolder folder;
    // An opener on the path that would leave a mark if anything started it.
    const auto marker = folder.Path() / "opened";
    engine::testing::WriteFile(folder.Path() / "xdg-open", "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);

    // The settings scenario presses the privacy button once.
    AppOptions options;
    options.headless = true;
    options.date = "2026-05-01";
    options.dataDir = folder.Path() / "save";
    options.script = (std::filesystem::path(DUVEVIDI_SCENARIOS) / "settings.txt").string();
    options.trace = (folder.Path() / "trace.jsonl").string();
    EXPECT_EQ(RunHeadless(options), 0);
    ::usleep(200 * 1000);
    ::setenv("PATH", savedPath.c_str(), 1);

    const std::string trace = engine::testing::ReadFile(options.trace);
    std::size_t opened = 0;
    for (auto at = trace.find("\"kind\":\"platform\",\"openURL\":\"https://"); at != std::string::npos;
         at = trace.find("\"kind\":\"platform\",\"openURL\"", at + 1))
        ++opened;
    EXPECT_EQ(opened, 1u);
    EXPECT_NE(trace.find("\"kind\":\"platform\",\"vibrate\":"), std::string::npos) << "coins picked up vibrate";
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a headless run started the desktop opener";
}

}  // namespace
}  // namespace app::testing
