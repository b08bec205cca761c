/*
 * Exposes the catalogue to reflection and takes the store record from the data manager, which must
 * not be null.
 */
#include "game/store/IStoreManager.h"

#include "engine/reflect/Reflector.h"
#include "game/core/contracts/IDataManager.h"

namespace Duvevidi::Store {

void IStoreManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("storeConfig", storeConfig);
}

void IStoreManager::Init(IDataManager* dataManager, const StoreConfig* catalogue) {
    storeData = dataManager->GetStoreData(catalogue);
}

}  // namespace Duvevidi::Store
