#include "engine/persistence/PrefsCheckpoint.h"

#include <sqlite3.h>

#include "engine/persistence/PrefsDatabase.h"
#include "engine/persistence/SqliteHandles.h"

namespace engine {
namespace {

// Runs a one-row query and hands its row to `row`; false when it gave none.
template <class Row>
bool ReadRow(sqlite3* db, const char* sql, Row&& row) {
    std::string error;
    const SqliteStatement statement = Prepare(db, sql, error);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    row(statement.get());
    return true;
}

bool InWalMode(sqlite3* db) {
    bool wal = false;
    ReadRow(db, "PRAGMA journal_mode", [&](sqlite3_stmt* row) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        wal = mode && sqlite3_stricmp(mode, "wal") == 0;
    });
    return wal;
}

}  // namespace

std::string CheckpointPrefs(sqlite3* db) {
    sqlite3_busy_timeout(db, 0);
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, kPrefsBusyTimeoutMs);
    if (code == SQLITE_OK) return {};
    return std::string(sqlite3_errmsg(db)) + " (SQLite code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

void StartPrefsLog(sqlite3* db) {
    if (!InWalMode(db)) return;  // a rollback journal syncs every commit anyway
    int version = 0;
    if (!ReadRow(db, "PRAGMA user_version", [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); })) return;
    std::string error;
    Execute(db, ("PRAGMA user_version=" + std::to_string(version)).c_str(), error);
}

}  // namespace engine
