/*
 * Keeps settings as typed rows in an SQLite table and decides when the write-ahead log is folded
 * into the database. Open builds the store, prepares four statements that are reused for its whole
 * life, and checkpoints. Reads go through Find and DecodeValue; Store and Erase bind their values
 * and share Finish, which runs the statement and checkpoints once the log is long enough. CountLog
 * feeds that decision by updating logFrames_ at each commit. Every use of a shared statement is
 * paired with a StatementReset, since SQLite refuses new bindings on one still in progress.
 */
#include "engine/persistence/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/persistence/PrefsCheckpoint.h"
#include "engine/persistence/PrefsDatabase.h"

namespace engine {
namespace {

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view must still bind an empty text.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a view of a temporary may be passed.
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The view points into SQLite's own memory and ends with the next step or reset of the statement,
// so callers copy what they keep.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

// A row written by hand with the sqlite3 client may not match its declared type.
std::optional<SettingValue> DecodeValue(sqlite3_stmt* row) {
    const std::string_view type = ColumnText(row, 0);
    const int storage = sqlite3_column_type(row, 1);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        // SQLite integers have 64 bits: a stored 2147483648 is one past the largest int and is
        // refused rather than wrapped to a negative number.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (type == "string" && storage == SQLITE_TEXT) return std::string(ColumnText(row, 1));
    return std::nullopt;
}

// SQLite's WAL hook, called after each commit with the pages in the log.
int CountLog(void* frames, sqlite3*, const char*, int count) {
    *static_cast<int*>(frames) = count;
    // The commit has already happened by now; any other code would make the statement that caused
    // it report an error.
    return SQLITE_OK;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    SqliteConnection db = OpenPrefsDatabase(file);
    if (!db) return nullptr;
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, std::move(db)));
    if (!store->PrepareAll()) return nullptr;
    // Each session starts on an empty log: what a killed one left is made safe before play.
    store->Checkpoint();
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SqliteConnection db)
    : file_(std::move(file)), db_(std::move(db)) {
    // SQLite holds this pointer for as long as the connection lives, so the store must stay at one
    // address. The hook also takes the place of SQLite's automatic checkpointing, which uses the
    // same slot.
    sqlite3_wal_hook(db_.get(), CountLog, &logFrames_);
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // Runs while the statements and the connection are still open; the members are released after
    // this body, statements before the connection.
    if (const std::string error = CheckpointPrefs(db_.get()); !error.empty()) SayCheckpointFailed(error);
}

bool SqliteSettingsStore::Checkpoint() {
    if (const std::string error = CheckpointPrefs(db_.get()); !error.empty()) {
        // Tried again at the next checkpoint, or once the log has grown by its limit again.
        checkpointAt_ = logFrames_ + kLogLimitFrames;
        SayCheckpointFailed(error);
        return false;
    }
    logFrames_ = 0;
    checkpointAt_ = kLogLimitFrames;
    StartPrefsLog(db_.get());
    return true;
}

void SqliteSettingsStore::SayCheckpointFailed(const std::string& error) const {
    Log::Error("settings: cannot checkpoint ", file_.string(), ": ", error,
               "; every write is kept in its log, safe from a killed process but not yet from a power cut");
}

bool SqliteSettingsStore::PrepareAll() {
    std::string error;
    constexpr const char* kUpsert =
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    // Each query is prepared only if the one before it succeeded, so `error` keeps the message of
    // the first failure and testing keys_ covers all four.
    select_ = Prepare(db_.get(), "SELECT type, value FROM prefs WHERE key = ?1", error);
    if (select_) upsert_ = Prepare(db_.get(), kUpsert, error);
    if (upsert_) delete_ = Prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1", error);
    if (delete_) keys_ = Prepare(db_.get(), "SELECT key FROM prefs", error);
    if (!keys_) Log::Error("settings: cannot prepare the queries on ", file_.string(), ": ", error);
    return keys_ != nullptr;
}

bool SqliteSettingsStore::Finish(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        lastWriteError_ = file_.string() + ": " + DescribeError(db_.get());
        return false;
    }
    // The step has committed by now, so logFrames_ already counts this write.
    if (logFrames_ >= checkpointAt_) {
        // The caller's StatementReset acts only after this method returns, too late for the
        // checkpoint; resetting twice does no harm.
        sqlite3_reset(statement);
        Checkpoint();  // the write itself is kept whatever the checkpoint does
    }
    return true;
}

std::string SqliteSettingsStore::LastWriteError() const { return lastWriteError_; }

std::optional<SettingValue> SqliteSettingsStore::Find(std::string_view key) const {
    sqlite3_stmt* statement = select_.get();
    const StatementReset reset(statement);
    BindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        Log::Error("settings: cannot read \"", key, "\" from ", file_.string(), ": ", sqlite3_errmsg(db_.get()));
        return std::nullopt;
    }
    // The decoded value is a copy, so it outlives the reset at the end of the scope.
    auto value = DecodeValue(statement);
    if (!value)
        Log::Warning("settings: \"", key, "\" in ", file_.string(), " holds a value that does not fit its type \"",
                     ColumnText(statement, 0), "\"; treating it as absent");
    return value;
}

bool SqliteSettingsStore::Store(std::string_view key, const SettingValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    const StatementReset reset(statement);
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        // The type name and the storage class must agree, or DecodeValue will reject the row when
        // it is read.
        BindText(statement, 2, "int");
        sqlite3_bind_int(statement, 3, *number);
    } else {
        BindText(statement, 2, "string");
        BindText(statement, 3, std::get<std::string>(value));
    }
    return Finish(statement);
}

bool SqliteSettingsStore::Erase(std::string_view key) {
    sqlite3_stmt* statement = delete_.get();
    const StatementReset reset(statement);
    BindText(statement, 1, key);
    // With no matching row the step still ends in SQLITE_DONE, so deleting an absent key succeeds.
    return Finish(statement);
}

std::vector<std::string> SqliteSettingsStore::AllKeys() const {
    sqlite3_stmt* statement = keys_.get();
    const StatementReset reset(statement);
    std::vector<std::string> keys;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) keys.emplace_back(ColumnText(statement, 0));
    // A failure part way is logged, and the keys read up to then are still returned.
    if (code != SQLITE_DONE) Log::Error("settings: cannot list the keys of ", file_.string(), ": ", sqlite3_errmsg(db_.get()));
    return keys;
}

}  // namespace engine
