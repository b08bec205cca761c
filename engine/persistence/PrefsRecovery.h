#pragma once
// Replacing a damaged settings database by one holding every entry that could still be read
// from it, so that a process killed at any moment leaves either the old save or the recovered
// one, never neither:
//   1. the salvaged rows go into <file>.recovering, committed and synced;
//   2. it is renamed <file>.corrupt-<UTC time>.recovered, naming where the old files will go;
//   3. the old file and its -wal, -shm and -journal are renamed to <file>.corrupt-<UTC time>…;
//   4. the recovered file is renamed to <file>.
// A start that finds a .recovered file finishes steps 3 and 4 before anything else; one that
// finds a .recovering file throws it away and recovers again from the old files.
#include <filesystem>
#include <string>

namespace engine {

struct PrefsRecovery {
    std::string error;            // empty on success; names the file and what failed
    std::filesystem::path aside;  // where the old file was kept
    int entries = 0;              // rows in the recovered file
};

PrefsRecovery RecoverPrefs(const std::filesystem::path& file, const char* tableSql);

// Finishes a recovery a killed process left after step 2; `finished` tells whether there was one.
PrefsRecovery FinishInterruptedRecovery(const std::filesystem::path& file, bool& finished);

}  // namespace engine
