/*
 * Collects the rows of a damaged prefs table in three passes: SQL from the front, SQL from the
 * back, then the raw pages. They share one RowCollector, so the order of the passes decides which
 * copy of a key wins. Failures are not reported; a pass that fails just adds fewer rows, and the
 * result may be empty.
 */
#include "engine/persistence/PrefsSalvage.h"

#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>

#include "engine/persistence/PrefsPageScan.h"
#include "engine/persistence/SqliteHandles.h"

namespace engine {
namespace {

// A damaged page ends a scan with an error; the rows past it may still be reached from the end.
constexpr const char* kScans[] = {"SELECT key, type, value FROM prefs ORDER BY rowid",
                                  "SELECT key, type, value FROM prefs ORDER BY rowid DESC"};

// SQLite returns a null pointer for an empty blob, hence the check. Taking the length from SQLite
// keeps zero bytes inside the value.
std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Null when the value is NULL or a column is not text, which the table never holds.
std::optional<PrefsRow> RowOf(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || sqlite3_column_type(statement, 1) != SQLITE_TEXT) return std::nullopt;
    PrefsRow row{ColumnBytes(statement, 0), ColumnBytes(statement, 1)};
    switch (sqlite3_column_type(statement, 2)) {
        case SQLITE_INTEGER:
            // `storage` already starts as Integer, so this case alone does not set it.
            row.integer = sqlite3_column_int64(statement, 2);
            break;
        case SQLITE_FLOAT:
            row.storage = PrefsRow::Storage::Real;
            row.real = sqlite3_column_double(statement, 2);
            break;
        case SQLITE_TEXT:
            row.storage = PrefsRow::Storage::Text;
            row.bytes = ColumnBytes(statement, 2);
            break;
        case SQLITE_BLOB:
            row.storage = PrefsRow::Storage::Blob;
            row.bytes = ColumnBytes(statement, 2);
            break;
        default:
            return std::nullopt;
    }
    return row;
}

class RowCollector {
public:
    void Add(PrefsRow row) {
        // The set copies the key before the row is moved away.
        if (keys_.insert(row.key).second) rows_.push_back(std::move(row));
    }
    std::vector<PrefsRow> Take() { return std::move(rows_); }

private:
    std::set<std::string> keys_;
    std::vector<PrefsRow> rows_;
};

// Takes rows until the scan ends or fails.
void ReadRows(sqlite3* from, const char* scan, RowCollector& rows) {
    // The end of the table and a read error both stop the loop, and the rows added so far stay.
    std::string error;
    const SqliteStatement statement = Prepare(from, scan, error);
    if (!statement) return;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        if (auto row = RowOf(statement.get())) rows.Add(std::move(*row));
}

}  // namespace

std::vector<PrefsRow> SalvagePrefs(const std::filesystem::path& damaged) {
    RowCollector rows;
    SqliteConnection from;
    // If rows 41 to 50 of 100 sit on a bad page, the first scan gives 1 to 40 and the second 100
    // down to 51. On a whole table the second adds nothing.
    if (OpenUntouched(damaged, from) == SQLITE_OK)
        for (const char* scan : kScans) ReadRows(from.get(), scan, rows);
    // Runs even when the open failed, as it does not need SQLite to accept the file.
    for (PrefsRow& row : ScanPrefsPages(damaged)) rows.Add(std::move(row));
    return rows.Take();
}

}  // namespace engine
