/*
 * Backs the Read and Write templates of StoredRecords: it judges whether a write may skip reading
 * the old value back, turns that value into text and copies unreadable text aside. The skip rests
 * on a single process-wide note of the latest write, so HoldsOwnWrite must run before the store is
 * written and Remember right after. Writing two keys in turn therefore reads back each time.
 */
#include "game/core/persistence/StoredRecords.h"

#include "engine/core/Log.h"
#include "engine/persistence/UtcTimestamp.h"

namespace Duvevidi {
namespace {

constexpr const char* kSideFolder = "unreadable";

// The last record written, and the store's change stamp right after it.
struct LastWrite {
    std::string key;
    std::uint64_t stamp = 0;
};
LastWrite& Last() {
    static LastWrite last;
    return last;
}

}  // namespace

bool StoredRecords::HoldsOwnWrite(const engine::SettingsStore& store, std::string_view key) {
    const LastWrite& last = Last();
    // Stamp 0 means no write can be relied on: none was made yet, or the last one failed.
    return last.stamp != 0 && last.stamp == store.LastChange() && last.key == key;
}

void StoredRecords::Remember(const engine::SettingsStore& store, std::string_view key, bool written) {
    LastWrite& last = Last();
    last.key = key;
    last.stamp = written ? store.LastChange() : 0;
}

void StoredRecords::WarnUnreadable(std::string_view key, const std::string& error) {
    engine::Log::Warning("saved data \"", key, "\" cannot be read (", error, "); using the default until it is saved again");
}

std::string StoredRecords::TextOf(const engine::SettingValue& stored) {
    if (const int* number = std::get_if<int>(&stored)) return std::to_string(*number);
    // Only a string may be left here; std::get throws std::bad_variant_access for any other
    // alternative.
    return std::get<std::string>(stored);
}

void StoredRecords::KeepAside(std::string_view key, const std::string& text) {
    const std::string name = std::string(key) + "-" + engine::UtcTimestamp() + ".txt";
    const auto& directory = engine::Prefs::Directory();
    if (directory && directory->WriteSideFile(kSideFolder, name, text)) {
        engine::Log::Info("saved data \"", key, "\": the unreadable text is kept in ", kSideFolder, "/", name);
        return;
    }
    // With nowhere to put it, the log is the last place the old text survives.
    engine::Log::Error("saved data \"", key, "\": could not keep the unreadable text in ", kSideFolder, "/", name,
                       "; it is replaced now and was: ", text);
}

}  // namespace Duvevidi
