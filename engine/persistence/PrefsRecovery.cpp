/*
 * Rebuilds a damaged prefs database in a new file and swaps it in by renames. RecoverPrefs writes
 * the salvaged rows to a working file, then gives it a name that records where the old set will
 * go. MoveIntoPlace does the rest, and FinishInterruptedRecovery calls it too after working out
 * that same name from the leftover file, so it has to cope with a set that is already partly
 * moved. The old files are renamed and not deleted, and errors travel as strings, empty on
 * success.
 */
#include "engine/persistence/PrefsRecovery.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/persistence/PrefsSalvage.h"
#include "engine/persistence/SqliteHandles.h"
#include "engine/persistence/UserOnlyFiles.h"
#include "engine/persistence/UtcTimestamp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite finds these by adding the suffix to the database's name, so they must move with it: an
// old -wal or -journal left beside the recovered file could be taken for its own.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr const char* kRecoveredSuffix = ".recovered";

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.string() + suffix); }

// The link itself is looked at, not its target, so a dangling symlink still counts as a file in
// the way. A status that cannot be read counts as absent.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// A rename lasts through a power loss only once its folder is synced. This is best effort: a
// folder that cannot be opened does not stop the recovery.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without ever replacing a file already there.
std::string RenameNew(const fs::path& from, const fs::path& to) {
    // A POSIX rename silently replaces an existing target, so the check has to come first.
    if (Exists(to)) return "cannot rename " + from.string() + " to " + to.string() + ": a file of that name is in the way";
    std::error_code error;
    fs::rename(from, to, error);
    return error ? "cannot rename " + from.string() + " to " + to.string() + ": " + error.message() : "";
}

// <file>.corrupt-<UTC time>[-n], taken by neither a kept file nor a recovered one.
fs::path FreeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcTimestamp();
    fs::path aside = base;
    // Both names get used later, so both must be free. If the base or its .recovered name is
    // taken, base-2 is tried, then base-3.
    for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, kRecoveredSuffix)); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

// The journal goes too, since SQLite could roll a leftover one back into the next working file of
// this name. A missing file is no error.
void RemoveWithJournal(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(WithSuffix(file, "-journal"), ignored);
}

// SQLITE_STATIC makes SQLite keep pointers into `row` instead of copies, so the row must stay
// alive and unchanged until the insert has been stepped.
bool BindRow(sqlite3_stmt* insert, const PrefsRow& row) {
    sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, row.type.data(), static_cast<int>(row.type.size()), SQLITE_STATIC);
    const int size = static_cast<int>(row.bytes.size());
    switch (row.storage) {
        case PrefsRow::Storage::Integer: return sqlite3_bind_int64(insert, 3, row.integer) == SQLITE_OK;
        case PrefsRow::Storage::Real: return sqlite3_bind_double(insert, 3, row.real) == SQLITE_OK;
        case PrefsRow::Storage::Text: return sqlite3_bind_text(insert, 3, row.bytes.data(), size, SQLITE_STATIC) == SQLITE_OK;
        case PrefsRow::Storage::Blob: return sqlite3_bind_blob(insert, 3, row.bytes.data(), size, SQLITE_STATIC) == SQLITE_OK;
    }
    return false;
}

