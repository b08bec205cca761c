/*
 * Checks the store catalogue's data rules: prices by index, the record a new player starts with,
 * gifts, bosses and splash masks, and loading from asset files. The early tests build small
 * configs in memory, and the last one applies the same rules to the shipped configuration. The
 * link between them is the price index, which starts at the number of entries owned from the
 * start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/store/DefaultStoreData.h"
#include "game/store/StoreConfig.h"
#include "support/TempAssets.h"

namespace Duvevidi::Store {
namespace {

// The two empty braces leave the middle fields at their defaults, since the tests here depend only
// on id, state and gift flag.
StoreBaseItemConfig Entry(int id, StoreItemState state, bool gift = false) { return {id, {}, {}, state, gift}; }

TEST(StoreCatalogue, PriceLadderHoldsItsLastEntryPastTheEnd) {
    ColorsConfig colors;
    colors.unlockPrices = {300, 600, 1200};
    EXPECT_EQ(colors.GetUnlockPrice(0), 300);
    EXPECT_EQ(colors.GetUnlockPrice(2), 1200);
    // Index 7 is past the three prices, so the last one, 1200, holds. A ladder with one price
    // therefore gives a flat price.
    EXPECT_EQ(colors.GetUnlockPrice(7), 1200);
    EXPECT_EQ(colors.GetUnlockPricesLength(), 3);
    colors.unlockPrices = {250};
    for (int index : {0, 1, 5}) EXPECT_EQ(colors.GetUnlockPrice(index), 250);
}

TEST(StoreCatalogue, EmptyLadderSellsNothing) {
    ItemAssetsConfig items;
    engine::LogCapture log;
    // With no prices at all there is no last entry to hold, so the result is a price above a
    // billion, and the log names the empty field.
    EXPECT_GT(items.GetUnlockPrice(0), 1'000'000'000);
    EXPECT_TRUE(log.Contains("unlockPrices"));
}

TEST(StoreCatalogue, FirstPurchaseCostsTheEntryAfterThoseOwnedFromTheStart) {
    auto items = std::make_unique<ItemAssetsConfig>();
    items->unlockPrices = {100, 250, 500};
    items->items.resize(3);
    items->items[0].baseConfig = Entry(0, StoreItemState::Selected);
    items->items[1].baseConfig = Entry(1, StoreItemState::Locked);
    items->items[2].baseConfig = Entry(2, StoreItemState::Locked);
    StoreConfig catalogue;
    catalogue.itemAssetsConfig = items.get();
    auto store = MakeDefaultStoreData(catalogue, catalogue);
    // One entry is owned from the start, so the price index is 1 and the first purchase costs 250.
    // The 100 at index 0 belongs to the entry already owned.
    EXPECT_EQ(items->GetUnlockPrice(store->GetItemsPriceIndex()), 250);
}

TEST(StoreCatalogue, DefaultRecordOwnsSelectedAndUnlockedEntriesAndTheDefaultPositions) {
    auto items = std::make_unique<ItemAssetsConfig>();
    auto colors = std::make_unique<ColorsConfig>();
    auto skins = std::make_unique<SkinsConfig>();
    items->items.resize(4);
    // Unlocked at 0 and Selected at 2 count as owned, giving {0, 2}. Available at 1 does not,
    // although it is not locked either.
    const StoreItemState itemStates[] = {StoreItemState::Unlocked, StoreItemState::Available, StoreItemState::Selected,
                                         StoreItemState::Locked};
    for (int i = 0; i < 4; ++i) items->items[i].baseConfig = Entry(i, itemStates[i]);
    colors->items.resize(2);
    colors->items[0].baseConfig = Entry(0, StoreItemState::Locked);
    colors->items[1].baseConfig = Entry(1, StoreItemState::Selected);
    // The default positions are copied as they stand: 3 is taken although this test adds no skins.
    skins->defaultItemIndex = 3;
    colors->defaultItemIndex = 1;
    items->defaultItemIndex = 2;
    StoreConfig catalogue;
    catalogue.itemAssetsConfig = items.get();
    catalogue.colorsConfig = colors.get();
    catalogue.skinsConfig = skins.get();

    auto store = MakeDefaultStoreData(catalogue, catalogue);
    EXPECT_EQ(store->items, (std::vector<int>{0, 2}));
    EXPECT_EQ(store->colors, (std::vector<int>{1}));
    EXPECT_EQ(store->skinIndex, 3);
    EXPECT_EQ(store->colorIndex, 1);
    EXPECT_EQ(store->itemIndex, 2);
    EXPECT_FALSE(store->isBoss);
    EXPECT_EQ(store->bossIndex, 0);
}

TEST(StoreCatalogue, BaseConfigsOfSkinsLeaveTheBossesOut) {
    SkinsConfig skins;
    skins.items.resize(5);
    skins.bossItems.resize(2);
    skins.items[3].baseConfig.isGift = true;
    auto base = skins.GetStoreBaseItemConfig();
    // Five skins and two bosses give five base entries, not seven, and position 3 keeps its gift
    // flag.
    ASSERT_EQ(base.size(), 5u);
    EXPECT_TRUE(base[3].isGift);
    // Nothing has set these two, so they are the values a skins config starts with.
    EXPECT_EQ(skins.tutorialCoins, 120);
    EXPECT_EQ(skins.coinsForWatchAd, 500);
}

TEST(StoreCatalogue, SplashMaskIsDrawnFromTheMasks) {
    auto mask = std::make_unique<ColorsConfig>();  // any object stands in for a sprite
    ColorsConfig colors;
    // An empty mask list gives null instead of drawing from nothing.
    EXPECT_EQ(colors.GetRandomSplashMask(), nullptr);
    colors.splashMasks.push_back(mask.get());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(colors.GetRandomSplashMask(), mask.get());
}

TEST(StoreCatalogue, CatalogueAssetsLoadFromTheirFiles) {
    testing_support::TempAssets assets;
    assets.Write("Store/Colors", R"({"type": "ColorsConfig", "unlockPrices": [10, 20], "coinsForWatchAd": 300,
        "items": [{"name": "Red", "baseConfig": {"id": 0, "state": "Selected", "isGift": false}, "skinMaterial": null}]})");
    // One unknown state name is enough to reject the whole asset.
    assets.Write("Store/Bad", R"({"type": "ColorsConfig", "items": [{"baseConfig": {"state": "Shiny"}}]})");
    const auto* colors = engine::Resources::Load<ColorsConfig>("Store/Colors");
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->GetItems().at(0).baseConfig.state, StoreItemState::Selected);
    EXPECT_EQ(colors->GetCoinsForWatchAd(), 300);
    // The capture begins after the good asset has loaded, so the messages found below come from
    // the bad one.
    engine::LogCapture log;
    // No type is asked for here, so a null result cannot come from a type mismatch. The log has to
    // give both the file and the offending word.
    EXPECT_EQ(engine::Resources::Load("Store/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("assets/Store/Bad.json"));
    EXPECT_TRUE(log.Contains("Shiny"));
}

// The configuration the game ships with.
TEST(ShippedConfiguration, LoadsWithTheGameValues) {
    // Clearing before and after keeps assets loaded by other tests out of this one, and these out
    // of later tests.
    engine::Resources::Clear();
    auto* game = engine::Resources::Load<GameConfig>("Configs/GameConfig");
    ASSERT_NE(game, nullptr);
    const RunConfig* run = game->GetRunConfig();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetCoinsForLevel(), 100);
    EXPECT_EQ(run->GetMultiplierForAd(), 3);
    EXPECT_EQ(run->lastLineralLevel, 20);
    EXPECT_EQ(run->GetTutorialRunningCount(), 4);
    ASSERT_NE(game->GetVibrateConfig(), nullptr);
    EXPECT_GT(game->GetVibrateConfig()->defaultClicks, game->GetVibrateConfig()->lightClicks);
    EXPECT_GT(game->GetVibrateConfig()->strongClicks, game->GetVibrateConfig()->defaultClicks);

    const StoreConfig* store = game->GetStoreConfig();
    ASSERT_NE(store, nullptr);
    // The sizes below are read through these pointers, so a missing part has to stop the test
    // here.
    ASSERT_TRUE(store->GetSkinsConfig() && store->GetColorsConfig() && store->GetItemAssetsConfig());
    EXPECT_EQ(store->GetSkinsConfig()->GetItems().size(), 5u);
    EXPECT_EQ(store->GetSkinsConfig()->GetBossItems().size(), 2u);
    EXPECT_EQ(store->GetColorsConfig()->GetItems().size(), 8u);
    EXPECT_EQ(store->GetItemAssetsConfig()->GetItems().size(), 6u);

    const StoreBaseTabConfig* tabs[] = {store->GetColorsConfig(), store->GetItemAssetsConfig()};
    const auto defaults = MakeDefaultStoreData(*store, *store);
    // Same order as the tabs above, colours first and items second, because one index walks both
    // arrays.
    const int ownedFromStart[] = {defaults->GetColorsPriceIndex(), defaults->GetItemsPriceIndex()};
    for (int t = 0; t < 2; ++t) {
        const StoreBaseTabConfig& tab = *tabs[t];
        const auto entries = tab.GetStoreBaseItemConfig();
        for (std::size_t p = 0; p < entries.size(); ++p) {
            // The store record refers to entries by number, so ids have to match positions. A gift
            // would never be drawn by a paid unlock, so these two tabs may hold none.
            EXPECT_EQ(entries[p].id, static_cast<int>(p)) << tab.path();
            EXPECT_FALSE(entries[p].isGift) << tab.path();
        }
        // Every purchase has its own rising price.
        const int purchases = static_cast<int>(entries.size()) - ownedFromStart[t];
        // The first purchase uses the price at the owned count. A tab of eight with one owned
        // needs prices at 1 to 7, so eight prices in all; a shorter ladder would repeat its last
        // price.
        EXPECT_GE(tab.GetUnlockPricesLength(), ownedFromStart[t] + purchases) << tab.path();
        // The comparison starts one past the first purchase, because prices below the owned count
        // are never charged.
        for (int k = ownedFromStart[t] + 1; k < tab.GetUnlockPricesLength(); ++k)
            EXPECT_GT(tab.GetUnlockPrice(k), tab.GetUnlockPrice(k - 1)) << tab.path() << " entry " << k;
        EXPECT_FALSE(tab.GetErrorMessage().empty());
    }
    engine::Resources::Clear();
}

}  // namespace
}  // namespace Duvevidi::Store
