/*
 * Runs a SimpleDataManager against a temporary store and checks the text it writes, the records it
 * reads back and what becomes of text it cannot parse. The tests reach the store both through the
 * manager's Get and Save calls and directly through save.store, which plants raw values and reads
 * results unparsed. A Get hands out a separate record, so a change reaches the store through the
 * matching Save. Text that cannot be read loads as the default record, and after a save it must
 * survive in a side file or the log.
 */
#include "game/core/persistence/SimpleDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/game/core/TempSave.h"
#include "tests/game/core/TestGameConfig.h"

namespace Duvevidi {
namespace {

using Plenko::Tutorials::TutorialStateData;
using Keys = std::vector<std::string>;

// The manager is handed only the config: it finds the store that the live TempSave puts in place.
// Members are built in the order written and destroyed in reverse, so save outlives the scene that
// holds the manager, and data is a plain pointer into that scene.
class SimpleDataManagerTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so a config that did not load is
    // reported once instead of being dereferenced in Catalogue.
    void SetUp() override {
        ASSERT_NE(game.config, nullptr);
        data = scene.CreateGameObject("data")->AddComponent<SimpleDataManager>();
        data->SetGameConfig(game.config);
    }
    const Store::StoreConfig* Catalogue() const { return game.config->GetStoreConfig(); }
    std::string Stored(const char* key) const { return save.store.GetString(key); }

