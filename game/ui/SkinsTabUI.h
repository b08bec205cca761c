#pragma once
// The store's Skins tab: the worn items of the item-asset catalogue, with a preview of the runner
// in its skin, colour and item, rebuilt whenever the choice changes.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi::UI {

class SkinsTabUI : public StoreTabUI {
public:
    engine::Ref<engine::GameObject> skinPivot;    // where the preview runner stands
    engine::Ref<engine::GameObject> skinManager;  // the preview runner

    void Reflect(engine::Reflector& r) override;

    void Show() override;
    void UpdataStoreData(std::shared_ptr<StoreData> storeData) override;
    int GetItemsLenght() const override;
    void ItemCreated(int index, StoreItemUI* storeItemUI) override;
    Store::StoreItemState RecordState(int index) const override;
    // Reads the record, so the press must have been recorded first.
    void SkinChoosed(int index, StoreItemUI* storeItemUI) override;
    void ShowErrorMessage() override;

private:
    const Store::ItemAssetsConfig& Items() const;
    void RebuildPreview();
};

}  // namespace Duvevidi::UI
