/*
 * Checks how the store manager picks a random entry to unlock, records unlocks and loads its
 * record. Most tests skip Init: the fixture hands the manager a catalogue and an empty record, and
 * each test fills the lists it needs. The manager reads the catalogue for what exists and the
 * record for what is owned.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/records/StoreTabType.h"
#include "game/store/SimpleStoreManager.h"
#include "../core/ManagerDoubles.h"

namespace Duvevidi::Store {
namespace {

// The unique pointers own the configs, while the catalogue and the manager only refer to them. The
// scene is declared after them and so is destroyed first, which keeps the configs alive as long as
// the manager.
class StoreManagerTest : public ::testing::Test {
protected:
    StoreManagerTest() {
        manager = scene.CreateGameObject("Store")->AddComponent<SimpleStoreManager>();
        manager->storeConfig = catalogue.get();
        manager->storeData = std::make_shared<StoreData>();
        catalogue->colorsConfig = colors.get();
        catalogue->itemAssetsConfig = items.get();
        catalogue->skinsConfig = skins.get();
    }
    void MakeEntries(std::size_t colorCount, std::size_t itemCount) {
        colors->items.resize(colorCount);
        items->items.resize(itemCount);
        // Each id equals its position, so a number in the record means the same entry either way.
        for (std::size_t i = 0; i < colorCount; ++i) colors->items[i].baseConfig.id = static_cast<int>(i);
        for (std::size_t i = 0; i < itemCount; ++i) items->items[i].baseConfig.id = static_cast<int>(i);
    }

    std::unique_ptr<ColorsConfig> colors = std::make_unique<ColorsConfig>();
    std::unique_ptr<ItemAssetsConfig> items = std::make_unique<ItemAssetsConfig>();
    std::unique_ptr<SkinsConfig> skins = std::make_unique<SkinsConfig>();
    std::unique_ptr<StoreConfig> catalogue = std::make_unique<StoreConfig>();
    engine::Scene scene;
    SimpleStoreManager* manager = nullptr;
};

TEST_F(StoreManagerTest, PaidUnlockDrawsEvenlyAmongLockedNonGiftEntries) {
    MakeEntries(5, 0);
    colors->items[4].baseConfig.isGift = true;
    // Of five colours, 0 and 3 are owned and 4 is a gift, which leaves 1 and 2.
    manager->storeData->colors = {0, 3};
    engine::Random::Seed(1234);
    std::map<int, int> picks;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        int index = -1;
        ASSERT_TRUE(manager->GetRandomItemIndex(StoreTabType::Colors, index));
        ++picks[index];
    }
    ASSERT_EQ(picks.size(), 2u);
    // Each should come up about 2000 times in 4000 draws, and the bounds allow 1801 to 2199. The
    // fixed seed makes the result repeatable.
    for (int position : {1, 2}) {
        EXPECT_GT(picks[position], kDraws * 45 / 100) << position;
        EXPECT_LT(picks[position], kDraws * 55 / 100) << position;
    }
}

TEST_F(StoreManagerTest, NothingLeftButGiftsGivesFalseAndZero) {
    MakeEntries(3, 3);
    colors->items[2].baseConfig.isGift = true;
    manager->storeData->colors = {1, 0};
    manager->storeData->items = {0, 1, 2};
    // Colours have only a gift left and items are all owned. The value 7 selects no list and gives
    // the same answer.
    for (StoreTabType tab : {StoreTabType::Colors, StoreTabType::Skins, static_cast<StoreTabType>(7)}) {
        // Starting from 9 shows that a failed pick still writes the index.
        int index = 9;
        EXPECT_FALSE(manager->GetRandomItemIndex(tab, index)) << static_cast<int>(tab);
        EXPECT_EQ(index, 0);
    }
}

TEST_F(StoreManagerTest, SkinsTabPicksAmongTheWornItems) {
    MakeEntries(0, 4);
    // Only position 2 is left, so the pick is certain without a seed. The Skins tab is checked
    // against the items list, not the skins.
    manager->storeData->items = {0, 1, 3};
    int index = -1;
    EXPECT_TRUE(manager->GetRandomItemIndex(StoreTabType::Skins, index));
    EXPECT_EQ(index, 2);
}

TEST_F(StoreManagerTest, UnlocksAreRecordedOnceInUnlockOrder) {
    manager->AddItemIndex(StoreTabType::Skins, 2);
    manager->AddItemIndex(StoreTabType::Skins, 2);
    manager->AddItemIndex(StoreTabType::Skins, 0);
    manager->AddItemIndex(StoreTabType::Colors, 5);
    // A tab value that matches no list is ignored, so both lists keep their contents.
    manager->AddItemIndex(static_cast<StoreTabType>(7), 1);
    EXPECT_EQ(manager->storeData->items, (std::vector<int>{2, 0}));
    EXPECT_EQ(manager->storeData->colors, (std::vector<int>{5}));
}

TEST_F(StoreManagerTest, InitLoadsTheRecordThroughTheDataManagerAndTellsSubscribers) {
    auto* data = scene.CreateGameObject("Data")->AddComponent<testing::FakeDataManager>();
    StoreConfig other;
    int told = 0;
    manager->OnInit.Add([&] { ++told; });
    // With the record cleared, a non-null record afterwards can only come from Init.
    manager->storeData = nullptr;
    manager->Init(data, &other);
    EXPECT_NE(manager->GetStoreData(), nullptr);
    EXPECT_EQ(manager->storeConfig.get(), catalogue.get()) << "the catalogue argument is only handed on";
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace Duvevidi::Store