    testing::TempSave save;
    testing::TestGameConfig game;
    engine::Scene scene;
    SimpleDataManager* data = nullptr;
};

TEST_F(SimpleDataManagerTest, SavesEachRecordInItsExactJsonForm) {
    auto player = data->GetPlayerData();
    player->coins = 42;
    data->SavePlayerData(player);
    auto store = data->GetStoreData(Catalogue());
    *store = {3, true, 1, 2, 4, {0, 3}, {}};
    data->SaveStoreData(store);
    auto tutorial = data->GetTutorialState();
    tutorial->groupIndex = 1;
    tutorial->tutorialIndices = {0, 2};
    data->SaveTutorialState(tutorial);
    data->SaveSettingsData(data->GetSettingsData());

    // Whole strings are compared, so member order, spacing and empty lists written as [] are all
    // part of the stored form.
    EXPECT_EQ(Stored("PlayerData"), R"({"coins":42})");
    EXPECT_EQ(Stored("StoreData"),
              R"({"skinIndex":3,"isBoss":true,"bossIndex":1,"colorIndex":2,"itemIndex":4,"items":[0,3],"colors":[]})");
    EXPECT_EQ(Stored("TutorialState"), R"({"groupIndex":1,"tutorialIndices":[0,2]})");
    EXPECT_EQ(Stored("SettingsKey"), R"({"vibrationIsOn":true,"soundIsOn":true,"musicIsOn":true})");
    EXPECT_EQ(save.store.Keys(), (Keys{"PlayerData", "SettingsKey", "StoreData", "TutorialState"}));

    EXPECT_EQ(data->GetPlayerData()->coins, 42);
    auto reloaded = data->GetStoreData(Catalogue());
    EXPECT_EQ(reloaded->skinIndex, 3);
    EXPECT_TRUE(reloaded->isBoss);
    EXPECT_EQ(reloaded->items, (std::vector<int>{0, 3}));
    EXPECT_EQ(data->GetTutorialState()->tutorialIndices, (std::vector<int>{0, 2}));
}

TEST_F(SimpleDataManagerTest, FirstLaunchGivesDefaultsAndWritesNothing) {
    EXPECT_EQ(data->GetPlayerData()->coins, testing::TestGameConfig::kStartCoins);
    auto settings = data->GetSettingsData();
    EXPECT_TRUE(settings->vibrationIsOn && settings->soundIsOn && settings->musicIsOn);
    auto tutorial = data->GetTutorialState();
    EXPECT_EQ(tutorial->groupIndex, 0);
    EXPECT_TRUE(tutorial->tutorialIndices.empty());
    // A load alone must leave the store empty. If it wrote the defaults back, later starts would
    // find a stored record and no longer take the values from the config.
    data->GetStoreData(Catalogue());
    EXPECT_TRUE(save.store.Keys().empty());
    EXPECT_TRUE(save.SideFiles().empty());
}

// The lists are compared with their order: the catalogue puts 1 before 0, so a list sorted to {0,
// 1} would fail.
TEST_F(SimpleDataManagerTest, DefaultStoreRecordOwnsSelectedAndUnlockedEntriesInCatalogueOrder) {
    auto store = data->GetStoreData(Catalogue());
    EXPECT_EQ(store->items, (std::vector<int>{1, 0}));
    EXPECT_EQ(store->colors, (std::vector<int>{4, 0}));
    EXPECT_EQ(store->skinIndex, 1);
    EXPECT_EQ(store->colorIndex, 3);
    EXPECT_EQ(store->itemIndex, 2);
    EXPECT_FALSE(store->isBoss);
    EXPECT_EQ(store->bossIndex, 0);
}

TEST_F(SimpleDataManagerTest, EveryGetMakesANewRecord) {
    // Pointers are compared here, not contents. Both records are alive until the statement ends,
    // so equal addresses could only mean a shared record, whose unsaved changes would show up for
    // another caller.
    EXPECT_NE(data->GetPlayerData(), data->GetPlayerData());
    EXPECT_NE(data->GetSettingsData(), data->GetSettingsData());
}

TEST_F(SimpleDataManagerTest, MissingMembersReadAsZeroAndUnknownOnesAreIgnored) {
    engine::LogCapture log;
    // No soundIsOn here: it must read as false, although the default for a missing record is true.
    save.store.SetString("SettingsKey", R"({"vibrationIsOn":true,"musicIsOn":false})");
    save.store.SetString("StoreData", R"({"skinIndex":2,"fromAnotherVersion":[7],"colors":[1]})");
    save.store.SetString("PlayerData", R"({})");
    save.store.SetString("TutorialState", R"({"groupIndex":2,"hint":"x"})");

    auto settings = data->GetSettingsData();
    EXPECT_TRUE(settings->vibrationIsOn);
    EXPECT_FALSE(settings->soundIsOn);
    EXPECT_FALSE(settings->musicIsOn);
    auto store = data->GetStoreData(Catalogue());
    EXPECT_EQ(store->skinIndex, 2);
    EXPECT_EQ(store->colors, (std::vector<int>{1}));
    EXPECT_TRUE(store->items.empty());  // not the catalogue's default
    EXPECT_EQ(store->colorIndex, 0);
    EXPECT_EQ(data->GetPlayerData()->coins, 0);  // a stored record, not a new player
    EXPECT_EQ(data->GetTutorialState()->groupIndex, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // Saving writes the full form: the absent members appear with their zero values and
    // fromAnotherVersion is dropped.
    data->SaveStoreData(store);
    EXPECT_EQ(Stored("StoreData"),
              R"({"skinIndex":2,"isBoss":false,"bossIndex":0,"colorIndex":0,"itemIndex":0,"items":[],"colors":[1]})");
}

// Unreadable texts: the record loads as its default, the text survives in a side file once a
// save replaces it, and nothing else in the store changes.
struct UnreadableCase {
    const char* key;
    const char* text;
    bool asInt = false;  // stored as the int the text spells, in the record's place
};

class UnreadableRecordTest : public SimpleDataManagerTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    // Loads the record under the case's key and saves it back; true when the loaded one was its default.
    bool LoadDefaultAndSave(const std::string& key) {
        if (key == "PlayerData") {
            auto r = data->GetPlayerData();
            data->SavePlayerData(r);
            return r->coins == testing::TestGameConfig::kStartCoins;
        }
        if (key == "StoreData") {
            auto r = data->GetStoreData(Catalogue());
            data->SaveStoreData(r);
            // Both values differ from what missing members give (an empty list and 0), so a record
            // accepted in part does not pass as the default.
            return r->items == std::vector<int>{1, 0} && r->itemIndex == 2;
        }
        if (key == "TutorialState") {
            auto r = data->GetTutorialState();
            data->SaveTutorialState(r);
            return r->groupIndex == 0 && r->tutorialIndices.empty();
        }
        auto r = data->GetSettingsData();
        const bool allOn = r->vibrationIsOn && r->soundIsOn && r->musicIsOn;
        data->SaveSettingsData(r);
        return allOn;
    }
};

TEST_P(UnreadableRecordTest, LoadsAsDefaultWarnsAndKeepsTheTextAsideBeforeTheNextSave) {
    const UnreadableCase c = GetParam();
    const std::string others[] = {"PlayerData", "StoreData", "TutorialState", "SettingsKey"};
    // One readable text serves for the four keys, because members a record does not know are
    // ignored. The case's own key is overwritten just below.
    for (const std::string& key : others) save.store.SetString(key, R"({"groupIndex":1,"coins":9})");
    if (c.asInt) save.store.SetInt(c.key, std::stoi(c.text));
    else save.store.SetString(c.key, c.text);
    save.store.SetInt("GetLevel", 7);
    save.store.SetString("UserID", "01234567");

    engine::LogCapture log;
    EXPECT_TRUE(LoadDefaultAndSave(c.key));
    // One warning for the load and the save together: the save must not report the same text
    // again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("\"") + c.key + "\""), 1);

    const auto files = save.SideFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.begin()->first.starts_with(std::string(c.key) + "-")) << files.begin()->first;
    EXPECT_TRUE(files.begin()->first.ends_with("Z.txt")) << files.begin()->first;
    EXPECT_EQ(files.begin()->second, c.text);
    EXPECT_NE(Stored(c.key), c.text);

