#pragma once
// Reading what can still be read out of a damaged settings database, so a bad page costs the
// entries stored on it and not the player's whole save.
#include <filesystem>
#include <vector>

#include "engine/persistence/PrefsRow.h"

namespace engine {

// The prefs rows of `damaged` (opened untouched, so the kept copy stays as it was, with its
// write-ahead log read as SQLite reads it) as far as SQLite can read them, from the front of the
// table and then from its back; then every row of another key that the file's pages and the
// newest committed frames of its log still hold (ScanPrefsPages), which reaches the rows when
// the first page is damaged. Each key once, the first found kept.
std::vector<PrefsRow> SalvagePrefs(const std::filesystem::path& damaged);

}  // namespace engine
