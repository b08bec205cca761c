#pragma once
// What the save's database file holds without its write-ahead log: what a power cut cannot
// take. The file is read from a copy, so the save itself and its log are left as they are.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace engine::testing {

// The stored text of `key` (an int as its digits); nothing when the file alone lacks it.
inline std::optional<std::string> InFileAlone(const std::filesystem::path& file, const std::string& key) {
    TempFolder folder;
    const auto copy = folder.Path() / "alone.sqlite3";
    std::filesystem::copy_file(file, copy);
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_open(copy.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(read) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    return value;
}

}  // namespace engine::testing
