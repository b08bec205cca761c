#pragma once
// Records kept as JSON text under settings-store keys. A text that cannot be read as its record
// leaves the caller's default in place, with a warning naming the key; before the next write
// replaces it, that text is copied to a side file of the data folder, so no saved data is lost
// without trace and the store itself keeps only the game's own keys.
#include <map>
#include <string>
#include <string_view>

#include "engine/persistence/Prefs.h"
#include "engine/persistence/RecordJson.h"

namespace Duvevidi {

class StoredRecords {
public:
    // Sets `record` from the text under `key`; false, leaving it untouched, when the key is
    // absent or its text is unreadable.
    template <class R> bool Read(std::string_view key, R& record) {
        if (!engine::Prefs::HasKey(key)) return false;
        const std::string text = engine::Prefs::GetString(key);
        const engine::RecordReadResult result = engine::RecordJson::Read(text, record);
        if (!result) Unreadable(key, text, result.error);
        return result.success;
    }

    template <class R> void Write(std::string_view key, const R& record) {
        KeepAside(key);
        engine::Prefs::SetString(key, engine::RecordJson::Write(record));
    }

private:
    void Unreadable(std::string_view key, const std::string& text, const std::string& error);
    // Copies the unreadable text of `key`, if any, to its side file.
    void KeepAside(std::string_view key);

    std::map<std::string, std::string, std::less<>> unreadable_;
};

}  // namespace Duvevidi
