#pragma once
// A settings store that lives only as long as the process (tests, and runs that keep nothing).
#include <map>

#include "engine/persistence/SettingsStore.h"

namespace engine {

class MemorySettingsStore : public SettingsStore {
protected:
    std::optional<SettingValue> Find(std::string_view key) const override;
    bool Store(std::string_view key, const SettingValue& value) override;
    bool Erase(std::string_view key) override;
    std::vector<std::string> AllKeys() const override;

private:
    std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace engine
