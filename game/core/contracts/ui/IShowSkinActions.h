#pragma once
// The skin room's actions, raised for the whole time the main UI lives.
#include "engine/core/Event.h"

namespace Duvevidi::UI {

class IShowSkinMainUI;

class IShowSkinActions {
public:
    virtual ~IShowSkinActions() = default;

    engine::Event<> OnOpenedShowSkin;
    engine::Event<> OnShowSkinBack;
    // Binds the hub to a new skin room screen.
    virtual void Init(IShowSkinMainUI* showSkinMainUI) = 0;
};

}  // namespace Duvevidi::UI
