// The text form the browser's storage keeps, and what the store does with text it did not write.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "support/MapTextStore.h"

namespace engine {
namespace {

TEST(TextSettingsStore, EachValueRoundTripsThroughItsText) {
    // The string "int:5" looks like an encoded integer, so it comes back as a string only if
    // decoding stops at the first tag and takes the rest as it is.
    const SettingValue values[] = {0, INT_MIN, INT_MAX, -7, std::string(), std::string("int:5"),
                                   std::string("line\nbreak é \"quoted\"")};
    for (const auto& value : values) {
        const auto text = EncodeSetting(value);
        EXPECT_EQ(DecodeSetting(text), value) << text;
    }
    EXPECT_EQ(EncodeSetting(42), "int:42");
    EXPECT_EQ(EncodeSetting(std::string("a")), "string:a");
}

TEST(TextSettingsStore, TextNotInTheStoredFormIsNoValue) {
    // 2147483648 and -2147483649 lie one past INT_MAX and INT_MIN: a number out of range must be
    // refused, not wrapped or clamped. Tags match by exact case, so "String:a" fails too.
    for (const char* text : {"", "42", "int:", "int: 4", "int:4 ", "int:12x", "int:2147483648", "int:-2147483649",
                             "int:0x10", "number:4", "String:a"})
        EXPECT_FALSE(DecodeSetting(text).has_value()) << '"' << text << '"';
}

TEST(TextSettingsStore, BadStoredTextReadsAsAbsentAndStaysUntilOverwritten) {
    testing::MapTextStore store;
    // Written straight into the map, past the store's own encoding, so the key needs the "game:"
    // prefix that the store puts before its names.
    store.texts["game:GetLevel"] = "int:lots";
    store.texts["game:coins"] = "int:12";
    LogCapture log;
    EXPECT_EQ(store.GetInt("GetLevel", 1), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"GetLevel\" holds \"int:lots\""), 1);
    EXPECT_FALSE(store.HasKey("GetLevel"));
    // Reading does not erase or repair the bad text; only the write below replaces it.
    EXPECT_EQ(store.texts.at("game:GetLevel"), "int:lots");
    EXPECT_EQ(store.GetInt("coins"), 12);

    ASSERT_TRUE(store.SetInt("GetLevel", 3));
    EXPECT_EQ(store.GetInt("GetLevel"), 3);
}

TEST(TextSettingsStore, OtherProgramsKeysAreNeverListedOrTouched) {
    testing::MapTextStore store;
    store.texts["other:GetLevel"] = "int:9";
    // Shorter than the prefix "game:", so a prefix check must cope with keys that end early.
    store.texts["gam"] = "x";
    ASSERT_TRUE(store.SetInt("GetLevel", 2));
    // This means "game:gam", which is not there: deleting an absent key still succeeds, and the
    // raw key "gam" stays.
    ASSERT_TRUE(store.DeleteKey("gam"));
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"GetLevel"});
    EXPECT_EQ(store.texts.at("other:GetLevel"), "int:9");
    EXPECT_EQ(store.texts.at("gam"), "x");
    EXPECT_EQ(store.texts.at("game:GetLevel"), "int:2");
}

TEST(TextSettingsStore, AFullStorageFailsTheWriteAndKeepsTheOldValue) {
    testing::MapTextStore store;
    ASSERT_TRUE(store.SetInt("coins", 5));
    int observed = 0;
    // Set after the first write, so the count covers only the two writes that fail.
    store.SetWriteObserver([&](std::string_view, const SettingValue&) { ++observed; });
    std::vector<std::string> told;
    store.SetFailureObserver([&](const std::string& failure) { told.push_back(failure); });
    store.full = true;
    LogCapture log;
    EXPECT_FALSE(store.SetInt("coins", 6));
    EXPECT_FALSE(store.SetString("PlayerData", "{}"));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(observed, 2);  // the observer sees each write before it is made, failed ones too
    // Said once, clearly, however many writes fail after.
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot write \"coins\": the browser's storage is full"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The failure observer hears the first failure only, while the count below takes in both.
    EXPECT_EQ(told, std::vector<std::string>{store.FirstFailure()});
    EXPECT_EQ(store.FailedWrites(), 2);
}

}  // namespace
}  // namespace engine
