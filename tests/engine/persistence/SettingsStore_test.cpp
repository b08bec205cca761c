// Behaviour every settings store shares, run against the memory, SQLite and text stores.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "support/MapTextStore.h"
#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/persistence/MemorySettingsStore.h"
#include "engine/persistence/SqliteSettingsStore.h"

namespace engine {
namespace {

// One store implementation to test. The factory receives the test's folder, which only the SQLite
// store uses.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// object's raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

// Gives each test a new store in a new temporary folder, so no key survives from one test to the
// next.
class SettingsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ = GetParam().make(folder_.Path());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use store_
        // without checking it.
        ASSERT_NE(store_, nullptr);
    }

    // Declared before store_, so it is destroyed after it and the folder outlives the store
    // working in it.
    testing::TempFolder folder_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreTest, KeepsIntsAndStringsByKey) {
    EXPECT_EQ(store_->GetInt("GetLevel", 1), 1);
    EXPECT_EQ(store_->GetString("UserID", "none"), "none");
    EXPECT_FALSE(store_->HasKey("GetLevel"));

    // Keys and values that would break SQL built from text, and the 32-bit extremes.
    const std::string odd = "it's \"odd\"; DROP TABLE prefs; -- é\n";
    ASSERT_TRUE(store_->SetInt("GetLevel", INT_MIN));
    ASSERT_TRUE(store_->SetInt(odd, INT_MAX));
    ASSERT_TRUE(store_->SetString("UserID", odd));
    ASSERT_TRUE(store_->SetString("Empty", ""));

    EXPECT_EQ(store_->GetInt("GetLevel", 1), INT_MIN);
    EXPECT_EQ(store_->GetInt(odd), INT_MAX);
    EXPECT_EQ(store_->GetString("UserID"), odd);
    EXPECT_TRUE(store_->HasKey("Empty"));
    EXPECT_EQ(store_->GetString("Empty", "x"), "");
    // Keys come back in byte order, not in order of writing: capitals sort before the small "i"
    // that begins the odd key.
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"Empty", "GetLevel", "UserID", odd}));

    ASSERT_TRUE(store_->SetInt("GetLevel", 4));
    EXPECT_EQ(store_->GetInt("GetLevel"), 4);
}

TEST_P(SettingsStoreTest, DeleteRemovesOnlyThatKey) {
    ASSERT_TRUE(store_->SetInt("a", 1));
    ASSERT_TRUE(store_->SetString("b", "two"));
    EXPECT_TRUE(store_->DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store_->DeleteKey("never-set"));
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", 9), 9);
    EXPECT_EQ(store_->Keys(), std::vector<std::string>{"b"});
}

TEST_P(SettingsStoreTest, TheOtherGetterGivesTheDefaultAndWarns) {
    ASSERT_TRUE(store_->SetString("PlayerData", "{\"coins\":5}"));
    ASSERT_TRUE(store_->SetInt("GetLevel", 3));
    LogCapture log;
    // A mismatch is not converted. The caller gets its own default, and the log gets one warning
    // that names the type actually stored.
    EXPECT_EQ(store_->GetInt("PlayerData", 7), 7);
    EXPECT_EQ(store_->GetString("GetLevel", "none"), "none");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"PlayerData\" holds a string"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"GetLevel\" holds an int"), 1);

    // Writing the other type replaces the value and its type.
    ASSERT_TRUE(store_->SetInt("PlayerData", 2));
    EXPECT_EQ(store_->GetInt("PlayerData"), 2);
}

TEST_P(SettingsStoreTest, ObserverSeesEveryWriteBeforeItIsMade) {
    std::vector<std::pair<std::string, SettingValue>> writes;
    std::vector<int> storedMeanwhile;
    // The observer keeps references to this test's local vectors, so no write may follow once the
    // body has returned.
    store_->SetWriteObserver([&](std::string_view key, const SettingValue& value) {
        writes.emplace_back(key, value);
        // Reads from the store while a write is under way, so a store has to allow reads from
        // inside the observer.
        storedMeanwhile.push_back(store_->GetInt("coins", -1));
    });
    ASSERT_TRUE(store_->SetInt("coins", 3));
    ASSERT_TRUE(store_->SetString("UserID", "01234567"));
    // Writing an unchanged value is still reported.
    ASSERT_TRUE(store_->SetInt("coins", 3));
    ASSERT_TRUE(store_->DeleteKey("coins"));
    // Three writes were reported; DeleteKey does not call the observer.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], (std::pair<std::string, SettingValue>{"coins", 3}));
    EXPECT_EQ(writes[1], (std::pair<std::string, SettingValue>{"UserID", std::string("01234567")}));
    EXPECT_EQ(writes[2], (std::pair<std::string, SettingValue>{"coins", 3}));
    // The first entry is the default -1, as coins was not stored yet when its own write was
    // announced. The other two see the 3 from the first write.
    EXPECT_EQ(storedMeanwhile, (std::vector<int>{-1, 3, 3}));
}

// Runs each TEST_P above once per store. A new kind of store is covered by adding a StoreKind
// here.
INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreTest,
    ::testing::Values(StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<SettingsStore> {
                                    return std::make_unique<MemorySettingsStore>();
                                }},
                      StoreKind{"Sqlite", [](const std::filesystem::path& folder) -> std::unique_ptr<SettingsStore> {
                                    return SqliteSettingsStore::Open(folder);
                                }},
                      StoreKind{"Text", [](const std::filesystem::path&) -> std::unique_ptr<SettingsStore> {
                                    return std::make_unique<testing::MapTextStore>();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
