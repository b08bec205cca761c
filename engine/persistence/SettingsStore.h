#pragma once
// The key-value store that keeps the player's progress between launches: 32-bit ints and
// strings by key. Each value remembers its type; reading it through the other getter gives
// the caller's default and a warning, never a converted value.
#include <cstdint>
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
    // Told once, of the first write or delete that fails, with what failed: from then on the
    // player's progress is not being kept, which the front end says on screen.
    using FailureObserver = std::function<void(const std::string& failure)>;

    virtual ~SettingsStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // False when the value could not be written. The first failure is logged as an error and
    // told to the failure observer; later ones are only counted.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The value as stored, of whichever type, without a warning; nothing when absent.
    std::optional<SettingValue> Get(std::string_view key) const { return Find(key); }
    // Deleting an absent key succeeds; false only when the store could not be changed.
    bool DeleteKey(std::string_view key);
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    // Makes every write so far safe from a power cut as well, for a store that keeps its newest
    // writes in a log it does not sync at each write (they survive a killed process either way).
    // It waits on the disk, so it is for moments when no frame is felt: a level's end, a pause,
    // the exit. False when it failed, logged as an error naming the store; no write is lost by
    // that, and the next checkpoint tries again.
    virtual bool Checkpoint() { return true; }

    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
    void SetFailureObserver(FailureObserver observer) { failureObserver_ = std::move(observer); }
    // A stamp of the last write or delete asked of this store, unique among all stores (0 before
    // the first): while it is unchanged, the store holds what that write left, so a caller that
    // made the write knows the stored value without reading it back.
    std::uint64_t LastChange() const { return lastChange_; }
    // Writes and deletes that failed so far, and what the first one said (empty when none).
    int FailedWrites() const { return failedWrites_; }
    const std::string& FirstFailure() const { return firstFailure_; }

protected:
    virtual std::optional<SettingValue> Find(std::string_view key) const = 0;
    virtual bool Store(std::string_view key, const SettingValue& value) = 0;
    virtual bool Erase(std::string_view key) = 0;
    virtual std::vector<std::string> AllKeys() const = 0;
    // Why the last Store or Erase failed, in words that name the store.
    virtual std::string LastWriteError() const { return "the store refused it"; }

private:
    bool Write(std::string_view key, SettingValue value);
    bool Counted(bool written, std::string_view action, std::string_view key);
    void Changed();

    WriteObserver observer_;
    FailureObserver failureObserver_;
    std::uint64_t lastChange_ = 0;
    int failedWrites_ = 0;
    std::string firstFailure_;
};

}  // namespace engine
