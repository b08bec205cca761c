#pragma once
// Opening the file behind the SQLite settings store. An existing file is checked first (it must
// be an SQLite database that passes its integrity check and holds the prefs table, or no table
// at all). Only a damaged one (SQLite finds it corrupt or no database, the integrity check fails,
// or its tables are of another shape) is replaced: by a database holding every entry that could
// still be read from it, while the damaged file is renamed aside with its companion files, never
// written over (PrefsRecovery). Any other failure leaves every file as it is.
#include <filesystem>

#include "engine/persistence/SqliteHandles.h"

namespace engine {

// Long enough to outlast another connection's single write, short enough not to stall start-up.
inline constexpr int kPrefsBusyTimeoutMs = 2000;

// The one table, readable with the sqlite3 client.
inline constexpr const char* kPrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type IN ('int','string')), value NOT NULL)";

// Null when no usable database could be had: the file is held by another program, it cannot be
// read or written (an I/O error, a full disk, no permission, no memory), or a damaged one could
// not be recovered; each is logged as an error naming the file and what SQLite said.
SqliteConnection OpenPrefsDatabase(const std::filesystem::path& file);

}  // namespace engine
