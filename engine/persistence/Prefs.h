#pragma once
// The settings store the game reads and writes, reached statically as game code expects. The
// front end installs the player's store; until then (and in tests) a memory store serves.
#include <optional>
#include <string>
#include <string_view>

#include "engine/persistence/DataDirectory.h"
#include "engine/persistence/SettingsStore.h"

namespace engine {

class Prefs {
public:
    static SettingsStore& Store();
    // Installs a store owned elsewhere; null goes back to a fresh memory store.
    static void Use(SettingsStore* store);
    // Where side files (unreadable records, analytics logs) go; empty when there is no folder.
    static const std::optional<DataDirectory>& Directory();
    static void UseDirectory(std::optional<DataDirectory> directory);

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::optional<SettingValue> Get(std::string_view key) { return Store().Get(key); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool Checkpoint() { return Store().Checkpoint(); }
};

}  // namespace engine
