// The browser's save: its local storage. The browser has no data folder for side files.
#include "app/PlayerSave.h"

#include "engine/persistence/web/BrowserSettingsStore.h"

namespace app {

std::optional<PlayerSave> OpenPlayerSave(const AppOptions&) {
    auto store = engine::BrowserSettingsStore::Open();
    if (!store) return std::nullopt;
    return PlayerSave{std::move(store), std::nullopt};
}

}  // namespace app
