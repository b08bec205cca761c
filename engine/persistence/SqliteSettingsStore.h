#pragma once
// The settings store on desktop: one SQLite file, prefs.sqlite3, in the data directory. Each set
// is its own transaction, in the write-ahead log when the call returns, so it survives a killed
// process; the log is synced only at checkpoints (Checkpoint, opening, closing, and a log grown to
// kLogLimitFrames), so a power cut may lose the sets since the last one but never corrupts the
// file. Keys and values only ever reach SQL as bound parameters.
#include <filesystem>
#include <memory>

#include "engine/persistence/SettingsStore.h"
#include "engine/persistence/SqliteHandles.h"

namespace engine {

class SqliteSettingsStore : public SettingsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    // A log this long (pages of 4 KiB; SQLite's own default limit) is checkpointed after the write
    // that made it so: the log stays bounded for a player who never ends a level, pauses or
    // quits. Others never reach it, as a level's saves add some 30 to 70 pages (two a save).
    static constexpr int kLogLimitFrames = 1000;

    // Opens <folder>/prefs.sqlite3, making it if needed; an unusable file is kept aside and
    // replaced by a fresh one. Null when no usable store could be had (logged).
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& folder);

    // Closing makes every write safe from a power cut; a failure to is logged, and the log kept.
    ~SqliteSettingsStore() override;

    const std::filesystem::path& File() const { return file_; }
    bool Checkpoint() override;

protected:
    std::optional<SettingValue> Find(std::string_view key) const override;
    bool Store(std::string_view key, const SettingValue& value) override;
    bool Erase(std::string_view key) override;
    std::vector<std::string> AllKeys() const override;
    std::string LastWriteError() const override;

private:
    SqliteSettingsStore(std::filesystem::path file, SqliteConnection db);
    bool PrepareAll();
    bool Finish(sqlite3_stmt* statement);
    void SayCheckpointFailed(const std::string& error) const;

    std::filesystem::path file_;
    SqliteConnection db_;
    SqliteStatement select_, upsert_, delete_, keys_;
    std::string lastWriteError_;
    int logFrames_ = 0;  // pages in the log after the last commit (SQLite's WAL hook tells)
    int checkpointAt_ = kLogLimitFrames;
};

}  // namespace engine
