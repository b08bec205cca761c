/*
 * Opens the store screen on a record and catalogue the tests edit, and checks its cells, prices,
 * unlock sweep, preview runner, error message and gift lookup. The record says what is unlocked
 * and chosen, the catalogue gives prices, icons and looks, and the tabs turn both into cell
 * states. The screen does not write choices to the record itself: it raises an event, and the
 * test's delegate stands in for the flow controller. Most edits therefore come before OpenStore,
 * which fills the cells and makes the first preview.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ui/TabButtonUI.h"

namespace Duvevidi::UI::testing {
namespace {

using Store::StoreItemState;

class StoreScreenTest : public ScreensFixture {
protected:
    // A runner skin the preview can be made from, and a material for every colour.
    void GiveTheCatalogueLooks() {
        // Kept under an inactive shelf, as a template is kept out of play.
        engine::GameObject* shelf = scene.CreateGameObject("Shelf");
        shelf->SetActive(false);
        skin = scene.CreateGameObject("Skin", shelf->transform());
        scene.CreateGameObject("Body", skin->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        // All entries share one template, so any skin index inside the catalogue yields a preview.
        // This has to run before OpenStore, which already makes one.
        for (auto& entry : catalogue->skinsConfig->items) entry.runnerSkinManager = skin;
        for (auto& color : Colors().items) {
            // The fixture owns the materials and the catalogue only points at them. Each colour
            // gets its own, so comparing pointers tells which colour the preview wears.
            materials.push_back(std::make_unique<engine::Material>());
            color.skinMaterial = materials.back().get();
        }
    }
    Store::ColorsConfig& Colors() { return *catalogue->colorsConfig; }
    Store::ItemAssetsConfig& Items() { return *catalogue->itemAssetsConfig; }
    // Lists the states in cell order, so a position in the result is also the catalogue index.
    static std::vector<StoreItemState> States(const StoreTabUI& tab) {
        std::vector<StoreItemState> out;
        for (const auto& cell : tab.storeItemUIs) out.push_back(cell->GetState());
        return out;
    }
    static engine::Material* PreviewMaterial(const engine::GameObject& preview) {
        return preview.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->sharedMaterial();
    }

    engine::GameObject* skin = nullptr;
    std::vector<std::unique_ptr<engine::Material>> materials;
};

// The record lists unlocked indices in any order: {0, 3, 2} opens cells 0, 2 and 3, and cell 2 is
// the chosen one. Its length picks the price: three unlocked means unlockPrices[3], 1500, shown as
// "1.5k".
TEST_F(StoreScreenTest, CellsShowTheRecordAndButtonsThePricesAtItsIndex) {
    store->items = {0, 3, 2};
    store->itemIndex = 2;
    Items().unlockPrices = {100, 200, 300, 1500};
    Items().coinsForWatchAd = 500;
    SimpleStoreMainUI& shop = OpenStore();
    SkinsTabUI& items = *shop.skinsTabUI;
    using S = StoreItemState;
    EXPECT_EQ(States(items), (std::vector<S>{S::Unlocked, S::Locked, S::Selected, S::Unlocked, S::Locked, S::Locked}));
    EXPECT_EQ(items.buyButtonText->text, "Unlock 1.5k");
    EXPECT_EQ(items.adButtonText->text, "+500");
    EXPECT_FALSE(items.GetStoreItemUI(1)->button->interactable) << "a locked cell cannot be pressed";
    EXPECT_TRUE(items.GetStoreItemUI(1)->unknownMark->activeSelf());
    EXPECT_FALSE(items.GetStoreItemUI(1)->icon->gameObject()->activeSelf());
    EXPECT_TRUE(items.GetStoreItemUI(2)->selectedMark->activeSelf());
    EXPECT_FALSE(shop.colorsTabUI->gameObject()->activeSelf()) << "the other tab waits closed";
    EXPECT_EQ(items.GetStoreItemUI(0)->icon->sprite.get(), Items().items[0].baseConfig.icon.get());
}

// 6 entries, 2 of them unlocked, the target among the 4 locked: the other 3 light up one after
// another, then the target, at 0.5 s a step.
TEST_F(StoreScreenTest, UnlockSweepLightsTheOtherLockedCellsThenTheTarget) {
    store->items = {0, 3};
    store->itemIndex = 0;
    SimpleStoreMainUI& shop = OpenStore();
    SkinsTabUI& items = *shop.skinsTabUI;
    int unlockPresses = 0;
    shop.OnUnlockClicked.Add(engine::Delegate<StoreTabUI*>([&](StoreTabUI*) { ++unlockPresses; }));
    store->items.push_back(4);  // recorded by the flow controller before the sweep
    mainUI->UnlockItem(&items, 4);
    std::vector<int> lit;
    float lastChange = 0;
    // The limit of 3.5 s leaves room beyond the 2.5 s the sweep takes, and the loop ends as soon
    // as the target is unlocked.
    for (float t = 0; t < 3.5f; t += kFrame) {
        // Cells 0 and 3 are left out, being unlocked from the start and no part of the sweep. A
        // cell that stays lit over several frames is recorded once.
        for (int i : {1, 2, 4, 5})
            if (items.GetStoreItemUI(i)->GetState() == StoreItemState::Selected && (lit.empty() || lit.back() != i)) {
                lit.push_back(i);
                lastChange = t;
            }
        // The first rounds press the unlock button instead of just stepping, so the presses fall
        // while the sweep is running.
        if (t < 0.2f) {
            Tap(*items.buyButton);
            EXPECT_FALSE(items.buyButton->interactable);
            EXPECT_FALSE(items.adButton->interactable);
        } else {
            scene.Step(kFrame);
        }
        if (items.GetStoreItemUI(4)->GetState() == StoreItemState::Unlocked) break;
    }
    EXPECT_EQ(lit, (std::vector<int>{1, 2, 5, 4}));
    // Cells 1, 2 and 5 light at 0, 0.5 and 1.0 s; one more step and a pause of the same length put
    // the target at 2.0 s.
    EXPECT_NEAR(lastChange, 2.0f, 2 * kFrame) << "the target lights after three steps and a pause";
    EXPECT_EQ(unlockPresses, 0) << "the unlock button is off while the sweep runs";
    using S = StoreItemState;
    EXPECT_EQ(States(items), (std::vector<S>{S::Selected, S::Locked, S::Locked, S::Unlocked, S::Unlocked, S::Locked}))
        << "the new entry ends unlocked, not chosen";
    EXPECT_TRUE(items.buyButton->interactable);
    // The record now holds three entries, so the price is the one at index 3.
    EXPECT_EQ(items.buyButtonText->text, "Unlock 800") << "the price at the next index";
}

// The sweep is started on the tab itself, without recording the entry first. The target must still
// be lit at 2.45 s and unlocked by 2.55 s, on either side of the expected 2.5 s.
TEST_F(StoreScreenTest, UnlockSweepTakesItsStepsInGameTime) {
    store->items = {0, 3};
    SimpleStoreMainUI& shop = OpenStore();
    SkinsTabUI& items = *shop.skinsTabUI;
    items.UnlockItem(4);
    Wait(2.45f);
    EXPECT_EQ(items.GetStoreItemUI(4)->GetState(), StoreItemState::Selected);
    Wait(0.1f);
    EXPECT_EQ(items.GetStoreItemUI(4)->GetState(), StoreItemState::Unlocked) << "(3 + 2) × 0.5 s";
}

// The order matters because the preview is made from the record: the listener has to store the
// choice first, or the new preview would show the old one.
TEST_F(StoreScreenTest, ACellPressIsReportedBeforeThePreviewShowsIt) {
    GiveTheCatalogueLooks();
    store->colors = {0, 2, 5};
    SimpleStoreMainUI& shop = OpenStore();
    std::vector<SkinParameters> chosen;
    engine::GameObject* previewWhenTold = nullptr;
    shop.OnSkinChoosed.Add(engine::Delegate<SkinParameters>([&](SkinParameters p) {
        chosen.push_back(p);
        store->colorIndex = p.colorIndex;  // as the flow controller records the choice
        store->itemIndex = p.itemIndex;
        // Notes which preview stands at the moment of the event, to compare with the one before
        // the press and the one after it.
        previewWhenTold = shop.skinsTabUI->skinManager.get();
    }));
    engine::GameObject* before = shop.skinsTabUI->skinManager.get();
    ASSERT_NE(before, nullptr);
    store->items = {0, 1};
    // The cells were filled before the record changed, so cell 1 is still locked and has to be
    // opened by hand before it can be pressed.
    shop.skinsTabUI->GetStoreItemUI(1)->SetState(StoreItemState::Unlocked);
    Tap(*shop.skinsTabUI->GetStoreItemUI(1));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].itemIndex, 1);
    EXPECT_EQ(previewWhenTold, before) << "told first";
    EXPECT_NE(shop.skinsTabUI->skinManager.get(), before) << "then the preview is made again";

    Tap(*shop.storeTabs[1].tabButtonUI->button);
    ColorsTabUI& colors = *shop.colorsTabUI;
    ASSERT_TRUE(colors.gameObject()->activeSelf());
    // Colour 2 is among the unlocked ones, so its cell accepts the press.
    Tap(*colors.GetStoreItemUI(2));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1].colorIndex, 2);
    EXPECT_EQ(chosen[1].itemIndex, 1) << "the item chosen before stays";
    EXPECT_EQ(PreviewMaterial(*colors.skinManager), Colors().items[2].skinMaterial.get());
    using S = StoreItemState;
    EXPECT_EQ(States(colors), (std::vector<S>{S::Unlocked, S::Locked, S::Selected, S::Locked, S::Locked, S::Unlocked,
                                              S::Locked, S::Locked}));
}

// Going to the colours hands over the same preview, while coming back to the items makes a new
// one. The cells are made once and kept.
TEST_F(StoreScreenTest, SwitchingTabsKeepsTheCellsAndMakesThePreviewAgain) {
    GiveTheCatalogueLooks();
    SimpleStoreMainUI& shop = OpenStore();
    const StoreItemUI* firstCell = shop.skinsTabUI->GetStoreItemUI(0);
    const engine::GameObject* firstPreview = shop.skinsTabUI->skinManager.get();
    shop.storeTabs[1].tabButtonUI->OnClicked.Invoke();
    EXPECT_FALSE(shop.skinsTabUI->gameObject()->activeSelf());
    EXPECT_TRUE(shop.storeTabs[1].tabButtonUI->activeObj->activeSelf());
    EXPECT_FALSE(shop.storeTabs[0].tabButtonUI->activeObj->activeSelf());
    EXPECT_EQ(shop.colorsTabUI->skinManager.get(), firstPreview) << "the colours show on the same runner";
    shop.storeTabs[0].tabButtonUI->OnClicked.Invoke();
    // Gives the replaced preview a frame to go before the children of the pivot are counted.
    scene.Step(kFrame);
    EXPECT_EQ(shop.skinsTabUI->GetStoreItemUI(0), firstCell);
    EXPECT_EQ(shop.skinsTabUI->storeItemUIs.size(), 6u);
    EXPECT_NE(shop.skinsTabUI->skinManager.get(), firstPreview);
    EXPECT_EQ(shop.skinsTabUI->skinPivot->transform()->childCount(), 1) << "one preview at a time";
    EXPECT_EQ(PreviewMaterial(*shop.skinsTabUI->skinManager), Colors().items[0].skinMaterial.get());
}

// A record from an older catalogue may name a skin that is gone: the store opens without a preview.
TEST_F(StoreScreenTest, ARecordPastTheCatalogueOpensWithoutAPreview) {
    GiveTheCatalogueLooks();
    store->skinIndex = 99;
    // Capturing starts before the store opens, as the message is logged while the first preview is
    // being made.
    engine::LogCapture log;
    SimpleStoreMainUI& shop = OpenStore();
    EXPECT_EQ(shop.skinsTabUI->skinManager.get(), nullptr);
    EXPECT_TRUE(log.Contains("no skin template for skin 99"));
    EXPECT_EQ(shop.skinsTabUI->storeItemUIs.size(), 6u);
}

// The text is set in the catalogue after the store has opened, so it must be read when the message
// is shown. The message is still up at 1.5 s and gone by 1.8 s.
TEST_F(StoreScreenTest, ErrorMessageShowsWhileItsAnimationPlays) {
    SimpleStoreMainUI& shop = OpenStore();
    StoreTabUI& colors = *shop.colorsTabUI;
    shop.Swichtabs(1, catalogue);
    Colors().errorMessage = "Need more coins!";
    colors.ShowErrorMessage();
    EXPECT_TRUE(colors.errorContent->gameObject()->activeSelf());
    EXPECT_EQ(colors.errorText->text, "Need more coins!");
    Wait(1.5f);
    EXPECT_TRUE(colors.errorContent->gameObject()->activeSelf());
    Wait(0.3f);
    EXPECT_FALSE(colors.errorContent->gameObject()->activeSelf());
}

// The lookup goes by the tab type asked for, not by the tab that is open: the skins gift is found
// while the colours are showing. Without a gift it returns null and sets the index to 0.
TEST_F(StoreScreenTest, GiftItemsAreFoundByTheirCatalogueFlags) {
    auto& skins = catalogue->skinsConfig->items;
    SimpleStoreMainUI& shop = OpenStore();
    shop.Swichtabs(1, catalogue);
    int index = -1;
    StoreTabUI* tab = nullptr;
    EXPECT_EQ(shop.GetGiftItem(StoreTabType::Skins, index, tab), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(tab, nullptr);
    // The flags are set with the store already open, so each lookup must read the catalogue
    // afresh. For the first tab the flag sits in skinsConfig, although its cells show the entries
    // of itemAssetsConfig.
    skins[1].baseConfig.isGift = true;
    Colors().items[3].baseConfig.isGift = true;
    EXPECT_EQ(shop.GetGiftItem(StoreTabType::Skins, index, tab), shop.skinsTabUI->GetStoreItemUI(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(tab, shop.skinsTabUI.get());
    EXPECT_EQ(shop.GetGiftItem(StoreTabType::Colors, index, tab), shop.colorsTabUI->GetStoreItemUI(3));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(tab, shop.colorsTabUI.get());
}

}  // namespace
}  // namespace Duvevidi::UI::testing
