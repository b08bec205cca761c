#pragma once
// Copying what can still be read out of a damaged settings database into a fresh one, so a bad
// page costs the entries stored on it and not the player's whole save.
#include <filesystem>

struct sqlite3;

namespace engine {

// Reads the prefs rows of `damaged` (opened read-only, so the kept copy stays as it was) as far
// as they can be read, from the front of the table and then from its back, and writes each
// into `fresh` verbatim in one transaction. Rows that break the table's rules are left out; a
// value that does not fit its type is copied and reads as absent, as it did before. Returns the
// number of entries copied.
int SalvagePrefs(const std::filesystem::path& damaged, sqlite3* fresh);

}  // namespace engine
