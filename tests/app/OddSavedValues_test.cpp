// Saves whose records read fine but hold numbers no play ever stores (levels past the last,
// negative indices, catalogue ids that do not exist): the game starts, plays and saves on them.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/autoplay/ScreenView.h"
#include "game/runner/manager/SimpleRunnerManager.h"
#include "engine/persistence/DataDirectory.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace app {
namespace {

// Each case writes odd records straight into a fresh settings store, closes it, then starts a
// headless game on the same folder and drives it with a scripted finger. The entries of a case
// become rows beside a known user id. The order matters: the store is closed before the session
// opens the folder, and the session is gone before the id is read back. A case passes when the
// game starts, survives every frame and leaves that id unchanged.
struct Entry {
    const char* key;
    std::string text;  // stored as a string, unless `number` is used
    int number = 0;
    bool isInt = false;
};

Entry Int(const char* key, int value) { return {key, {}, value, true}; }
Entry Text(const char* key, std::string value) { return {key, std::move(value)}; }

struct OddSave {
    const char* name;
    std::vector<Entry> entries;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OddSave& save, std::ostream* out) { *out << save.name; }

// How far along its road the run has come; 0 before the first press.
float RoadCovered(engine::Scene& scene) {
    const auto* runner = scene.FindObjectOfType<Duvevidi::Runner::SimpleRunnerManager>();
    return runner ? runner->GetRunnerRestult().runValue01 : 0.0f;
}

// Presses the level's start screen each second until the run starts (the splash takes the first
// presses), steers left and right for a while and lets go; then plays on for some seconds.
// False when no run started.
bool PlayOn(GameSession& session, float frameTime) {
    using Type = engine::PointerEvent::Type;
    int ranAt = -1;
    for (int frame = 0; frame < 1500; ++frame) {
        const autoplay::ScreenView view = autoplay::LookAtScreen(session.scene());
        if (ranAt < 0 && RoadCovered(session.scene()) > 0) ranAt = frame;
        const int running = frame - ranAt;
        const float x = 270.0f + 150.0f * static_cast<float>((frame / 40) % 2 ? 1 : -1);
        if (ranAt < 0 && frame % 60 == 59 && (view.screen == autoplay::Screen::Start || view.screen == autoplay::Screen::Tutorial)) {
            session.scene().input().Queue({Type::Up, view.target});
            session.scene().input().Queue({Type::Down, view.target});
        } else if (ranAt >= 0 && running < 570) {
            session.scene().input().Queue({Type::Move, {x, 300}});
        } else if (ranAt >= 0 && running == 570) {
            session.scene().input().Queue({Type::Up, {x, 300}});
        }
        session.Frame(frameTime);
    }
    return ranAt >= 0;
}

int StoredCoins(const std::filesystem::path& folder) {
    const std::string text = engine::SqliteSettingsStore::Open(folder)->GetString("PlayerData", R"({"coins":0})");
    return nlohmann::json::parse(text).at("coins").get<int>();
}

// Must stay above the table below, which copies it during static initialisation; within one file,
// that runs in order of definition.
const std::string kStoreOutsideTheCatalogue =
    R"({"skinIndex":9999,"isBoss":true,"bossIndex":-4,"colorIndex":-1,"itemIndex":500,)"
    R"("items":[9999,-3],"colors":[-1,1000]})";

const OddSave kSaves[] = {
    {"LevelsPastBothEnds", {Int("GetLevel", 99999), Int("PassedLevelsCount", -7)}},
    {"LevelZero", {Int("GetLevel", 0)}},
    {"LowestLevelAndAFullPurse", {Int("GetLevel", INT_MIN), Text("PlayerData", R"({"coins":2147483647})")}},
    {"AFullPurseAndTheMostLevelsPassed",
     {Text("PlayerData", R"({"coins":2147483647})"), Int("PassedLevelsCount", INT_MAX)}},
    {"StoreChoicesOutsideTheCatalogue", {Text("StoreData", kStoreOutsideTheCatalogue)}},
    {"NothingUnlockedBossWorn", {Text("StoreData", R"({"isBoss":true,"bossIndex":3})")}},
    {"TutorialPastItsGroupsAndDebt",
     {Text("TutorialState", R"({"groupIndex":99,"tutorialIndices":[-1,500]})"), Text("PlayerData", R"({"coins":-50})")}},
    {"TutorialBeforeItsFirstGroup", {Text("TutorialState", R"({"groupIndex":-3,"tutorialIndices":[7]})")}},
    {"ACreationDateThatIsNoDate", {Text("UserCreated2", R"({"year":-1,"month":13,"day":45})")}},
};

class OddSavedValues : public ::testing::TestWithParam<OddSave> {};

TEST_P(OddSavedValues, TheGameStartsAndPlaysOnThem) {
    engine::testing::TempFolder folder;
    ASSERT_TRUE(engine::DataDirectory::Resolve(folder.Path()));
    {
        auto stored = engine::SqliteSettingsStore::Open(folder.Path());
        ASSERT_TRUE(stored->SetString("UserID", "01234567"));
        for (const Entry& e : GetParam().entries)
            ASSERT_TRUE(e.isInt ? stored->SetInt(e.key, e.number) : stored->SetString(e.key, e.text));
    }
    const int coinsBefore = StoredCoins(folder.Path());
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.Path();
    {
        GameSession session;
        ASSERT_TRUE(session.Start(options));
        EXPECT_TRUE(PlayOn(session, options.frameTime)) << "no run started";
        EXPECT_EQ(session.SaveFailureSummary(), "");
    }
    EXPECT_EQ(engine::SqliteSettingsStore::Open(folder.Path())->GetString("UserID"), "01234567");
    // A run only ever pays: a balance that fell wrapped around (a full purse paid once more).
    EXPECT_GE(StoredCoins(folder.Path()), coinsBefore);
}

// The name becomes part of the test's name, so each case needs a unique one made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Saves, OddSavedValues, ::testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
