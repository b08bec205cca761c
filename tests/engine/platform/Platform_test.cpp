/*
 * Exercises the engine's links to the device around it: opening web addresses, vibrating, pausing
 * and pacing frames. Tests put a recorder where the real device would be, a lambda, a script found
 * through PATH or a probe component, then compare what arrived with what was asked. The browser's
 * opener, the vibrator's backend and record, the pause flag, the frame rate and the settings store
 * in use are reached through static calls and outlast a single test. Tests therefore hand them
 * back before ending, and a new test that changes one must do the same.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/persistence/Prefs.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/Scene.h"
#include "support/SaveFileAlone.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Children of this process named `name`, running or zombie, read from /proc.
int ChildrenNamed(const std::string& name) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        // Entries of /proc that are not processes, and processes that end during the walk, give no
        // line here and are passed over.
        if (!std::getline(in, stat)) continue;
        // pid (comm) state ppid ...; comm may hold spaces and brackets.
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        char state = 0;
        long parent = 0;
        // Reading starts after the last bracket, so a bracket inside the name cannot shift the
        // fields. For "812 (xdg-open) Z 800", open is 4 and close is 13: the name is the 8
        // characters from 5, the state is Z and the parent is 800.
        if (std::sscanf(stat.c_str() + close + 1, " %c %ld", &state, &parent) != 2) continue;
        // Linux cuts the name in stat to 15 characters, so a longer `name` would never match.
        if (parent == ::getpid() && stat.substr(open + 1, close - open - 1) == name) ++count;
    }
    return count;
}

TEST(Browser, OpensOnlyHttpAndHttpsAddressesAsGiven) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true}, {"http://example.org", true}, {"HTTPS://Example.org/a?b=c", true},
        {"ftp://example.org", false},          {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"example.org", false},                {"https://", false},           {"http:///path", false},
        {"https://a b.org", false},            {"https://a.org\n--flag", false}, {"", false},
    };
    LogCapture log;
    int refused = 0;
    for (const Case& c : cases) {
        // Cleared for each case, so a refused address must leave the list empty and an accepted
        // one must arrive exactly once, with its letter case unchanged.
        opened.clear();
        refused += c.opens ? 0 : 1;
        EXPECT_EQ(Browser::OpenURL(c.address), c.opens) << c.address;
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{}) << c.address;
    }
    // One warning is due for each refused address: nine of the twelve cases.
    EXPECT_EQ(log.Count(LogLevel::Warning, "only http and https"), refused);
    // The opener holds a reference to the local `opened`, so it must be gone before the test
    // returns.
    Browser::SetOpener(nullptr);
}

// The desktop opener gets the address as its one argument: characters a shell would act on
// reach it untouched and run nothing.
TEST(Browser, TheDesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    testing::TempFolder folder;
    const auto opener = folder.Path() / "xdg-open";
    const auto received = folder.Path() / "received";
    // The script writes the argument count, then each argument on its own line. It writes to a
    // .part file and renames it at the end, so once `received` exists it is complete and the wait
    // below can go by existence alone.
    testing::WriteFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + received.string() + ".part'\nmv '" +
                                   received.string() + ".part' '" + received.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string at once, because setenv may invalidate the pointer getenv returned.
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);

    const auto marker = folder.Path() / "ran";
    // Each touch would create the marker if a shell expanded the address. ${IFS} takes the place
    // of a space, since an address with a real space is refused before it reaches the opener.
    const std::string address = "https://example.org/p?a=1;touch${IFS}" + marker.string() + "&b=$(touch${IFS}" +
                                marker.string() + ")|`id`'\"";
    Browser::SetOpener(nullptr);
    EXPECT_TRUE(Browser::OpenURL(address));
    ::setenv("PATH", savedPath.c_str(), 1);
    // OpenURL may return before the script has finished, so this polls every 10 ms for about 5
    // seconds at most.
    for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i) ::usleep(10000);

    EXPECT_EQ(testing::ReadFile(received), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    // Once it has ended, the opener is reaped: no zombie is left behind.
    for (int i = 0; i < 500 && ChildrenNamed("xdg-open") > 0; ++i) ::usleep(10000);
    EXPECT_EQ(ChildrenNamed("xdg-open"), 0);
}

TEST(Vibrator, RecordsRequestsAsAskedAndForwardsThem) {
    Vibrator::ClearRequests();
    std::vector<long> forwarded;
    EXPECT_FALSE(Vibrator::HasVibrator());
    Vibrator::SetBackend([&](const Vibrator::Request& r) { forwarded.push_back(r.milliseconds); }, true);
    EXPECT_TRUE(Vibrator::HasVibrator());
    Vibrator::Vibrate(0);
    Vibrator::Vibrate(40);
    Vibrator::Cancel();
    // Drops the lambda that refers to the local `forwarded`. The flag is still true, which shows
    // that a backend is needed as well as the flag.
    Vibrator::SetBackend(nullptr, true);
    EXPECT_FALSE(Vibrator::HasVibrator()) << "nothing to vibrate with";

    const auto& r = Vibrator::Requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Vibrator::Request::Kind::Vibrate);
    EXPECT_EQ(r[0].milliseconds, 0) << "0 ms passes through unchanged";
    EXPECT_EQ(r[1].milliseconds, 40);
    EXPECT_EQ(r[2].kind, Vibrator::Request::Kind::Cancel);
    // The last 0 comes from Cancel, which reaches the backend as a request of 0 ms; only its kind
    // tells it from Vibrate(0).
    EXPECT_EQ(forwarded, (std::vector<long>{0, 40, 0}));
    Vibrator::ClearRequests();
}

// A long game vibrates on every gathered friend: the record keeps the latest requests only.
TEST(Vibrator, KeepsOnlyTheLatestRequests) {
    Vibrator::ClearRequests();
    // Each request carries its own number as its duration, so the survivors can be told apart.
    // With N kept, 3N + 7 are asked for, and the oldest one left must be number 2N + 8.
    const long asked = static_cast<long>(Vibrator::kKeptRequests) * 3 + 7;
    for (long ms = 1; ms <= asked; ++ms) Vibrator::Vibrate(ms);
    const auto& r = Vibrator::Requests();
    ASSERT_EQ(r.size(), Vibrator::kKeptRequests);
    EXPECT_EQ(r.front().milliseconds, asked - static_cast<long>(Vibrator::kKeptRequests) + 1);
    EXPECT_EQ(r.back().milliseconds, asked);
    Vibrator::ClearRequests();
}

class PauseProbe : public Component {
public:
    // Keeps every call in order, so a repeated call shows as well as a missing one.
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(Application, PauseTellsActiveComponentsAndStopsFrames) {
    Scene scene;
    auto* active = scene.CreateGameObject("on")->AddComponent<PauseProbe>();
    GameObject* off = scene.CreateGameObject("off");
    auto* inactive = off->AddComponent<PauseProbe>();
    off->SetActive(false);
    ASSERT_TRUE(Application::RunFrame(scene, 0.02f));

    Application::Pause(true);
    // Pausing while already paused must not tell the components again: the active probe ends with
    // one true and one false.
    Application::Pause(true);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(Application::RunFrame(scene, 0.02f));
    EXPECT_EQ(scene.time().frameCount, 1u) << "no frames while paused";

    Application::Pause(false);
    ASSERT_TRUE(Application::RunFrame(scene, 10.0f));  // ten seconds away
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, 0.02f) << "the first frame back has a normal frame time";
    // The replaced frame time holds for one frame only; from the second frame on, the time passed
    // in counts again.
    ASSERT_TRUE(Application::RunFrame(scene, 0.03f));
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, 0.03f);

    EXPECT_EQ(active->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->calls.empty());
}

// Focus lost: the settings store in use is checkpointed, as a paused phone game is often never
// resumed.
TEST(Application, PauseCheckpointsTheSettingsStore) {
    testing::TempFolder folder;
    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    // Declared after the store, so it is destroyed first: Prefs lets go of the store before it
    // closes, even when a failed ASSERT leaves the test early.
    struct InUse {
        explicit InUse(SettingsStore& store) { Prefs::Use(&store); }
        ~InUse() { Prefs::Use(nullptr); }
    } inUse(*store);
    const auto file = folder.Path() / SqliteSettingsStore::kFileName;
    ASSERT_TRUE(Prefs::SetString("PlayerData", "{\"coins\":3}"));
    // The value is not yet in the database file by itself, which proves that the pause below is
    // what puts it there. An SQLite checkpoint copies committed changes from the write-ahead log
    // into that file.
    EXPECT_EQ(testing::InFileAlone(file, "PlayerData"), std::nullopt);
    Application::Pause(true);
    EXPECT_EQ(testing::InFileAlone(file, "PlayerData"), "{\"coins\":3}");
    Application::Pause(false);
    Scene scene;
    Application::RunFrame(scene, 1.0f / 60);  // the frame back from the pause, so none is left pending
}

TEST(Application, TargetFrameRateSetsTheFrameInterval) {
    // -1 means that no rate was chosen, and the interval is then 1/60 s. This holds only if no
    // earlier test left a rate set.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FLOAT_EQ(Application::FrameInterval(), 1.0f / 60);
    Application::targetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(Application::FrameInterval(), 1.0f / 30);
    // Zero reads back as -1, so it clears the choice and also restores the default for later
    // tests.
    Application::targetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

}  // namespace
}  // namespace engine
