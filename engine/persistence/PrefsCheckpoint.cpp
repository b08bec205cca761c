/*
 * Runs the log's checkpoint and its first commit on a connection the caller keeps open; failures
 * come back as text or are left for the next save.
 */
#include "engine/persistence/PrefsCheckpoint.h"

#include <sqlite3.h>

#include "engine/persistence/PrefsDatabase.h"
#include "engine/persistence/SqliteHandles.h"

namespace engine {

std::string CheckpointPrefs(sqlite3* db) {
    sqlite3_busy_timeout(db, 0);
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, kPrefsBusyTimeoutMs);
    // The ordinary wait is restored on success and failure alike, so later writes outlast a short
    // lock again.
    return code == SQLITE_OK ? std::string() : DescribeError(db);
}

void StartPrefsLog(sqlite3* db) {
    std::string error;
    if (sqlite3_stricmp(ReadSingleText(db, "PRAGMA journal_mode", error).c_str(), "wal") != 0)
        return;  // a rollback journal syncs every commit anyway
    const std::string version = ReadSingleText(db, "PRAGMA user_version", error);
    if (error.empty() && !version.empty()) Execute(db, ("PRAGMA user_version=" + version).c_str(), error);
}

}  // namespace engine
