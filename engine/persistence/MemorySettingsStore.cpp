/*
 * Keeps settings in an ordered map, so lookups take a string view without building a string, and
 * nothing here reports a failed write.
 */
#include "engine/persistence/MemorySettingsStore.h"

namespace engine {

std::optional<SettingValue> MemorySettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemorySettingsStore::Store(std::string_view key, const SettingValue& value) {
    values_.insert_or_assign(std::string(key), value);
    return true;
}

// Erasing an absent key also counts as success.
bool MemorySettingsStore::Erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    return true;
}

// Keys come out in the map's sorted order, not in the order they were stored.
std::vector<std::string> MemorySettingsStore::AllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace engine
