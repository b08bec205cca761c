// The desktop's save: prefs.sqlite3 in the data folder.
#include "app/PlayerSave.h"

#include "engine/core/Log.h"
#include "engine/persistence/SqliteSettingsStore.h"

namespace app {

std::optional<PlayerSave> OpenPlayerSave(const AppOptions& options) {
    auto directory = engine::DataDirectory::Resolve(options.dataDir);
    if (!directory) {
        engine::Log::Error("no data folder can be used for the save");
        return std::nullopt;
    }
    // Taken before the save is even read: a second game must not recover or write it either.
    std::string error;
    auto lock = engine::FolderLock::Take(directory->Path(), error);
    if (!lock) {
        engine::Log::Error(error);
        return std::nullopt;
    }
    auto store = engine::SqliteSettingsStore::Open(directory->Path());
    if (!store) {
        engine::Log::Error("the save in ", directory->Path().string(), " cannot be opened");
        return std::nullopt;
    }
    return PlayerSave{std::move(store), std::move(directory), std::move(lock)};
}

}  // namespace app
