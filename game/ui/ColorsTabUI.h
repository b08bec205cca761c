#pragma once
// The store's Colors tab: the colours, shown on the preview runner that the Skins tab made.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/ui/StoreTabUI.h"

namespace Duvevidi::UI {

class ColorsTabUI : public StoreTabUI {
public:
    engine::Ref<engine::GameObject> skinPivot;    // where the preview runner stands
    engine::Ref<engine::GameObject> skinManager;  // the preview runner, when there is one

    void Reflect(engine::Reflector& r) override;

    void Show() override;
    void UpdataStoreData(std::shared_ptr<StoreData> storeData) override;
    int GetItemsLenght() const override;
    void ItemCreated(int index, StoreItemUI* storeItemUI) override;
    Store::StoreItemState RecordState(int index) const override;
    void SkinChoosed(int index, StoreItemUI* storeItemUI) override;
    void ShowErrorMessage() override;

private:
    const Store::ColorsConfig& Colors() const;
};

}  // namespace Duvevidi::UI
