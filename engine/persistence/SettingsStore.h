#pragma once
// The key-value store that keeps the player's progress between launches: 32-bit ints and
// strings by key. Each value remembers its type; reading it through the other getter gives
// the caller's default and a warning, never a converted value.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, std::string>;

class SettingsStore {
public:
    // Told of every write just before it is made, with the value to be stored (the headless
    // runner traces it). Before, not after: a trace that outlives a killed process then names
    // every value that can be on disk; a write that fails is logged as an error after its line.
    using WriteObserver = std::function<void(std::string_view key, const SettingValue& value)>;

    virtual ~SettingsStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // False when the value could not be written (the reason is logged).
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // Deleting an absent key succeeds; false only when the store could not be changed.
    bool DeleteKey(std::string_view key);
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

protected:
    virtual std::optional<SettingValue> Find(std::string_view key) const = 0;
    virtual bool Store(std::string_view key, const SettingValue& value) = 0;
    virtual bool Erase(std::string_view key) = 0;
    virtual std::vector<std::string> AllKeys() const = 0;

private:
    bool Write(std::string_view key, SettingValue value);

    WriteObserver observer_;
};

}  // namespace engine