    for (const std::string& key : others) {
        if (key == c.key) continue;
        EXPECT_EQ(Stored(key.c_str()), R"({"groupIndex":1,"coins":9})") << key;
    }
    EXPECT_EQ(save.store.GetInt("GetLevel"), 7);
    EXPECT_EQ(Stored("UserID"), "01234567");
    EXPECT_EQ(save.store.Keys(), (Keys{"GetLevel", "PlayerData", "SettingsKey", "StoreData", "TutorialState", "UserID"}));

    // The first round left a readable record, so this one has nothing to put aside.
    LoadDefaultAndSave(c.key);  // already kept: no second copy
    EXPECT_EQ(save.SideFiles().size(), 1u);
}

// The texts fail in different ways, among them no JSON at all, a number too large for a 32-bit int
// (4294967296 is 2 to the 32nd), a wrong member type, an array in place of the object and a
// missing closing brace. One bad member rejects the whole record: {"colors":[1,2.5]} lacks items,
// which would read as empty if the rest were accepted, but LoadDefaultAndSave demands {1, 0}.
INSTANTIATE_TEST_SUITE_P(
    EveryRecord, UnreadableRecordTest,
    ::testing::Values(UnreadableCase{"PlayerData", "coins: 12"}, UnreadableCase{"PlayerData", R"({"coins":4294967296})"},
                      UnreadableCase{"StoreData", R"({"skinIndex":1,"items":"all"})"},
                      UnreadableCase{"StoreData", R"({"colors":[1,2.5]})"},
                      UnreadableCase{"TutorialState", "[0,1]"}, UnreadableCase{"TutorialState", ""},
                      UnreadableCase{"SettingsKey", R"({"soundIsOn":1})"},
                      UnreadableCase{"SettingsKey", R"({"musicIsOn":false)"}, UnreadableCase{"PlayerData", "1528", true}));

TEST_F(SimpleDataManagerTest, WithoutADataFolderTheUnreadableTextGoesToTheLog) {
    // With no directory there is nowhere to write a side file, so the error log is where the text
    // has to survive.
    engine::Prefs::UseDirectory(std::nullopt);
    save.store.SetString("SettingsKey", "on,on,off");
    engine::LogCapture log;
    auto settings = data->GetSettingsData();
    data->SaveSettingsData(settings);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "on,on,off"), 1);
    EXPECT_EQ(Stored("SettingsKey"), R"({"vibrationIsOn":true,"soundIsOn":true,"musicIsOn":true})");
}

TEST_F(SimpleDataManagerTest, SavingOverAnUnreadableTextThatWasNeverLoadedStillKeepsItAside) {
    save.store.SetString("PlayerData", "garbage");
    auto player = std::make_shared<PlayerData>();
    player->coins = 5;
    // No Get came before, so the save itself has to look at the text it is about to replace.
    data->SavePlayerData(player);
    EXPECT_EQ(Stored("PlayerData"), R"({"coins":5})");
    const auto files = save.SideFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->second, "garbage");
}

// The save that follows the game's own skips reading the text back; anything else that changed the
// store in between brings the read back, so an unreadable text put there is still kept aside.
TEST_F(SimpleDataManagerTest, ATextPutInBetweenTwoSavesIsStillKeptAside) {
    struct Between {
        const char* what;
        std::function<void(engine::SettingsStore&)> change;
        const char* keptAside;  // empty: nothing kept
    };
    const Between cases[] = {
        {"nothing", [](engine::SettingsStore&) {}, ""},
        {"the record's text replaced", [](engine::SettingsStore& s) { s.SetString("PlayerData", "garbage"); }, "garbage"},
        {"the record stored as an int", [](engine::SettingsStore& s) { s.SetInt("PlayerData", 1528); }, "1528"},
        {"the record deleted", [](engine::SettingsStore& s) { s.DeleteKey("PlayerData"); }, ""},
        {"another key written", [](engine::SettingsStore& s) { s.SetString("UserID", "01234567"); }, ""},
    };
    for (const Between& c : cases) {
        // Takes the place of the fixture's store for one round; the same manager then writes here.
        // A new one for each case keeps side files of an earlier case out of the comparison.
        testing::TempSave fresh;
        auto player = std::make_shared<PlayerData>();
        player->coins = 5;
        data->SavePlayerData(player);
        c.change(fresh.store);
        player->coins = 6;
        data->SavePlayerData(player);
        EXPECT_EQ(fresh.store.GetString("PlayerData"), R"({"coins":6})") << c.what;
        const auto files = fresh.SideFiles();
        std::vector<std::string> kept;
        for (const auto& [name, text] : files) kept.push_back(text);
        // The full list is compared, so a second copy, or a copy of the game's own {"coins":5},
        // fails as well.
        EXPECT_EQ(kept, *c.keptAside ? Keys{c.keptAside} : Keys{}) << c.what;
    }
}

}  // namespace
}  // namespace Duvevidi
