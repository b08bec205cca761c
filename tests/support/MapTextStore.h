#pragma once
// A text settings store over a plain map standing in for the browser's localStorage, which the
// test can see into, fill with other programs' keys, and make refuse writes (a full quota).
#include <map>
#include <string>

#include "engine/persistence/TextSettingsStore.h"

namespace engine::testing {

class MapTextStore : public TextSettingsStore {
public:
    explicit MapTextStore(std::string prefix = "game:") : TextSettingsStore(std::move(prefix)) {}

    std::map<std::string, std::string> texts;
    bool full = false;

protected:
    std::optional<std::string> ReadText(const std::string& key) const override {
        const auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    bool WriteText(const std::string& key, const std::string& text) override {
        if (full) return false;
        texts[key] = text;
        return true;
    }
    bool RemoveText(const std::string& key) override {
        texts.erase(key);
        return true;
    }
    std::vector<std::string> TextKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, text] : texts) keys.push_back(key);
        return keys;
    }
};

}  // namespace engine::testing
