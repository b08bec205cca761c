#include "game/core/records/PlayerData.h"

namespace Duvevidi {

void PlayerData::Update(bool force) {
    if (!OnPlayerDataUpdated.HasSubscribers()) return;
    // A record outside a shared pointer still notifies, with an empty sender.
    OnPlayerDataUpdated.Invoke(weak_from_this().lock(), force);
}

}  // namespace Duvevidi
