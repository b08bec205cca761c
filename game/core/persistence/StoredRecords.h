#pragma once
// Records kept as JSON text under settings-store keys. A text that cannot be read as its record
// leaves the caller's default in place, with a warning naming the key; before a write replaces
// such a text, it is copied to a side file of the data folder, so no saved data is lost without
// trace and the store itself keeps only the game's own keys.
#include <string>
#include <string_view>

#include "engine/persistence/Prefs.h"
#include "engine/persistence/RecordJson.h"

namespace Duvevidi {

class StoredRecords {
public:
    StoredRecords() = delete;

    // Sets `record` from the text under `key`; false, leaving it untouched, when the key is
    // absent or its text is unreadable.
    template <class R> static bool Read(std::string_view key, R& record) {
        const auto stored = engine::Prefs::Get(key);
        if (!stored) return false;
        const std::string* text = std::get_if<std::string>(&*stored);
        const engine::RecordReadResult result =
            text ? engine::RecordJson::Read(*text, record) : engine::RecordReadResult{false, "it holds an int, not a record's text"};
        if (!result) WarnUnreadable(key, result.error);
        return result.success;
    }

    template <class R> static void Write(std::string_view key, const R& record) {
        engine::SettingsStore& store = engine::Prefs::Store();
        if (!HoldsOwnWrite(store, key)) {
            if (const auto stored = store.Get(key)) {
                const std::string old = TextOf(*stored);
                R scratch;
                if (!std::holds_alternative<std::string>(*stored) || !engine::RecordJson::Read(old, scratch)) KeepAside(key, old);
            }
        }
        Remember(store, key, store.SetString(key, engine::RecordJson::Write(record)));
    }

private:
    // Whether the store has changed in nothing since this class wrote `key` in it: then it holds
    // that record's text, readable, and the read-back before the next write (a read of the
    // database on every coin taken) is not needed.
    static bool HoldsOwnWrite(const engine::SettingsStore& store, std::string_view key);
    static void Remember(const engine::SettingsStore& store, std::string_view key, bool written);
    // What is kept aside: the text, or an int stored in its place as its digits.
    static std::string TextOf(const engine::SettingValue& stored);
    static void WarnUnreadable(std::string_view key, const std::string& error);
    static void KeepAside(std::string_view key, const std::string& text);
};

}  // namespace Duvevidi