// Writes the rows into a new file with a rollback journal, so once the commit returns the file
// alone holds them all and no companion file is left. Rows that break the table's rules are
// left out; a value that does not fit its type is copied and reads as absent, as it did before.
std::string WriteRows(const fs::path& target, const std::vector<PrefsRow>& rows, const char* tableSql, int& written) {
    // The open below does not pass SQLITE_OPEN_CREATE, so the file must exist by then.
    if (auto error = CreateUserOnlyFile(target); !error.empty()) return error;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Takes the handle before the code is checked, because SQLite usually returns one that needs
    // closing even when the open fails.
    const SqliteConnection db(raw);
    std::string error = code == SQLITE_OK ? "" : (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    SqliteStatement insert;
    // Each step runs only if the ones before it succeeded, so an empty `insert` stands for a
    // failure of any of them. The journal mode must be set before BEGIN, as it cannot change
    // inside a transaction.
    if (error.empty() && Execute(raw, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", error) &&
        Execute(raw, tableSql, error) && Execute(raw, "BEGIN", error))
        insert = Prepare(raw, "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", error);
    if (!insert) return "cannot write " + target.string() + ": " + error;
    for (const PrefsRow& row : rows) {
        const StatementReset reset(insert.get());
        // A row that fails does not stop the loop. One skipped by OR IGNORE adds 0 changes, so
        // `written` counts the rows really inserted.
        if (BindRow(insert.get(), row) && sqlite3_step(insert.get()) == SQLITE_DONE) written += sqlite3_changes(raw);
    }
    if (!Execute(raw, "COMMIT", error)) return "cannot write " + target.string() + ": " + error;
    return {};
}

// Steps 3 and 4: whatever of the old set is still in place goes aside, then the recovered file
// takes the save's name.
std::string MoveIntoPlace(const fs::path& file, const fs::path& aside) {
    // Absent when an earlier run was killed after this rename; the remaining moves then carry on
    // from there.
    if (Exists(file))
        if (auto error = RenameNew(file, aside); !error.empty()) return error;
    // The suffix goes after the aside name, so prefs.db-wal becomes prefs.db.corrupt-X-wal and the
    // kept files still belong together for SQLite.
    for (const char* companion : kCompanions)
        if (Exists(WithSuffix(file, companion)))
            if (auto error = RenameNew(WithSuffix(file, companion), WithSuffix(aside, companion)); !error.empty()) return error;
    // The old set's moves must reach the disk before the new file takes the name, or a power loss
    // could leave it beside the old log.
    SyncFolder(file.parent_path());
    if (auto error = RenameNew(WithSuffix(aside, kRecoveredSuffix), file); !error.empty()) return error;
    SyncFolder(file.parent_path());
    return {};
}

// Gives 0 when the rows cannot be counted; the number is only reported and does not decide whether
// the recovery goes on.
int CountRows(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection db(raw);
    std::string error;
    const SqliteStatement count = Prepare(raw, "SELECT count(*) FROM prefs", error);
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : 0;
}

}  // namespace

// A failure before the rename to .recovered removes the working file and leaves the old set in
// place. A failure after it keeps the .recovered file, which FinishInterruptedRecovery can pick
// up.
PrefsRecovery RecoverPrefs(const fs::path& file, const char* tableSql) {
    PrefsRecovery result;
    const fs::path working = WithSuffix(file, ".recovering");
    RemoveWithJournal(working);
    // The salvage has read everything before WriteRows creates the new file.
    result.error = WriteRows(working, SalvagePrefs(file), tableSql, result.entries);
    if (!result.error.empty()) {
        RemoveWithJournal(working);
        return result;
    }
    result.aside = FreeAsideName(file);
    result.error = RenameNew(working, WithSuffix(result.aside, kRecoveredSuffix));
    if (!result.error.empty()) {
        RemoveWithJournal(working);
        return result;
    }
    // Makes the .recovered name durable before the old file is touched, since a restart relies on
    // finding it.
    SyncFolder(file.parent_path());
    result.error = MoveIntoPlace(file, result.aside);
    return result;
}

PrefsRecovery FinishInterruptedRecovery(const fs::path& file, bool& finished) {
    PrefsRecovery result;
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::vector<fs::path> recovered;
    std::error_code error;
    // A folder that cannot be read gives an empty loop, and so `finished` false.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // Something must stand between prefix and suffix: prefs.db.corrupt-X.recovered matches,
        // while prefs.db.corrupt-.recovered and the kept prefs.db.corrupt-X do not.
        if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + std::char_traits<char>::length(kRecoveredSuffix) &&
            name.compare(name.size() - std::char_traits<char>::length(kRecoveredSuffix), std::string::npos, kRecoveredSuffix) == 0)
            recovered.push_back(entry.path());
    }
    finished = !recovered.empty();
    if (!finished) return result;
    // Only one can be left (each start finishes its own); the newest is the one to keep.
    const fs::path latest = *std::max_element(recovered.begin(), recovered.end());
    // Cutting off the suffix gives back the aside name the killed run chose, so files it had
    // already moved and those moved now end up under one name.
    result.aside = latest.string().substr(0, latest.string().size() - std::char_traits<char>::length(kRecoveredSuffix));
    result.entries = CountRows(latest);
    result.error = MoveIntoPlace(file, result.aside);
    return result;
}

}  // namespace engine
