#pragma once
// Holds the player's store record and the two rules that touch it: which entry a paid unlock
// gets, and how an unlock is recorded. It never saves; callers save what they change.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/records/StoreData.h"
#include "game/core/records/StoreTabType.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi {
class IDataManager;
}

namespace Duvevidi::Store {

class IStoreManager : public engine::Component {
public:
    engine::Ref<StoreConfig> storeConfig;  // the catalogue the unlock rules read
    std::shared_ptr<StoreData> storeData;  // set by Init; the one shared record

    void Reflect(engine::Reflector& r) override;

    const std::shared_ptr<StoreData>& GetStoreData() const { return storeData; }

    engine::Event<> OnInit;
    // Loads the store record; `storeConfig` is only handed on to the data manager.
    virtual void Init(IDataManager* dataManager, const StoreConfig* storeConfig);
    // A random still-locked entry of the tab to unlock; false, with index 0, when none is left.
    virtual bool GetRandomItemIndex(StoreTabType storeTabType, int& index) = 0;
    // Records an unlocked entry once, in unlock order.
    virtual void AddItemIndex(StoreTabType storeTabType, int index) = 0;
};

}  // namespace Duvevidi::Store
