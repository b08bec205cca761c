#pragma once
// Opening the file behind the SQLite settings store. An existing file is checked first (it must
// be an SQLite database that passes its integrity check and holds the prefs table, or no table
// at all); one that fails is renamed aside with its companion files, never written over, and a
// fresh database takes its place, holding every entry that could still be read from the old one.
#include <filesystem>

#include "engine/persistence/SqliteHandles.h"

namespace engine {

// The one table, readable with the sqlite3 client.
inline constexpr const char* kPrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type IN ('int','string')), value NOT NULL)";

// Null when no usable database could be had: the file is held by another program, it could not
// be moved aside, or a fresh one could not be made (each logged as an error naming the file).
SqliteConnection OpenPrefsDatabase(const std::filesystem::path& file);

}  // namespace engine
