/*
 * Fills the tab from two sources: the item catalogue gives the entries and the error text, the
 * store record says which are owned and which is worn. The preview is built from the record, not
 * from a pressed index. storeConfig, storeData and skinPivot must therefore be set before the tab
 * is shown.
 */
#include "game/ui/SkinsTabUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/SkinPreview.h"
#include "game/ui/StoreTabLabels.h"

namespace Duvevidi::UI {

void SkinsTabUI::Reflect(engine::Reflector& r) {
    StoreTabUI::Reflect(r);
    r.Field("skinPivot", skinPivot);
}

const Store::ItemAssetsConfig& SkinsTabUI::Items() const { return *storeConfig->GetItemAssetsConfig(); }

void SkinsTabUI::Show() {
    RebuildPreview();
    StoreTabUI::Show();
}

void SkinsTabUI::RebuildPreview() { skinManager = SkinPreview::Rebuild(*skinPivot, *storeData, *storeConfig); }

void SkinsTabUI::UpdataStoreData(std::shared_ptr<StoreData> record) {
    // The base call comes first because the price label below reads storeData; record is moved
    // from here.
    StoreTabUI::UpdataStoreData(std::move(record));
    buyButtonText->text = StoreTabLabels::UnlockLabel(Items(), storeData->GetItemsPriceIndex());
    adButtonText->text = StoreTabLabels::AdLabel(Items());
}

int SkinsTabUI::GetItemsLenght() const { return static_cast<int>(Items().GetItems().size()); }

void SkinsTabUI::ItemCreated(int index, StoreItemUI* storeItemUI) {
    if (auto* cell = dynamic_cast<AssetItemUI*>(storeItemUI))
        cell->Set(Items().GetItems()[static_cast<std::size_t>(index)]);
    // The record's state is set after the catalogue's, so it has the last word. The worn item's
    // cell also goes through SkinChoosed, which rebuilds the preview.
    const Store::StoreItemState state = RecordState(index);
    storeItemUI->SetState(state);
    if (state == Store::StoreItemState::Selected) SkinChoosed(index, storeItemUI);
}

Store::StoreItemState SkinsTabUI::RecordState(int index) const {
    return StoreTabLabels::CellState(index, storeData->itemIndex, storeData->items);
}

void SkinsTabUI::SkinChoosed(int, StoreItemUI* storeItemUI) {
    engine::Log::Warning("SkinChoosed ", storeData->skinIndex, "  ", storeData->itemIndex);
    RebuildPreview();
    storeItemUI->SetState(Store::StoreItemState::Selected);
}

void SkinsTabUI::ShowErrorMessage() { StartErrorMessage(Items().GetErrorMessage()); }

ENGINE_REGISTER_TYPE(SkinsTabUI, "SkinsTabUI")

}  // namespace Duvevidi::UI
