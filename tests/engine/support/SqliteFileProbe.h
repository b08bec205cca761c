#pragma once
// An SQLite file system over the default one, the default while it lives: it counts the syncs
// of every file, so a test sees which calls wait on the disk, and can refuse writes to database
// files as a full disk would, while their logs still take writes.
#include <limits>

struct sqlite3_vfs;

namespace engine::testing {

class SqliteFileProbe {
public:
    SqliteFileProbe();
    ~SqliteFileProbe();
    SqliteFileProbe(const SqliteFileProbe&) = delete;
    SqliteFileProbe& operator=(const SqliteFileProbe&) = delete;

    int Syncs() const;
    // Writes to database files succeed `writes` more times, then fail with SQLITE_FULL.
    void RefuseDatabaseWritesAfter(int writes);
    void AllowDatabaseWrites() { RefuseDatabaseWritesAfter(std::numeric_limits<int>::max()); }
};

}  // namespace engine::testing
