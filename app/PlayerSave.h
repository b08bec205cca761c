#pragma once
// The player's save as this platform keeps it: the settings store, and the folder for side files
// where the platform has one (the desktop's data folder; the browser has none).
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "engine/persistence/DataDirectory.h"
#include "engine/persistence/FolderLock.h"
#include "engine/persistence/SettingsStore.h"

namespace app {

struct PlayerSave {
    std::unique_ptr<engine::SettingsStore> store;
    std::optional<engine::DataDirectory> directory;
    std::optional<engine::FolderLock> lock;  // held while the game plays on the save
};

// Opens the save; nothing (with the reason logged) when it cannot be had. Each front end's build
// links the one for its platform.
std::optional<PlayerSave> OpenPlayerSave(const AppOptions& options);

}  // namespace app
