#pragma once
// The store screen's actions, raised for the whole time the main UI lives.
#include "engine/core/Event.h"
#include "game/core/records/SkinParameters.h"

namespace Duvevidi::UI {

class IStoreMainUI;
class StoreTabUI;

class IStoreActions {
public:
    virtual ~IStoreActions() = default;

    engine::Event<> OnOpened;
    engine::Event<> OnShopBack;
    engine::Event<SkinParameters> OnSkinChoosed;
    engine::Event<StoreTabUI*> OnShopAdClicked;
    engine::Event<StoreTabUI*> OnUnlockClicked;
    // Binds the hub to a new store screen.
    virtual void Init(IStoreMainUI* storeMainUI) = 0;
};

}  // namespace Duvevidi::UI
