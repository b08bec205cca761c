#pragma once
// Owning handles for SQLite connections and statements, so no early return leaks one.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Resets a reused statement when the scope ends, so it never holds a read transaction open.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementReset();
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Opens a database to read it without changing its file: a read-write connection, since only
// one can rebuild the index of a write-ahead log a killed process left half made, but one that
// writes nothing (query_only) and does not fold the log into the file when it closes. Returns
// SQLite's result code; `db` is set whenever SQLite made a connection, even on failure.
int OpenUntouched(const std::filesystem::path& file, SqliteConnection& db);

// Null when the statement does not compile; `error` then holds SQLite's message.
SqliteStatement Prepare(sqlite3* db, const char* sql, std::string& error);

// Runs statements that return no rows we need; false with `error` set on failure.
bool Execute(sqlite3* db, const char* sql, std::string& error);

// The first column of a query's first row as text (empty without a row); `error` is set when
// the query fails.
std::string ReadSingleText(sqlite3* db, const char* sql, std::string& error);

// SQLite's message for the connection's last failure, with its extended result code.
std::string DescribeError(sqlite3* db);

}  // namespace engine
