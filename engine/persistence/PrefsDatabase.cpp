/*
 * Opens the settings database, and replaces one that cannot be used without throwing it away. A
 * missing file is created and opened at once; an existing one is first inspected over a separate
 * connection, which is closed before the next step. The verdict picks the path: a usable file is
 * opened for writing, one in use elsewhere is left alone, and any other is moved aside, after
 * which a fresh store is made and filled with what can still be read. A failure to open, move or
 * create is logged and gives a null connection.
 */
#include "engine/persistence/PrefsDatabase.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/persistence/PrefsSalvage.h"
#include "engine/persistence/UserOnlyFiles.h"
#include "engine/persistence/UtcTimestamp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough to outlast another connection's single write, short enough not to stall start-up.
constexpr int kBusyTimeoutMs = 2000;

// InUse is kept apart from Unusable because only Unusable lets the file be moved; a lock says
// nothing about damage.
enum class Verdict { Usable, InUse, Unusable };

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
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    const bool inUse = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    return {inUse ? Verdict::InUse : Verdict::Unusable, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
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
    // A sound database answers with the single row "ok"; otherwise rows describe problems, and the
    // first one goes into the message.
    if (report.size() != 1 || report[0] != "ok")
        return {Verdict::Unusable, "integrity check failed: " + (report.empty() ? std::string("no report") : report[0])};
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
        // The bound check comes before the array access, so a fourth column makes matches false
        // instead of reading past the table. With only two columns matches stays true, and the
        // count comparison below refuses them.
        matches = matches && columns < std::size(kPrefsColumns) && ColumnMatches(row, kPrefsColumns[columns]);
        ++columns;
    });
    if (code != SQLITE_DONE) return Failed(db, code);
    // table_info gives no rows, and no error, for a table that does not exist. Zero columns
    // therefore leads on to the question whether the database is empty or belongs to something
    // else.
    if (columns > 0) {
        if (matches && columns == std::size(kPrefsColumns)) return {Verdict::Usable, {}};
        return {Verdict::Unusable, "the prefs table has other columns than key, type, value"};
    }
    std::string others;
    code = EachRow(db, "SELECT name FROM sqlite_master", [&](sqlite3_stmt* row) {
        others += (others.empty() ? "" : ", ") + Text(row, 0);
    });
    if (code != SQLITE_DONE) return Failed(db, code);
    if (others.empty()) return {Verdict::Usable, {}};  // an empty database: the table is made on opening
    return {Verdict::Unusable, "no prefs table, it holds: " + others};
}

// Read-only, so a damaged file is not touched before it is moved aside.
Inspection Inspect(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it gets its owner before
    // the code is checked. Failed copies the message while that connection is still open.
    const SqliteConnection db(raw);
    if (code != SQLITE_OK) return Failed(raw, code);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    const Inspection integrity = CheckIntegrity(raw);
    return integrity.verdict == Verdict::Usable ? CheckPrefsShape(raw) : integrity;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing and its name is
    // not taken for free.
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.string() + suffix); }

// Renames the file and its journal companions to <file>.corrupt-<UTC time>[-n]; SQLite finds
// the companions of the copy under the matching names. Returns an error text, empty on success.
std::string MoveAside(const fs::path& file, fs::path& aside) {
    const std::string base = file.string() + ".corrupt-" + UtcTimestamp();
    aside = base;
    // If the plain name is taken the next tries end in -2, -3 and so on, so an earlier copy is not
    // overwritten.
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(file, aside, error);
    // The write-ahead log can hold commits not yet in the main file, so it has to travel with it.
    // Left behind, it would also lie beside the fresh database under the matching name.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(file, companion);
        if (!error && Exists(from)) fs::rename(from, WithSuffix(aside, companion), error);
    }
    return error ? "cannot move " + file.string() + " aside to " + aside.string() + ": " + error.message() : "";
}

std::string ReadSingleText(sqlite3* db, const char* sql, std::string& error) {
    std::string result;
    const int code = EachRow(db, sql, [&](sqlite3_stmt* row) { result = Text(row, 0); });
    if (code != SQLITE_DONE) error = sqlite3_errmsg(db);
    return result;
}

// WAL with synchronous=FULL: every commit is synced to the log before the write returns, so a
// set survives a killed process and a power cut alike; the log never needs the whole file rewritten.
SqliteConnection OpenForUse(const fs::path& file) {
    sqlite3* raw = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, so OpenFresh creates it first and
    // thereby decides its permissions.
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteConnection db(raw);
    std::string error = code == SQLITE_OK ? "" : (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    if (error.empty()) {
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        const std::string mode = ReadSingleText(raw, "PRAGMA journal_mode=WAL", error);
        if (error.empty() && mode != "wal")
            Log::Warning("settings: ", file.string(), " stays in journal mode \"", mode, "\"; WAL is not available here");
    }
    if (error.empty()) Execute(raw, "PRAGMA synchronous=FULL", error);
    // Runs at every opening, since inspection also accepts a database that has no tables yet.
    if (error.empty()) Execute(raw, kPrefsTableSql, error);
    if (error.empty()) return db;
    Log::Error("settings: cannot open ", file.string(), ": ", error);
    return nullptr;
}

SqliteConnection OpenFresh(const fs::path& file) {
    if (auto error = CreateUserOnlyFile(file); !error.empty()) {
        Log::Error("settings: ", error);
        return nullptr;
    }
    return OpenForUse(file);
}

}  // namespace

SqliteConnection OpenPrefsDatabase(const fs::path& file) {
    if (!Exists(file)) return OpenFresh(file);
    const Inspection inspection = Inspect(file);
    if (inspection.verdict == Verdict::Usable) return OpenForUse(file);
    if (inspection.verdict == Verdict::InUse) {
        Log::Error("settings: ", file.string(), " is held by another program (", inspection.problem, "); not opening it");
        return nullptr;
    }
    fs::path aside;
    if (auto error = MoveAside(file, aside); !error.empty()) {
        Log::Error("settings: ", file.string(), " cannot be used (", inspection.problem, ") and ", error);
        return nullptr;
    }
    SqliteConnection db = OpenFresh(file);
    if (!db) return nullptr;
    // Copying comes after OpenFresh because the entries need the new prefs table; the count goes
    // into the warning, and even zero leaves a working store.
    const int copied = SalvagePrefs(aside, db.get());
    Log::Warning("settings: ", file.string(), " cannot be used (", inspection.problem, "); kept it as ", aside.string(),
                 " and started a fresh store with the ", copied, " entries that could still be read from it");
    return db;
}

}  // namespace engine
