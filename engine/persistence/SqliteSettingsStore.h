#pragma once
// The settings store on desktop: one SQLite file, prefs.sqlite3, in the data directory. Each set
// is its own transaction and is on disk when the call returns. Keys and values only ever reach
// SQL as bound parameters.
#include <filesystem>
#include <memory>

#include "engine/persistence/SettingsStore.h"
#include "engine/persistence/SqliteHandles.h"

namespace engine {

class SqliteSettingsStore : public SettingsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens <folder>/prefs.sqlite3, making it if needed; an unusable file is kept aside and
    // replaced by a fresh one. Null when no usable store could be had (logged).
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& folder);

    const std::filesystem::path& File() const { return file_; }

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

    std::filesystem::path file_;
    SqliteConnection db_;
    SqliteStatement select_, upsert_, delete_, keys_;
    std::string lastWriteError_;
};

}  // namespace engine
