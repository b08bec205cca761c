#pragma once
// An empty base kept for store managers of other games; nothing in this one derives from it.
#include "engine/scene/Component.h"

namespace Duvevidi::Store {

class BaseStoreManager : public engine::Component {
public:
    ~BaseStoreManager() override = 0;
};

inline BaseStoreManager::~BaseStoreManager() = default;

}  // namespace Duvevidi::Store
