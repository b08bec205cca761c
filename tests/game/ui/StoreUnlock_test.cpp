/*
 * Buys, watches videos and chooses entries in the store through the game's flow controller, then
 * compares coins, store record, saves and cells. Each test sets the coins or unlocks it needs
 * before OpenStoreTab. A purchase enters the record at once, while the sweep that shows it runs on
 * over later frames, so the tests check the record first and the cells after stepping. A video
 * pays only when the test calls ads->pending with an outcome. Loops leave by the back button,
 * since OpenStoreTab starts from the runner screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWithScreens.h"

namespace Duvevidi::UI::testing {
namespace {

using Plenko::Ads::AdCompliteType;

class StoreUnlockTest : public GameWithScreens {
protected:
    // Reads the label's own flag, so the answer does not depend on whether the tab around it is
    // showing.
    bool ErrorShown(const StoreTabUI& tab) const { return tab.errorContent->gameObject()->activeSelf(); }
};

// What one press of a tab's unlock button does, for the coins and unlocks the player has
// (worn-item ladder 250, 300, 500, ...; colour ladder 200, 250, 400, ...).
TEST_F(StoreUnlockTest, UnlockChargesTheNextPriceOnlyWhenSomethingCanBeUnlocked) {
    struct Case {
        const char* name;
        int tab;
        std::vector<int> unlocked;
        std::vector<int> gifts;
        int coins;
        int coinsAfter;
        bool unlocks;
        bool error;
    };
    // The price is the ladder entry at the number already unlocked: one item costs 300 for the
    // next, two colours cost 400 and leave 600 of 1000. With only a gift left, too few coins still
    // bring the error, though enough coins buy nothing; with everything unlocked, even 0 coins
    // bring none.
    const std::vector<Case> cases = {
        {"exactly the price", 0, {0}, {}, 300, 0, true, false},
        {"one coin short", 0, {0}, {}, 299, 299, false, true},
        {"a colour", 1, {0, 2}, {}, 1000, 600, true, false},
        {"only a gift left, enough coins", 0, {0, 1, 2, 3, 4}, {5}, 5000, 5000, false, false},
        {"only a gift left, too few", 0, {0, 1, 2, 3, 4}, {5}, 10, 10, false, true},
        {"all unlocked", 1, {0, 1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue is shared by all the cases, so gift flags set for an earlier one are
        // cleared before this one's are set.
        for (auto& item : shipped->itemAssetsConfig->items) item.baseConfig.isGift = false;
        for (int gift : c.gifts) shipped->itemAssetsConfig->items[static_cast<std::size_t>(gift)].baseConfig.isGift = true;
        (c.tab == 0 ? StoreRecord().items : StoreRecord().colors) = c.unlocked;
        Player().coins = c.coins;
        // Save counts grow from case to case, so each case compares against its own starting
        // point.
        const int storeSaves = data->storeSaves;
        const std::size_t coinSaves = data->savedCoins.size();
        StoreTabUI& tab = OpenStoreTab(c.tab);
        Tap(*tab.buyButton);
        EXPECT_EQ(Player().coins, c.coinsAfter);
        const auto& list = c.tab == 0 ? StoreRecord().items : StoreRecord().colors;
        EXPECT_EQ(list.size(), c.unlocked.size() + (c.unlocks ? 1 : 0));
        EXPECT_EQ(data->storeSaves - storeSaves, c.unlocks ? 1 : 0);
        EXPECT_EQ(data->savedCoins.size() - coinSaves, c.unlocks ? 1u : 0u);
        EXPECT_EQ(ErrorShown(tab), c.error);
        // A press that buys nothing starts no sweep and must leave the button usable.
        EXPECT_EQ(tab.buyButton->interactable, !c.unlocks) << "the sweep runs on the new entry";
        if (c.unlocks) {
            EXPECT_EQ(screens->coinsText->text, std::to_string(c.coinsAfter)) << "a paid unlock shows the balance at once";
            // A new unlock is appended to the record, so the last entry is the one bought. The
            // test reads it back instead of assuming which one the store picks.
            const int index = list.back();
            EXPECT_EQ(c.tab == 0 ? analytics->GetParams().skinId : analytics->GetParams().colorId, index);
            EXPECT_EQ(analytics->GetParams().coins, c.coinsAfter);
            // 100 frames are 5 s of game time, enough for the sweep to finish and leave the bought
            // cell unlocked.
            for (int i = 0; i < 100; ++i) scene.Step(kFrame);
            EXPECT_EQ(tab.GetStoreItemUI(index)->GetState(), Store::StoreItemState::Unlocked);
        }
        Tap(*StoreScreen()->backButton);
        // The next case presses the shop button on the runner screen, so going on from any other
        // state would be pointless.
        ASSERT_EQ(game->gameState, GameState::Runner);
    }
}

TEST_F(StoreUnlockTest, TwoColourUnlocksInARowClimbTheLadder) {
    StoreRecord().colors = {0};
    Player().coins = 1000;
    StoreTabUI& colors = OpenStoreTab(1);
    // One colour is unlocked, so the second price applies: 1000 - 250 = 750. With two unlocked the
    // third applies: 750 - 400 = 350.
    EXPECT_EQ(colors.buyButtonText->text, "Unlock 250");
    Tap(*colors.buyButton);
    EXPECT_EQ(Player().coins, 750);
    // The button ignores presses during the sweep, so the second purchase waits until it is
    // interactable again, for 5 s at most.
    for (int i = 0; i < 100 && !colors.buyButton->interactable; ++i) scene.Step(kFrame);
    EXPECT_EQ(colors.buyButtonText->text, "Unlock 400");
    Tap(*colors.buyButton);
    EXPECT_EQ(Player().coins, 350);
    EXPECT_EQ(StoreRecord().colors.size(), 3u);
}

// Whatever is pressed while a sweep runs, nothing is bought, watched or chosen; a tab left
// mid-sweep comes back as the record has it, ready for the next unlock.
TEST_F(StoreUnlockTest, TheSweepHoldsAgainstTabSwitchesAndRepeatedPresses) {
    using S = Store::StoreItemState;
    StoreRecord().items = {0, 5};
    // Two items are unlocked, so the first purchase costs 500 and leaves 4500. A second one
    // refused during the sweep is therefore not refused for want of coins.
    Player().coins = 5000;
    StoreTabUI& items = OpenStoreTab(0);
    SimpleStoreMainUI& shop = *StoreScreen();
    engine::Button& itemsTab = *shop.storeTabs[0].tabButtonUI->button;
    engine::Button& colorsTab = *shop.storeTabs[1].tabButtonUI->button;
    Tap(*items.buyButton);
    ASSERT_EQ(StoreRecord().items.size(), 3u);
    const int bought = StoreRecord().items.back();
    const int coins = Player().coins;
    // The open tab pressed again, then the buttons and every cell, lit or locked, as they light.
    Tap(itemsTab);
    // Each Tap steps one frame of 0.05 s, so a round over two buttons and six cells takes 0.4 s.
    for (int press = 0; press < 2; ++press) {  // 0.8 s: two cells light meanwhile
        Tap(*items.buyButton);
        Tap(*items.adButton);
        for (int cell = 0; cell < static_cast<int>(items.storeItemUIs.size()); ++cell) Tap(*items.GetStoreItemUI(cell));
    }
    EXPECT_EQ(Player().coins, coins) << "no second unlock";
    EXPECT_FALSE(ads->pending) << "no video";
    EXPECT_EQ(StoreRecord().itemIndex, 0) << "no choice";
    EXPECT_FALSE(items.buyButton->interactable) << "the sweep still runs";

    // Away to the colours and back before the sweep is done.
    Tap(colorsTab);
    Tap(itemsTab);
    EXPECT_TRUE(items.buyButton->interactable);
    EXPECT_TRUE(items.adButton->interactable);
    std::vector<S> record;
    // The expected cells are built from the record: 0 is the chosen item, 5 and the new purchase
    // are unlocked, the rest locked.
    for (int i = 0; i < static_cast<int>(items.storeItemUIs.size()); ++i)
        record.push_back(i == 0 ? S::Selected : (i == 5 || i == bought) ? S::Unlocked : S::Locked);
    std::vector<S> shown;
    for (auto& cell : items.storeItemUIs) shown.push_back(cell->GetState());
    EXPECT_EQ(shown, record) << "nothing left lit, the bought entry unlocked";
    // Another 3 s pass, so a sweep still running out of sight would have time to change a cell.
    for (int i = 0; i < 60; ++i) scene.Step(kFrame);
    shown.clear();
    for (auto& cell : items.storeItemUIs) shown.push_back(cell->GetState());
    EXPECT_EQ(shown, record) << "and no cut sweep finishes later";

    Tap(*items.buyButton);
    EXPECT_EQ(StoreRecord().items.size(), 4u) << "the next unlock is sold";
    // Only a fall in coins is checked here, not the exact price of this fourth item.
    EXPECT_LT(Player().coins, coins);
}

TEST_F(StoreUnlockTest, TheStoreVideoPaysTheTabsRewardWhenWatched) {
    struct Case {
        int tab;
        AdCompliteType outcome;
        int paid;
    };
    for (const Case c : {Case{0, AdCompliteType::Success, 500}, Case{1, AdCompliteType::Success, 300},
                         Case{0, AdCompliteType::Skipped, 0}, Case{1, AdCompliteType::Error, 0}}) {
        Player().coins = 40;
        StoreTabUI& tab = OpenStoreTab(c.tab);
        // Cleared after the store is open, so the count below covers this one press.
        log.calls.clear();
        Tap(*tab.adButton);
        EXPECT_EQ(log.Count("analytics.OnRevardedVideoButtonClicked get_coins"), 1);
        ASSERT_TRUE(ads->pending);
        EXPECT_EQ(Player().coins, 40) << "nothing before the video ends";
        ads->pending(c.outcome);
        EXPECT_EQ(Player().coins, 40 + c.paid) << c.tab;
        if (c.paid) {
            EXPECT_EQ(screens->coinsText->text, std::to_string(40 + c.paid)) << "shown at once";
        }
        // Emptied so that the next case's ASSERT can pass only on a handler from its own press.
        ads->pending = {};
        Tap(*StoreScreen()->backButton);
    }
}

TEST_F(StoreUnlockTest, AVideoThatEndsAfterTheStoreClosedStillPays) {
    Player().coins = 40;
    StoreTabUI& colors = OpenStoreTab(1);
    Tap(*colors.adButton);
    Tap(*StoreScreen()->backButton);
    scene.Step(kFrame);  // the store screen and its tab are gone
    // The ads double still holds the handler though the tab that asked is gone. The colour tab's
    // 300 must reach the player without it: 40 + 300 = 340.
    ads->pending(AdCompliteType::Success);
    EXPECT_EQ(Player().coins, 340);
}

TEST_F(StoreUnlockTest, AChoiceInTheStoreIsRecordedAndSaved) {
    StoreRecord().items = {0, 2};
    StoreTabUI& items = OpenStoreTab(0);
    const int saves = data->storeSaves;
    Tap(*items.GetStoreItemUI(2));
    EXPECT_EQ(StoreRecord().itemIndex, 2);
    // One choice makes exactly one save, and the item worn before falls back from selected to
    // unlocked.
    EXPECT_EQ(data->storeSaves, saves + 1);
    EXPECT_EQ(items.GetStoreItemUI(2)->GetState(), Store::StoreItemState::Selected);
    EXPECT_EQ(items.GetStoreItemUI(0)->GetState(), Store::StoreItemState::Unlocked);
}

}  // namespace
}  // namespace Duvevidi::UI::testing
