/*
 * Gives typed access to settings on top of Find, Store, Erase, AllKeys and LastWriteError. Reads
 * fall back to the caller's default when the key is missing or holds the other type. Both setters
 * go through Write, and writes and deletes alike are stamped by Changed and end in Counted, which
 * reports the first failure only.
 */
#include "engine/persistence/SettingsStore.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* TypeName(const SettingValue& value) { return std::holds_alternative<int>(value) ? "an int" : "a string"; }

}  // namespace

// Types are not converted: a key holding the string "5" gives the default and a warning.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = Find(key);
    if (!found) return defaultValue;
    if (const int* value = std::get_if<int>(&*found)) return *value;
    Log::Warning("settings: \"", key, "\" holds ", TypeName(*found), ", read as an int; using the default ", defaultValue);
    return defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = Find(key);
    if (!found) return std::string(defaultValue);
    if (const auto* value = std::get_if<std::string>(&*found)) return *value;
    Log::Warning("settings: \"", key, "\" holds ", TypeName(*found), ", read as a string; using the default \"",
                 defaultValue, "\"");
    return std::string(defaultValue);
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Write(key, value); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }

// True for either type, so GetInt may still return its default for a key that exists.
bool SettingsStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

bool SettingsStore::DeleteKey(std::string_view key) {
    // Stamped even if the erase then fails. Deletes do not reach `observer_`.
    Changed();
    return Counted(Erase(key), "delete", key);
}

std::vector<std::string> SettingsStore::Keys() const {
    auto keys = AllKeys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

void SettingsStore::Changed() {
    // Shared by all stores, so no two changes get the same stamp, even in different stores or
    // threads.
    static std::atomic<std::uint64_t> stamps{0};
    lastChange_ = ++stamps;
}

bool SettingsStore::Write(std::string_view key, SettingValue value) {
    // Called before the store is tried, so it also sees values whose write then fails.
    if (observer_) observer_(key, value);
    Changed();
    return Counted(Store(key, value), "write", key);
}

// A store that fails once (a full disk, a read-only file, a browser's quota) mostly fails on
// every write after, so only the first is reported.
bool SettingsStore::Counted(bool written, std::string_view action, std::string_view key) {
    // Successes skip the counter. The first failure finds 0 and goes on to report; the next finds
    // 1 and just returns false. A success in between does not reset it.
    if (written || failedWrites_++ > 0) return written;
    firstFailure_ = std::string("cannot ") + std::string(action) + " \"" + std::string(key) + "\": " + LastWriteError();
    Log::Error("settings: ", firstFailure_, "; progress is not saved from now on");
    if (failureObserver_) failureObserver_(firstFailure_);
    return false;
}

}  // namespace engine
