/*
 * Wraps SQLite's C calls so that connections and statements free themselves and failures come back
 * as text. ReadSingleText runs a one-off query through Prepare, while StatementReset readies a
 * long-lived statement for its next use. The connection's error text is replaced by later calls on
 * it, so it is copied at the point of failure.
 */
#include "engine/persistence/SqliteHandles.h"

#include <sqlite3.h>

namespace engine {

// A connection closed this way while statements remain lingers until the last of them is
// finalized.
void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StatementReset::~StatementReset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bound values.
    sqlite3_clear_bindings(statement_);
}

int OpenUntouched(const std::filesystem::path& file, SqliteConnection& db) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, because a failed open usually still yields a connection that must be
    // closed.
    db.reset(raw);
    if (code != SQLITE_OK) return code;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return sqlite3_exec(raw, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
}

SqliteStatement Prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return SqliteStatement(statement);
}

bool Execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

std::string ReadSingleText(sqlite3* db, const char* sql, std::string& error) {
    const SqliteStatement statement = Prepare(db, sql, error);
    if (!statement) return {};
    std::string result;
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        // An SQL NULL comes back as a null pointer and leaves the result empty.
        if (const auto* text = sqlite3_column_text(statement.get(), 0))
            result.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement.get(), 0));
    } else if (code != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    return result;
}

std::string DescribeError(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (SQLite code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

}  // namespace engine
