#include "engine/persistence/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/persistence/PrefsDatabase.h"

namespace engine {
namespace {

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view must still bind an empty text.
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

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
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (type == "string" && storage == SQLITE_TEXT) return std::string(ColumnText(row, 1));
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    SqliteConnection db = OpenPrefsDatabase(file);
    if (!db) return nullptr;
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, std::move(db)));
    return store->PrepareAll() ? std::move(store) : nullptr;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SqliteConnection db)
    : file_(std::move(file)), db_(std::move(db)) {}

bool SqliteSettingsStore::PrepareAll() {
    std::string error;
    constexpr const char* kUpsert =
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    select_ = Prepare(db_.get(), "SELECT type, value FROM prefs WHERE key = ?1", error);
    if (select_) upsert_ = Prepare(db_.get(), kUpsert, error);
    if (upsert_) delete_ = Prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1", error);
    if (delete_) keys_ = Prepare(db_.get(), "SELECT key FROM prefs", error);
    if (!keys_) Log::Error("settings: cannot prepare the queries on ", file_.string(), ": ", error);
    return keys_ != nullptr;
}

bool SqliteSettingsStore::Finish(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    lastWriteError_ = file_.string() + ": " + sqlite3_errmsg(db_.get()) + " (SQLite code " +
                      std::to_string(sqlite3_extended_errcode(db_.get())) + ")";
    return false;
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
    return Finish(statement);
}

std::vector<std::string> SqliteSettingsStore::AllKeys() const {
    sqlite3_stmt* statement = keys_.get();
    const StatementReset reset(statement);
    std::vector<std::string> keys;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) keys.emplace_back(ColumnText(statement, 0));
    if (code != SQLITE_DONE) Log::Error("settings: cannot list the keys of ", file_.string(), ": ", sqlite3_errmsg(db_.get()));
    return keys;
}

}  // namespace engine
