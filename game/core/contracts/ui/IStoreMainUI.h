#pragma once
// The store screen: two tabs of cells with their unlock and video buttons.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SkinParameters.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/StoreTabType.h"
#include "game/store/StoreConfig.h"
#include "game/tutorial/TutorialHelpers.h"
#include "game/ui/StoreTabGroupUI.h"

namespace Duvevidi::UI {

class StoreTabUI;
class StoreItemUI;

class IStoreMainUI : public engine::Component {
public:
    engine::Ref<Store::StoreConfig> storeConfig;
    std::vector<StoreTabGroupUI> storeTabs;  // in display order
    engine::Ref<Tutorials::StoreTutorialHelper> storeTutorialHelper;  // the tutorials' anchors
    SkinParameters skinParameters;
    std::shared_ptr<StoreData> storeData;  // set by the main UI before Init

    void Reflect(engine::Reflector& r) override;

    engine::Event<> OnBackButton;
    engine::Event<SkinParameters> OnSkinChoosed;
    engine::Event<StoreTabUI*> OnAdClicked;
    engine::Event<StoreTabUI*> OnUnlockClicked;

    virtual StoreItemUI* GetGiftItem(StoreTabType storeTabType, int& index, StoreTabUI*& storeTabUI) = 0;
    virtual void Init(std::shared_ptr<StoreData> storeData) = 0;
    virtual void Show(int tabIndex) = 0;
    virtual void SetPlayerData(std::shared_ptr<PlayerData> playerData) = 0;

    void SetStoreData(std::shared_ptr<StoreData> value) { storeData = std::move(value); }
    Tutorials::StoreTutorialHelper* GetStoreTutorialHelper() const { return storeTutorialHelper.get(); }
    // Opens the tab at `tabIndex` with the record and the catalogue, and closes the others.
    void Swichtabs(int tabIndex, Store::StoreConfig* catalogue);
};

}  // namespace Duvevidi::UI
