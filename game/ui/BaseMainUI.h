#pragma once
// An abstract main UI with nothing of its own; the game's main UI derives from IMainUI.
#include "engine/scene/Component.h"

namespace Duvevidi::UI {

class BaseMainUI : public engine::Component {
public:
    ~BaseMainUI() override = 0;
};

inline BaseMainUI::~BaseMainUI() = default;

}  // namespace Duvevidi::UI
