#pragma once
// Checkpoints of the settings store's write-ahead log. Commits go to the log without a sync
// (synchronous=NORMAL), so a save never waits on the disk; a checkpoint syncs the log, copies its
// pages into the database file, syncs that and empties the log. The store runs them at moments
// its callers choose; SQLite's automatic ones are off.
#include <string>

struct sqlite3;

namespace engine {

// Empty when every committed write is in the database file and synced; otherwise what failed,
// with SQLite's message and code. It waits for no other program: one reading the file makes it
// fail at once instead of stalling the game. A checkpoint that fails or is killed part way
// leaves the log in place, and every write stays readable from it.
std::string CheckpointPrefs(sqlite3* db);

// The first commit to an emptied log syncs the log's new header. This commit changes nothing (it
// writes the file's user version back as it was) and takes that sync now, so the next save does
// not. If it fails, the next save starts the log itself and reports any failure of its own.
void StartPrefsLog(sqlite3* db);

}  // namespace engine
