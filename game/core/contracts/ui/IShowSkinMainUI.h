#pragma once
// The skin room screen.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/records/StoreData.h"

namespace Duvevidi::UI {

class IShowSkinMainUI : public engine::Component {
public:
    engine::Event<> OnBackButton;

    // The record may be empty: the skin room shows without one.
    virtual void Init(std::shared_ptr<StoreData> /*storeData*/) {}

    ~IShowSkinMainUI() override = 0;
};

inline IShowSkinMainUI::~IShowSkinMainUI() = default;

}  // namespace Duvevidi::UI
