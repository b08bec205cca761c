#pragma once
// Stands behind the skin room. Its record stays empty: the skin room copes without one.
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/records/StoreData.h"

namespace Duvevidi {

class IDataManager;

class IShowSkinManager : public engine::Component {
public:
    ~IShowSkinManager() override = 0;

    std::shared_ptr<StoreData> storeData;

    const std::shared_ptr<StoreData>& GetStoreData() const { return storeData; }
    virtual void Init(IDataManager* /*dataManager*/) {}
};

inline IShowSkinManager::~IShowSkinManager() = default;

}  // namespace Duvevidi
