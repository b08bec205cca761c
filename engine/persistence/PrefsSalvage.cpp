#include "engine/persistence/PrefsSalvage.h"

#include <sqlite3.h>

#include <string>

#include "engine/persistence/SqliteHandles.h"

namespace engine {
namespace {

// A damaged page ends a scan with an error; the rows past it may still be reached from the end.
constexpr const char* kScans[] = {"SELECT key, type, value FROM prefs ORDER BY rowid",
                                  "SELECT key, type, value FROM prefs ORDER BY rowid DESC"};

// Copies rows until the scan ends or fails; a key copied already is kept as it is.
int CopyRows(sqlite3* from, const char* scan, sqlite3_stmt* insert) {
    std::string error;
    const SqliteStatement rows = Prepare(from, scan, error);
    if (!rows) return 0;
    int copied = 0;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        const StatementReset reset(insert);
        for (int column = 0; column < 3; ++column)
            sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows.get(), column));
        if (sqlite3_step(insert) == SQLITE_DONE) copied += sqlite3_changes(sqlite3_db_handle(insert));
    }
    return copied;
}

}  // namespace

int SalvagePrefs(const std::filesystem::path& damaged, sqlite3* fresh) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(damaged.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection from(raw);
    if (code != SQLITE_OK) return 0;

    std::string error;
    const SqliteStatement insert = Prepare(fresh, "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", error);
    if (!insert || !Execute(fresh, "BEGIN", error)) return 0;
    int copied = 0;
    for (const char* scan : kScans) copied += CopyRows(from.get(), scan, insert.get());
    if (!Execute(fresh, "COMMIT", error)) {
        Execute(fresh, "ROLLBACK", error);
        return 0;
    }
    return copied;
}

}  // namespace engine
