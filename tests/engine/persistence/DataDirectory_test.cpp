/*
 * Resolves the data folder from an explicit path, XDG_DATA_HOME or HOME, in that order, and writes
 * side files into it. ScopedEnvironment changes the process environment for one scope, and each
 * test works in its own temporary folder. The checks cover which folder is picked, the permissions
 * of what gets created, and the refusal of names that would lead outside the folder.
 */
#include "engine/persistence/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets) an environment variable and puts the old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    // An empty optional unsets the variable, so one that did not exist before is removed again.
    ~ScopedEnvironment() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }
    // Not copied, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, ChoosesOverrideThenXdgThenHome) {
    testing::TempFolder temp;
    const auto xdg = temp.Path() / "xdg";
    const auto home = temp.Path() / "home";
    ScopedEnvironment setXdg("XDG_DATA_HOME", xdg.string());
    ScopedEnvironment setHome("HOME", home.string());

    const auto chosen = DataDirectory::Resolve(temp.Path() / "given" / "deeper");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Path(), temp.Path() / "given" / "deeper");
    // Both missing levels are created, and the intermediate one is closed to other users too.
    EXPECT_EQ(testing::Mode(temp.Path() / "given"), 0700u);
    EXPECT_EQ(testing::Mode(chosen->Path()), 0700u);

    EXPECT_EQ(DataDirectory::Resolve(std::nullopt)->Path(), xdg / "duvevidi");
    {
        // A relative XDG path is ignored and HOME is used. The end of this block puts the absolute
        // value back.
        ScopedEnvironment relativeXdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataDirectory::Resolve(std::nullopt)->Path(), home / ".local" / "share" / "duvevidi");
        EXPECT_EQ(testing::Mode(home / ".local"), 0700u);
    }
    // These stack on top of setXdg and setHome. Destruction runs in reverse order, so the original
    // values come back last.
    ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment noHome("HOME", std::nullopt);
    LogCapture log;
    EXPECT_FALSE(DataDirectory::Resolve(std::nullopt));
    EXPECT_TRUE(log.Contains("neither XDG_DATA_HOME nor HOME"));
}

TEST(DataDirectory, AFileInTheWayIsReported) {
    testing::TempFolder temp;
    // A plain file stands where a parent folder would have to be created.
    testing::WriteFile(temp.Path() / "taken", "x");
    LogCapture log;
    EXPECT_FALSE(DataDirectory::Resolve(temp.Path() / "taken" / "data"));
    EXPECT_TRUE(log.Contains((temp.Path() / "taken").string()));
}

TEST(DataDirectory, SideFilesAreUserOnlyAndReplacedWhole) {
    testing::TempFolder temp;
    const auto data = DataDirectory::Resolve(temp.Path());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->WriteSideFile("unreadable", "PlayerData-20240101T000000Z.txt", "{\"coins\":"));
    ASSERT_TRUE(data->WriteSideFile("unreadable", "PlayerData-20240101T000000Z.txt", "second"));

    const auto file = temp.Path() / "unreadable" / "PlayerData-20240101T000000Z.txt";
    EXPECT_EQ(testing::ReadFile(file), "second");
    EXPECT_EQ(testing::Mode(file), 0600u);
    EXPECT_EQ(testing::Mode(file.parent_path()), 0700u);
    // One entry after two writes: the second replaced the first and left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(DataDirectory, SideFileNamesCannotLeaveTheFolder) {
    testing::TempFolder temp;
    const auto data = DataDirectory::Resolve(temp.Path() / "data");
    ASSERT_TRUE(data);
    LogCapture log;
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"unreadable", "../escaped.txt"}, {"..", "escaped.txt"}, {"unreadable", ""}, {"a/b", "c.txt"}, {"unreadable", ".."}};
    for (const auto& [folder, name] : refused) {
        EXPECT_FALSE(data->WriteSideFile(folder, name, "x")) << folder << "/" << name;
    }
    // One error for each of the five refused pairs.
    EXPECT_EQ(log.Count(LogLevel::Error, "not a plain folder and file name"), 5);
    // The ".." folder would have put its file here, next to the data folder. The name
    // "../escaped.txt" would have climbed out of "unreadable" into the data folder itself, which
    // the next line checks.
    EXPECT_FALSE(fs::exists(temp.Path() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(temp.Path() / "data" / "escaped.txt"));
}

}  // namespace
}  // namespace engine
