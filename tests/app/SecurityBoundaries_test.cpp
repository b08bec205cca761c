// What the game lets out of its hands: files only the player can read, keys only in
// configuration, and no path from the command line that leaves the assets folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"
#include "engine/persistence/DataDirectory.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::testing::Mode;
using engine::testing::TempFolder;

constexpr int kFrames = 240;

AppOptions Headless(const fs::path& dataDir) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    return options;
}

// Plays a few seconds of the real game on `options`, then calls `whileOpen` before the game
// closes (the database's log files exist only while it is open); false when it did not start.
bool PlayAWhile(const AppOptions& options, const std::function<void()>& whileOpen = {}) {
    GameSession session;
    if (!session.Start(options)) return false;
    for (int frame = 0; frame < kFrames; ++frame) session.Frame(options.frameTime);
    if (whileOpen) whileOpen();
    return true;
}

// Sets the process's file-creation mask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }

private:
    mode_t previous_;
};

struct SaveSetup {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    const char* expectedFragment;  // a file of the data folder whose name holds this
};

// With a mask that would let anyone read, everything the game makes in its folder is still the
// player's alone: the database and its log and shared-memory files, journals, kept-aside files.
TEST(SecurityBoundaries, EverythingInTheDataFolderIsUserOnly) {
    const SaveSetup setups[] = {
        {"a first launch", [](const fs::path&) {}, "prefs.sqlite3-wal"},
        {"a save that is not a database",
         [](const fs::path& data) {
             engine::DataDirectory::Resolve(data);
             std::ofstream(data / engine::SqliteSettingsStore::kFileName) << std::string(4096, 'z');
             fs::permissions(data / engine::SqliteSettingsStore::kFileName, fs::perms::owner_read | fs::perms::owner_write);
         },
         ".corrupt-"},
        {"an unreadable record the game replaces",
         [](const fs::path& data) {
             engine::DataDirectory::Resolve(data);
             engine::SqliteSettingsStore::Open(data)->SetString("UserCreated2", "yesterday");
         },
         "UserCreated2-"},
    };
    for (const SaveSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        TempFolder temp;
        const fs::path data = temp.Path() / "share" / "duvevidi";
        setup.prepare(data);
        bool expectedSeen = false;
        const auto checkModes = [&] {
            for (const auto& entry : fs::recursive_directory_iterator(temp.Path() / "share")) {
                EXPECT_EQ(Mode(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
                const std::string name = entry.path().filename().string();
                expectedSeen = expectedSeen || name.find(setup.expectedFragment) != std::string::npos;
            }
        };
        {
            const ScopedUmask open(0);
            ASSERT_TRUE(PlayAWhile(Headless(data), checkModes));
        }
        EXPECT_EQ(Mode(temp.Path() / "share"), 0700u);
        EXPECT_TRUE(expectedSeen) << "no file named like " << setup.expectedFragment;
    }
}

// Every string member named like a key in the configuration assets: the advert key and any
// other that is added later.
std::vector<std::string> ConfiguredKeys() {
    std::vector<std::string> keys;
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
        if (!value.is_object() && !value.is_array()) return;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (value.is_object() && it.value().is_string() && it.key().size() > 3 &&
                (it.key().ends_with("Key") || it.key().ends_with("key")) && !it.value().get<std::string>().empty())
                keys.push_back(it.value().get<std::string>());
            collect(it.value());
        }
    };
    for (const auto& entry : fs::directory_iterator(engine::Resources::Root() / "Configs"))
        collect(nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false));
    return keys;
}

TEST(SecurityBoundaries, KeysLiveInConfigurationOnly) {
    const auto keys = ConfiguredKeys();
    ASSERT_FALSE(keys.empty()) << "the advert key is configured in assets/Configs";

    const fs::path sources = engine::Resources::Root().parent_path();
    for (const char* folder : {"engine", "game", "app", "tests", "docs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sources / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (const std::string& key : keys) EXPECT_EQ(text.find(key), std::string::npos) << entry.path();
        }
    }

    // Nor does a run write them to the log, the trace or the save.
    TempFolder temp;
    std::vector<std::string> trace;
    engine::EventTrace::SetSink([&](const std::string& line) { trace.push_back(line); });
    engine::LogCapture log;
    ASSERT_TRUE(PlayAWhile(Headless(temp.Path())));
    engine::EventTrace::SetSink(nullptr);
    auto store = engine::SqliteSettingsStore::Open(temp.Path());
    for (const std::string& key : keys) {
        EXPECT_FALSE(log.Contains(key));
        for (const std::string& line : trace) EXPECT_EQ(line.find(key), std::string::npos) << line;
        for (const std::string& name : store->Keys()) EXPECT_EQ(store->GetString(name).find(key), std::string::npos) << name;
    }
}

TEST(SecurityBoundaries, NoPathFromTheCommandLineLeavesTheAssetsFolder) {
    std::string error;
    for (const char* level : {"../Levels/Level_01", "1/../../x", "/etc/passwd", "-1"})
        EXPECT_FALSE(ParseOptions({"--headless", "--level", level}, error)) << level;

    // A scene file placed beside the assets folder, named from inside it.
    TempFolder temp;
    fs::create_directories(temp.Path() / "assets");
    std::ofstream(temp.Path() / "Outside.json") << R"({"objects": []})";
    AppOptions options = Headless(temp.Path() / "data");
    options.assetsDir = temp.Path() / "assets";
    const fs::path previousRoot = engine::Resources::Root();
    for (const char* scene : {"../Outside", "/tmp/Outside", "Scenes/../../Outside"}) {
        options.scene = scene;
        engine::LogCapture log;
        GameSession session;
        EXPECT_FALSE(session.Start(options)) << scene;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "is not a valid resource path"), 1) << scene;
    }
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace app
