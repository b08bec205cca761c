#pragma once
// Reading prefs rows straight out of the pages of a damaged database file and its write-ahead
// log, without SQLite: when the first page (the schema and the file header) is damaged SQLite
// reads nothing at all, though the pages holding the rows may be whole.
#include <filesystem>
#include <vector>

#include "engine/persistence/PrefsRow.h"

namespace engine {

// Every row of the shape (key text, type 'int' or 'string', value) found on a table leaf page of
// `file`, each page taken in its newest committed version from `file`-wal where the log holds
// one. A key found twice keeps the copy from the log, else the first one. The page size comes
// from the file's header, else from the log's, else the size that finds the most rows is used.
std::vector<PrefsRow> ScanPrefsPages(const std::filesystem::path& file);

}  // namespace engine
