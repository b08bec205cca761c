/*
 * Fills the store tab with the configured colours and recolours the shared preview runner. The
 * base class drives it through the overrides: they supply the number of cells, set up each cell
 * from the configuration and the store record, and apply a choice. UpdataStoreData has to supply
 * the record before cells are created, since their state is read from it.
 */
#include "game/ui/ColorsTabUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/SkinPreview.h"
#include "game/ui/StoreTabLabels.h"

namespace Duvevidi::UI {

void ColorsTabUI::Reflect(engine::Reflector& r) {
    StoreTabUI::Reflect(r);
    r.Field("skinPivot", skinPivot);
}

const Store::ColorsConfig& ColorsTabUI::Colors() const { return *storeConfig->GetColorsConfig(); }

// The Skins tab makes the preview; this tab only recolours it.
void ColorsTabUI::Show() {
    // Looked up before the base Show, so that a selected cell created during it would find the
    // preview.
    skinManager = SkinPreview::Find(*skinPivot);
    StoreTabUI::Show();
}

void ColorsTabUI::UpdataStoreData(std::shared_ptr<StoreData> record) {
    // The record is moved away here, so the labels below read storeData instead.
    StoreTabUI::UpdataStoreData(std::move(record));
    engine::Log::Warning("UpdataStoreData ", storeData->GetColorsPriceIndex());
    buyButtonText->text = StoreTabLabels::UnlockLabel(Colors(), storeData->GetColorsPriceIndex());
    adButtonText->text = StoreTabLabels::AdLabel(Colors());
}

int ColorsTabUI::GetItemsLenght() const { return static_cast<int>(Colors().GetItems().size()); }

void ColorsTabUI::ItemCreated(int index, StoreItemUI* storeItemUI) {
    storeItemUI->SetBase(Colors().GetItems()[static_cast<std::size_t>(index)].baseConfig);
    const Store::StoreItemState state = RecordState(index);
    storeItemUI->SetState(state);
    // Recolours the preview to match the recorded choice.
    if (state == Store::StoreItemState::Selected) SkinChoosed(index, storeItemUI);
}

Store::StoreItemState ColorsTabUI::RecordState(int index) const {
    return StoreTabLabels::CellState(index, storeData->colorIndex, storeData->colors);
}

// Changes only the preview and this cell; the record and the previously selected cell are left
// alone. The index must be below GetItemsLenght(): with 5 colours, 0 to 4.
void ColorsTabUI::SkinChoosed(int index, StoreItemUI* storeItemUI) {
    if (skinManager) SkinPreview::SetColor(*skinManager, Colors().GetItems()[static_cast<std::size_t>(index)]);
    storeItemUI->SetState(Store::StoreItemState::Selected);
}

void ColorsTabUI::ShowErrorMessage() { StartErrorMessage(Colors().GetErrorMessage()); }

ENGINE_REGISTER_TYPE(ColorsTabUI, "ColorsTabUI")

}  // namespace Duvevidi::UI
