#pragma once
// A settings store over storage that keeps only text by key (the browser's localStorage). Each
// value is written as "int:<decimal>" or "string:<text>" under the key with a prefix, so the
// storage may hold other programs' keys: those are never listed, read or touched. A stored text
// that is not in this form reads as absent (with a warning naming the key) and is left as it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persistence/SettingsStore.h"

namespace engine {

// The stored text of a value, and back; nothing for text that is not one.
std::string EncodeSetting(const SettingValue& value);
std::optional<SettingValue> DecodeSetting(std::string_view text);

class TextSettingsStore : public SettingsStore {
public:
    explicit TextSettingsStore(std::string prefix) : prefix_(std::move(prefix)) {}

protected:
    // The raw storage, by full (prefixed) key. Writes and removals report failure (a full quota).
    virtual std::optional<std::string> ReadText(const std::string& key) const = 0;
    virtual bool WriteText(const std::string& key, const std::string& text) = 0;
    virtual bool RemoveText(const std::string& key) = 0;
    virtual std::vector<std::string> TextKeys() const = 0;

    std::optional<SettingValue> Find(std::string_view key) const override;
    bool Store(std::string_view key, const SettingValue& value) override;
    bool Erase(std::string_view key) override;
    std::string LastWriteError() const override;
    std::vector<std::string> AllKeys() const override;

private:
    std::string Full(std::string_view key) const { return prefix_ + std::string(key); }

    std::string prefix_;
};

}  // namespace engine
