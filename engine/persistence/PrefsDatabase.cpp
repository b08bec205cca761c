#include "engine/persistence/PrefsDatabase.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/persistence/PrefsRecovery.h"
#include "engine/persistence/UserOnlyFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only damage sets a save aside; any other failure (I/O, a full disk, permissions, memory)
// leaves the files as they are, since the save itself may be whole.
enum class Verdict { Usable, InUse, Damaged, Failed };

struct Inspection {
    Verdict verdict;
    std::string problem;
};

struct ExpectedColumn {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
};
constexpr ExpectedColumn kPrefsColumns[] = {{"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 1, 0}};

// The byte count is passed along so text with embedded zero bytes is kept whole; SQL NULL becomes
// an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column)) : std::string();
}

Inspection Failed(sqlite3* db, int code) {
    const int primary = code & 0xff;
    std::string problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return {Verdict::Damaged, std::move(problem)};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {Verdict::InUse, std::move(problem)};
    problem += " (SQLite code " + std::to_string(db ? sqlite3_extended_errcode(db) : code) + ")";
    return {Verdict::Failed, std::move(problem)};
}

// Runs a query and hands each row to `row`; SQLITE_DONE when every row was read.
template <class Row>
int EachRow(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) row(raw);
    return code;
}

Inspection CheckIntegrity(sqlite3* db) {
    std::vector<std::string> report;
    const int code = EachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) { report.push_back(Text(row, 0)); });
    if (code != SQLITE_DONE) return Failed(db, code);
    if (report.size() != 1 || report[0] != "ok")
        return {Verdict::Damaged, "integrity check failed: " + (report.empty() ? std::string("no report") : report[0])};
    return {Verdict::Usable, {}};
}

// table_info rows hold the name in column 1, the type in 2, the not-null flag in 3 and the primary
// key position in 5. Type names are compared without regard to case, column names exactly.
bool ColumnMatches(sqlite3_stmt* row, const ExpectedColumn& expected) {
    return Text(row, 1) == expected.name && sqlite3_stricmp(Text(row, 2).c_str(), expected.type) == 0 &&
           sqlite3_column_int(row, 3) == expected.notNull && sqlite3_column_int(row, 5) == expected.primaryKey;
}

Inspection CheckPrefsShape(sqlite3* db) {
    size_t columns = 0;
    bool matches = true;
    int code = EachRow(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        matches = matches && columns < std::size(kPrefsColumns) && ColumnMatches(row, kPrefsColumns[columns]);
        ++columns;
    });
    if (code != SQLITE_DONE) return Failed(db, code);
    if (columns > 0) {
        if (matches && columns == std::size(kPrefsColumns)) return {Verdict::Usable, {}};
        return {Verdict::Damaged, "the prefs table has other columns than key, type, value"};
    }
    std::string others;
    code = EachRow(db, "SELECT name FROM sqlite_master", [&](sqlite3_stmt* row) {
        others += (others.empty() ? "" : ", ") + Text(row, 0);
    });
    if (code != SQLITE_DONE) return Failed(db, code);
    if (others.empty()) return {Verdict::Usable, {}};  // an empty database: the table is made on opening
    return {Verdict::Damaged, "no prefs table, it holds: " + others};
}

// Without changing the file, so a damaged one is kept aside as it was found.
Inspection Inspect(const fs::path& file) {
    SqliteConnection db;
    const int code = OpenUntouched(file, db);
    if (code != SQLITE_OK) return Failed(db.get(), code);
    sqlite3_busy_timeout(db.get(), kPrefsBusyTimeoutMs);
    const Inspection integrity = CheckIntegrity(db.get());
    return integrity.verdict == Verdict::Usable ? CheckPrefsShape(db.get()) : integrity;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing and its name is
    // not taken for free.
    return fs::exists(fs::symlink_status(path, ignored));
}

// WAL with synchronous=NORMAL: a commit is written to the log without a sync, which a killed
// process cannot undo; the log is synced, copied into the file and emptied only at checkpoints,
// which the store runs itself (automatic ones are off, they would land on the frame). A power cut
// can therefore lose the commits since the last checkpoint, never corrupt the file. Without WAL
// every commit is synced (FULL), as a rollback journal needs to be safe from a power cut.
SqliteConnection OpenForUse(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection db(raw);
    std::string error = code == SQLITE_OK ? "" : (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    std::string mode;
    if (error.empty()) {
        sqlite3_busy_timeout(raw, kPrefsBusyTimeoutMs);
        mode = ReadSingleText(raw, "PRAGMA journal_mode=WAL", error);
        if (error.empty() && mode != "wal")
            Log::Warning("settings: ", file.string(), " stays in journal mode \"", mode, "\"; WAL is not available here");
    }
    const char* syncing = mode == "wal" ? "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0" : "PRAGMA synchronous=FULL";
    if (error.empty()) Execute(raw, syncing, error);
    // Freed pages are zeroed, so a damaged file never offers a stale row to the page scan.
    if (error.empty()) Execute(raw, "PRAGMA secure_delete=ON", error);
    if (error.empty()) Execute(raw, kPrefsTableSql, error);
    if (error.empty()) return db;
    Log::Error("settings: cannot open ", file.string(), ": ", error, " (SQLite code ", raw ? sqlite3_extended_errcode(raw) : code,
               "); the save is left as it is");
    return nullptr;
}

// A store that cannot be made leaves no empty file behind to be taken for a save next time.
SqliteConnection OpenFresh(const fs::path& file) {
    if (auto error = CreateUserOnlyFile(file); !error.empty()) {
        Log::Error("settings: ", error);
        return nullptr;
    }
    SqliteConnection db = OpenForUse(file);
    std::error_code ignored;
    if (!db && fs::file_size(file, ignored) == 0) fs::remove(file, ignored);
    return db;
}

SqliteConnection Recover(const fs::path& file, const std::string& problem) {
    const PrefsRecovery recovery = RecoverPrefs(file, kPrefsTableSql);
    if (!recovery.error.empty()) {
        Log::Error("settings: ", file.string(), " is damaged (", problem, ") and recovering it failed: ", recovery.error,
                   "; the save is left as it is");
        return nullptr;
    }
    Log::Warning("settings: ", file.string(), " cannot be used (", problem, "); kept it as ", recovery.aside.string(),
                 " and started a fresh store with the ", recovery.entries, " entries that could still be read from it");
    return OpenForUse(file);
}

}  // namespace

SqliteConnection OpenPrefsDatabase(const fs::path& file) {
    bool interrupted = false;
    const PrefsRecovery finished = FinishInterruptedRecovery(file, interrupted);
    if (interrupted && !finished.error.empty()) {
        Log::Error("settings: a recovery of ", file.string(), " was interrupted and cannot be finished: ", finished.error);
        return nullptr;
    }
    if (interrupted)
        Log::Warning("settings: finished the recovery of ", file.string(), " that was interrupted; kept the damaged file as ",
                     finished.aside.string(), " and the store holds the ", finished.entries, " entries read from it");
    if (!Exists(file)) return OpenFresh(file);
    const Inspection inspection = Inspect(file);
    switch (inspection.verdict) {
        case Verdict::Usable: return OpenForUse(file);
        case Verdict::Damaged: return Recover(file, inspection.problem);
        case Verdict::InUse:
            Log::Error("settings: ", file.string(), " is held by another program (", inspection.problem, "); not opening it");
            return nullptr;
        case Verdict::Failed: break;
    }
    Log::Error("settings: cannot open ", file.string(), ": ", inspection.problem, "; the save is left as it is");
    return nullptr;
}

}  // namespace engine
