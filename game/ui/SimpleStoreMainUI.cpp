/*
 * Turns presses on the two store tabs into one skin choice and finds a tab's gift. Awake connects
 * the buttons and both tabs, Init loads the choice from the record, and Show opens a tab.
 * skinParameters keeps the whole choice between presses, so Init has to come before the first one:
 * a press changes one field, and the event carries all of them.
 */
#include "game/ui/SimpleStoreMainUI.h"

#include <vector>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/TabButtonUI.h"

namespace Duvevidi::UI {
namespace {

// The position of the first gift in a catalogue's entries, or -1.
int FirstGift(const std::vector<Store::StoreBaseItemConfig>& entries) {
    // With gift flags {no, no, yes, yes} the result is 2; later gifts are not looked at.
    for (std::size_t p = 0; p < entries.size(); ++p)
        if (entries[p].isGift) return static_cast<int>(p);
    return -1;
}

}  // namespace

void SimpleStoreMainUI::Reflect(engine::Reflector& r) {
    IStoreMainUI::Reflect(r);
    r.Field("backButton", backButton);
    r.Field("skinsTabUI", skinsTabUI);
    r.Field("colorsTabUI", colorsTabUI);
}

void SimpleStoreMainUI::Awake() {
    backButton->onClick.AddListener(engine::Delegate<>(this, &SimpleStoreMainUI::RaiseBack));
    skinsTabUI->OnItemClicked.Add(this, &SimpleStoreMainUI::OnItemChoosed);
    colorsTabUI->OnItemClicked.Add(this, &SimpleStoreMainUI::OnColorChoosed);
    ListenToTab(*skinsTabUI);
    ListenToTab(*colorsTabUI);
}

void SimpleStoreMainUI::ListenToTab(StoreTabUI& tab) {
    // The tab's own events carry no argument, so each tab gets its own delegates, and the captured
    // Ref tells the listener which tab was pressed.
    const engine::Ref<StoreTabUI> pressed(&tab);
    tab.OnAdClicked.Add(engine::Delegate<>([this, pressed] { OnAdClicked.Invoke(pressed.get()); }));
    tab.OnUnlockClicked.Add(engine::Delegate<>([this, pressed] { OnUnlockClicked.Invoke(pressed.get()); }));
}

void SimpleStoreMainUI::OnItemChoosed(int index) {
    // With skin 1, colour 2 and item 0 chosen, a press on cell 3 reports skin 1, colour 2 and item
    // 3.
    skinParameters.itemIndex = index;
    OnSkinChoosed.Invoke(skinParameters);
}

void SimpleStoreMainUI::OnColorChoosed(int index) {
    skinParameters.colorIndex = index;
    OnSkinChoosed.Invoke(skinParameters);
}

void SimpleStoreMainUI::Init(std::shared_ptr<StoreData> record) {
    skinParameters = SkinParameters(record->skinIndex, record->colorIndex, record->itemIndex);
}

void SimpleStoreMainUI::Show(int tabIndex) {
    Swichtabs(tabIndex, storeConfig.get());
    // Each call adds listeners to the tab buttons, so later changes of tab go through Swichtabs
    // and not through Show. Capturing i by value gives each button its own position.
    for (int i = 0; i < static_cast<int>(storeTabs.size()); ++i)
        storeTabs[static_cast<std::size_t>(i)].tabButtonUI->OnClicked.Add(
            engine::Delegate<>([this, i] { Swichtabs(i, storeConfig.get()); }));
}

void SimpleStoreMainUI::SetPlayerData(std::shared_ptr<PlayerData>) {}

// The Skins tab's gift is flagged in the skins catalogue and sits at the same position among the
// worn items.
StoreItemUI* SimpleStoreMainUI::GetGiftItem(StoreTabType storeTabType, int& index, StoreTabUI*& storeTabUI) {
    index = 0;
    storeTabUI = nullptr;
    StoreTabUI* tab = nullptr;
    int gift = -1;
    if (storeTabType == StoreTabType::Skins) {
        tab = skinsTabUI.get();
        gift = FirstGift(storeConfig->GetSkinsConfig()->GetStoreBaseItemConfig());
    } else if (storeTabType == StoreTabType::Colors) {
        tab = colorsTabUI.get();
        gift = FirstGift(storeConfig->GetColorsConfig()->GetStoreBaseItemConfig());
    }
    // This also covers a tab type that matched neither branch, where tab is still null.
    if (gift < 0) return nullptr;
    index = gift;
    storeTabUI = tab;
    return tab->GetStoreItemUI(gift);
}

ENGINE_REGISTER_TYPE(SimpleStoreMainUI, "SimpleStoreMainUI")

}  // namespace Duvevidi::UI
