#include "engine/persistence/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/support/SqliteFileProbe.h"
#include "support/SaveFileAlone.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::InFileAlone;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// A plain connection, as the sqlite3 client would open the file.
class RawDatabase {
public:
    // sqlite3_open creates a file that is missing, which lets a test build a foreign database from
    // nothing.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    // Returns void because a failed ASSERT_EQ leaves the function with a plain return.
    void Run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Joins the columns of each row with '|', so a row of four columns reads like
    // "GetLevel|int|integer|12".
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row += (i ? "|" : "") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

fs::path PrefsFile(const TempFolder& folder) { return folder.Path() / SqliteSettingsStore::kFileName; }

std::vector<fs::path> FilesAside(const TempFolder& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) found.push_back(entry.path());
    // A directory is listed in no fixed order. Once sorted, a name comes before the same name with
    // a suffix, so the database copy is at index 0 and its "-wal" after it.
    std::sort(found.begin(), found.end());
    return found;
}

// Runs `body` in a child process; its exit status (or 128 + the signal that ended it).
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

enum class Writer { Store, PlainConnection };

// Writes the entries in a child that is killed right after, so the newest ones are only in the
// log: through the store, or through a plain connection, whose log lacks the first page that the
// store starts each of its logs with.
void WriteAndDie(const fs::path& folder, const std::map<std::string, std::string>& entries, Writer writer = Writer::Store) {
    const int status = InChild([&] {
        if (writer == Writer::PlainConnection) {
            RawDatabase raw(folder / SqliteSettingsStore::kFileName);
            for (const auto& [key, value] : entries)
                raw.Run("INSERT OR REPLACE INTO prefs VALUES('" + key + "', 'string', '" + value + "')");
            raise(SIGKILL);
        }
        auto store = SqliteSettingsStore::Open(folder);
        for (const auto& [key, value] : entries)
            if (!store || !store->SetString(key, value)) return 1;
        raise(SIGKILL);
        return 1;
    });
    ASSERT_EQ(status, 128 + SIGKILL) << "the child failed to write";
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "<not a file>";
    return files;
}

std::map<std::string, std::string> Entries(SettingsStore& store) {
    std::map<std::string, std::string> entries;
    for (const auto& key : store.Keys()) entries[key] = store.GetString(key);
    return entries;
}

TEST(SqliteSettingsStore, ValuesSurviveReopeningAndReadWithPlainSql) {
    TempFolder folder;
    {
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("GetLevel", 12));
        ASSERT_TRUE(store->SetString("UserID", "01234567"));
    }
    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("GetLevel"), 12);
    EXPECT_EQ(store->GetString("UserID"), "01234567");
    EXPECT_EQ(testing::Mode(PrefsFile(folder)), 0600u);

    RawDatabase raw(PrefsFile(folder));
    // typeof gives the storage class SQLite really kept. Stored as a number, "01234567" would have
    // lost its leading zero.
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"GetLevel|int|integer|12", "UserID|string|text|01234567"}));
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(SqliteSettingsStore, ASetSurvivesTheProcessBeingKilledRightAfter) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteSettingsStore::Open(folder.Path());
        // SIGKILL cannot be caught, so no destructor runs and nothing is closed; both values must
        // already be in the files when the setters return. Reaching _exit(1) means opening or
        // writing failed, which the parent sees as a child that ended without a signal.
        if (store && store->SetInt("coins", 77) && store->SetString("PlayerData", "{\"coins\":77}")) raise(SIGKILL);
        // _exit keeps the child from returning into its copy of the test runner.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed to write";

    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 77);
    EXPECT_EQ(store->GetString("PlayerData"), "{\"coins\":77}");
}

constexpr int kEntries = 200;

std::string Key(int i) { return "key" + std::to_string(i); }
// Long values spread the table over many pages, so damage lands among its rows.
std::string ValueOf(int i) { return std::to_string(i) + std::string(1000, 'v'); }

// A closed store (its log folded into the file) of kEntries distinct entries.
void MakeDatabaseOfEntries(const fs::path& file) {
    // Open takes a folder, so `file` must carry the store's own file name, as PrefsFile gives it,
    // for the entries to land there.
    auto store = SqliteSettingsStore::Open(file.parent_path());
    for (int i = 0; i < kEntries; ++i) store->SetString(Key(i), ValueOf(i));
}

void MakeTruncatedDatabase(const fs::path& file) {
    MakeDatabaseOfEntries(file);
    // The half that stays holds the database header, so the file is still recognised as SQLite but
    // lacks pages it refers to.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Overwrites one page in the middle of the file with bytes that are no page at all.
void MakeDatabaseWithADamagedPage(const fs::path& file) {
    MakeDatabaseOfEntries(file);
    constexpr size_t kPage = 4096;
    std::string bytes = ReadFile(file);
    // Dividing first rounds down to a page boundary, so one page alone is hit. A file of 60 pages
    // gives 60 / 2 * 4096 = 122880.
    const size_t middle = bytes.size() / kPage / 2 * kPage;
    for (size_t i = 0; i < kPage; ++i) bytes[middle + i] = static_cast<char>(i * 37 + 11);
    WriteFile(file, bytes);
}

struct UnusableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;
};

TEST(SqliteSettingsStore, UnusableFilesAreKeptAsideAndAFreshStoreStarts) {
    const UnusableCase cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             WriteFile(file, std::string(3000, '\x5a') + "not a database at all");
             // The log next to the bad file has to move with it; its content is compared at the
             // end.
             WriteFile(file.string() + "-wal", "left-over log");
         },
         "not a database"},
        {"another table",
         [](const fs::path& file) { RawDatabase(file).Run("CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('a')"); },
         "no prefs table, it holds: scores"},
        {"prefs of another shape",
         [](const fs::path& file) { RawDatabase(file).Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); },
         "other columns"},
    };
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = PrefsFile(folder);
        c.make(file);
        const std::string original = ReadFile(file);
        const std::string log = ReadFile(file.string() + "-wal");

        LogCapture capture;
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->Keys().empty());
        EXPECT_TRUE(store->SetInt("GetLevel", 2));
        EXPECT_EQ(capture.Count(LogLevel::Warning, file.string() + " cannot be used"), 1);
        EXPECT_TRUE(capture.Contains(c.problem)) << (capture.Lines().empty() ? "" : capture.Lines().back().text);

        const auto aside = FilesAside(folder);  // the copy first, then its companions
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), original);
        EXPECT_TRUE(capture.Contains(aside[0].string()));
        EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), log);
    }
}

// A damaged file is kept aside whole; every entry that can still be read from it goes on, as
// it was, and nothing that was not in it appears. A file cut short may leave nothing readable;
// a bad page in the middle costs only its own entries, those past it are read from the end.
TEST(SqliteSettingsStore, EntriesThatCanStillBeReadOutliveADamagedFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool bothEndsSurvive;
    };
    const Case cases[] = {
        {"truncated", MakeTruncatedDatabase, false},
        {"a damaged page", MakeDatabaseWithADamagedPage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(PrefsFile(folder));
        const std::string original = ReadFile(PrefsFile(folder));

        LogCapture capture;
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(capture.Contains("malformed"));
        const auto aside = FilesAside(folder);  // the copy first, then the companions reading it made
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), original);

        const auto keys = store->Keys();
        // At least one entry must be missing, which proves that the damage hit stored rows.
        EXPECT_LT(keys.size(), static_cast<size_t>(kEntries));
        for (int i = 0; i < kEntries; ++i) {
            if (store->HasKey(Key(i))) {
                EXPECT_EQ(store->GetString(Key(i)), ValueOf(i)) << Key(i);
            }
        }
        if (c.bothEndsSurvive) {
            EXPECT_TRUE(store->HasKey(Key(0)));
            EXPECT_TRUE(store->HasKey(Key(kEntries - 1)));
        }
        EXPECT_EQ(capture.Count(LogLevel::Warning, "started a fresh store with the " + std::to_string(keys.size()) + " entries"), 1);
        EXPECT_TRUE(store->SetInt("GetLevel", 3));
    }
}

// When the first page (the header and the schema) is damaged SQLite reads nothing; the rows are
// read from the pages themselves, the newest committed ones from the log. A log the store wrote
// holds a good first page, which SQLite reads instead, and the checkpoint at opening mends the file.
TEST(SqliteSettingsStore, EntriesAroundADamagedFirstPageAreRecovered) {
    const std::map<std::string, std::string> older = {{"GetLevel", "3"}, {"PlayerData", "{\"coins\":10}"}, {"UserID", "01234567"},
                                                      {"StoreData", std::string(5000, 's')}};  // spills onto overflow pages
    const std::map<std::string, std::string> newer = {{"GetLevel", "4"}, {"PlayerData", "{\"coins\":25}"}};
    struct Case {
        const char* name;
        std::optional<Writer> newestInLog;
        bool recovered;
    };
    const Case cases[] = {
        {"a closed save", std::nullopt, true},
        {"the newest values only in a log without the first page", Writer::PlainConnection, true},
        {"the newest values only in the store's own log", Writer::Store, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = SqliteSettingsStore::Open(folder.Path());
            for (const auto& [key, value] : older) store->SetString(key, value);
        }
        auto expected = older;
        if (c.newestInLog) {
            WriteAndDie(folder.Path(), newer, *c.newestInLog);
            for (const auto& [key, value] : newer) expected[key] = value;
        }
        std::string bytes = ReadFile(PrefsFile(folder));
        for (size_t i = 0; i < 1024; ++i) bytes[i] = static_cast<char>(i * 37 + 11);
        WriteFile(PrefsFile(folder), bytes);

        LogCapture log;
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(Entries(*store), expected);
        EXPECT_EQ(log.Count(LogLevel::Warning, "started a fresh store with the " + std::to_string(expected.size()) + " entries"),
                  c.recovered ? 1 : 0);
        const auto aside = FilesAside(folder);
        ASSERT_EQ(aside.empty(), !c.recovered);
        if (c.recovered) {
            EXPECT_EQ(ReadFile(aside[0]), bytes);
        }
        EXPECT_EQ(InFileAlone(PrefsFile(folder), "GetLevel"), expected.at("GetLevel"));
    }
}

// Any failure other than damage leaves every file as it was, and says what failed.
TEST(SqliteSettingsStore, FailuresOtherThanDamageLeaveTheSaveWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> obstruct, clear;
        const char* said;
    };
    const Case cases[] = {
        {"the file is a folder",
         [](const fs::path& folder) {
             fs::rename(folder / SqliteSettingsStore::kFileName, folder / "kept");
             fs::create_directory(folder / SqliteSettingsStore::kFileName);
         },
         [](const fs::path& folder) {
             fs::remove(folder / SqliteSettingsStore::kFileName);
             fs::rename(folder / "kept", folder / SqliteSettingsStore::kFileName);
         },
         "unable to open"},
        {"its log cannot be opened",
         [](const fs::path& folder) { fs::create_directory(folder / "prefs.sqlite3-wal"); },
         [](const fs::path& folder) { fs::remove(folder / "prefs.sqlite3-wal"); }, "cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        { ASSERT_TRUE(SqliteSettingsStore::Open(folder.Path())->SetInt("GetLevel", 7)); }
        c.obstruct(folder.Path());
        const auto before = Snapshot(folder.Path());
        LogCapture log;
        EXPECT_EQ(SqliteSettingsStore::Open(folder.Path()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, c.said), 1) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_EQ(Snapshot(folder.Path()), before);
        c.clear(folder.Path());
        EXPECT_EQ(SqliteSettingsStore::Open(folder.Path())->GetInt("GetLevel"), 7);
    }
}

// A disk that is full when the game starts (a file size limit stands in for it): the save, whose
// newest entries may be only in its log, is opened or refused, but never set aside or changed.
TEST(SqliteSettingsStore, AFullDiskAtStartNeverCostsTheSave) {
    for (const bool withLog : {false, true}) {
        SCOPED_TRACE(withLog ? "entries in the log" : "a closed save");
        TempFolder folder;
        { ASSERT_TRUE(SqliteSettingsStore::Open(folder.Path())->SetString("PlayerData", "{\"coins\":1528}")); }
        if (withLog) WriteAndDie(folder.Path(), {{"GetLevel", "9"}});
        const auto before = Snapshot(folder.Path());
        InChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{0, 0};
            setrlimit(RLIMIT_FSIZE, &limit);
            auto store = SqliteSettingsStore::Open(folder.Path());
            return store && store->SetString("PlayerData", std::string(100000, 'x')) ? 1 : 0;
        });
        EXPECT_TRUE(FilesAside(folder).empty());
        EXPECT_EQ(ReadFile(PrefsFile(folder)), before.at("prefs.sqlite3"));
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetString("PlayerData"), "{\"coins\":1528}");
        if (withLog) {
            EXPECT_EQ(store->GetString("GetLevel"), "9");
        }
    }
}

// A recovery killed at any moment leaves the damaged save or the recovered one: the next start
// always ends with every entry that could be read.
TEST(SqliteSettingsStore, ARecoveryKilledAtAnyMomentLosesNothing) {
    TempFolder original;
    MakeDatabaseWithADamagedPage(PrefsFile(original));
    const auto damaged = Snapshot(original.Path());
    const auto copyInto = [&](const fs::path& folder) {
        for (const auto& [name, bytes] : damaged) WriteFile(folder / name, bytes);
    };
    std::map<std::string, std::string> expected;
    auto started = std::chrono::steady_clock::now();
    {
        TempFolder clean;
        copyInto(clean.Path());
        started = std::chrono::steady_clock::now();
        expected = Entries(*SqliteSettingsStore::Open(clean.Path()));
    }
    const auto span = std::chrono::steady_clock::now() - started;
    ASSERT_GT(expected.size(), 100u);

    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("killed after " + std::to_string(round) + "/" + std::to_string(kRounds) + " of a recovery");
        TempFolder folder;
        copyInto(folder.Path());
        const pid_t child = fork();
        if (child == 0) {
            SqliteSettingsStore::Open(folder.Path());
            _exit(0);
        }
        std::this_thread::sleep_for(span * round / kRounds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(Entries(*store), expected);
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().string().find(".recover"), std::string::npos) << entry.path();
    }
}

TEST(SqliteSettingsStore, RowsEditedToTheWrongTypeReadAsAbsent) {
    TempFolder folder;
    ASSERT_NE(SqliteSettingsStore::Open(folder.Path()), nullptr);
    // Each row holds a value its declared type cannot take. 4294967296 is 2^32, which cut to 32
    // bits would read as 0, so getting the default -1 shows it was refused, not cut. The temporary
    // connection closes at the end of this statement, before the store opens.
    RawDatabase(PrefsFile(folder))
        .Run("INSERT INTO prefs VALUES('text', 'int', 'abc'), ('big', 'int', 4294967296), ('number', 'string', 5)");

    auto store = SqliteSettingsStore::Open(folder.Path());
    // Starts after Open, so the three warnings counted belong to the three reads.
    LogCapture log;
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("big", -1), -1);
    EXPECT_EQ(store->GetString("number", "none"), "none");
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not fit its type"), 3);
}

TEST(SqliteSettingsStore, AFileHeldByAnotherProgramIsNeitherOpenedNorMoved) {
    TempFolder folder;
    ASSERT_TRUE(SqliteSettingsStore::Open(folder.Path())->SetInt("coins", 5));
    {
        RawDatabase holder(PrefsFile(folder));
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode
        // shuts them out as well. The lock lasts until `holder` is destroyed at the closing brace.
        holder.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        LogCapture log;
        EXPECT_EQ(SqliteSettingsStore::Open(folder.Path()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "is held by another program"), 1);
        EXPECT_TRUE(FilesAside(folder).empty());
    }
    EXPECT_EQ(SqliteSettingsStore::Open(folder.Path())->GetInt("coins"), 5);
}

constexpr std::uintmax_t kLogHeaderBytes = 32;
constexpr std::uintmax_t kFrameBytes = 24 + 4096;  // a page in the log with its frame header

fs::path LogFile(const TempFolder& folder) { return folder.Path() / "prefs.sqlite3-wal"; }

std::uintmax_t LogBytes(const TempFolder& folder) {
    std::error_code absent;
    const std::uintmax_t bytes = fs::file_size(LogFile(folder), absent);
    return absent ? 0 : bytes;
}

std::string Coins(int coins) { return "{\"coins\":" + std::to_string(coins) + "}"; }

// A save goes to the log and waits on no sync; a checkpoint puts the saves into the file itself
// and empties the log, and the first save after it waits on nothing either.
TEST(SqliteSettingsStore, SavesWaitOnTheDiskOnlyAtCheckpoints) {
    TempFolder folder;
    testing::SqliteFileProbe probe;
    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    const auto syncsOfSaves = [&](int from, int to) {
        const int before = probe.Syncs();
        for (int coins = from; coins <= to; ++coins) EXPECT_TRUE(store->SetString("PlayerData", Coins(coins)));
        return probe.Syncs() - before;
    };
    EXPECT_EQ(syncsOfSaves(1, 100), 0);
    EXPECT_EQ(InFileAlone(PrefsFile(folder), "PlayerData"), std::nullopt) << "the saves are in the log alone";
    EXPECT_GT(LogBytes(folder), 100 * kFrameBytes);

    const int before = probe.Syncs();
    ASSERT_TRUE(store->Checkpoint());
    EXPECT_GE(probe.Syncs() - before, 2) << "the log and the file are synced";
    EXPECT_EQ(InFileAlone(PrefsFile(folder), "PlayerData"), Coins(100));
    EXPECT_LE(LogBytes(folder), kLogHeaderBytes + kFrameBytes);
    EXPECT_EQ(syncsOfSaves(101, 110), 0) << "the first save after a checkpoint waited on the disk";
    EXPECT_EQ(store->GetString("PlayerData"), Coins(110));
}

// Closing puts the log into the file; opening does so with what a killed game left in its log.
TEST(SqliteSettingsStore, OpeningAndClosingCheckpoint) {
    TempFolder folder;
    { ASSERT_TRUE(SqliteSettingsStore::Open(folder.Path())->SetString("PlayerData", Coins(7))); }
    EXPECT_EQ(InFileAlone(PrefsFile(folder), "PlayerData"), Coins(7));
    EXPECT_FALSE(fs::exists(LogFile(folder)));

    WriteAndDie(folder.Path(), {{"PlayerData", Coins(8)}});
    EXPECT_EQ(InFileAlone(PrefsFile(folder), "PlayerData"), Coins(7)) << "a killed game left its save in the log";
    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(InFileAlone(PrefsFile(folder), "PlayerData"), Coins(8));
}

// With no checkpoint asked for (no level ends, no pause, no exit) the log still stays within
// its limit.
TEST(SqliteSettingsStore, TheLogStaysWithinItsLimitWhenNoCheckpointIsAsked) {
    TempFolder folder;
    auto store = SqliteSettingsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    std::uintmax_t longest = 0;
    for (int coins = 1; coins <= SqliteSettingsStore::kLogLimitFrames; ++coins) {  // two pages a save
        ASSERT_TRUE(store->SetString("PlayerData", Coins(coins)));
        longest = std::max(longest, LogBytes(folder));
    }
    EXPECT_GT(longest, SqliteSettingsStore::kLogLimitFrames / 2 * kFrameBytes);
    EXPECT_LE(longest, kLogHeaderBytes + (SqliteSettingsStore::kLogLimitFrames + 2) * kFrameBytes);
    EXPECT_NE(InFileAlone(PrefsFile(folder), "PlayerData"), std::nullopt) << "no checkpoint came";
}

// A checkpoint that fails says so and why, and costs no write: the store takes writes on, every
// entry reads back, closing (which fails alike) keeps the log, and the next start has them all.
TEST(SqliteSettingsStore, ACheckpointThatFailsSaysSoAndLosesNothing) {
    struct Case {
        const char* name;
        int databaseWrites;  // refused after this many; -1: none refused
        bool reader;         // another program holds a read transaction
        const char* said;
    };
    const Case cases[] = {
        {"the disk is full", 0, false, "database or disk is full"},
        {"the disk fills while the log is copied", 1, false, "database or disk is full"},
        {"another program reads the file", -1, true, "database is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        testing::SqliteFileProbe probe;
        auto store = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(store, nullptr);
        std::map<std::string, std::string> expected;
        for (int i = 0; i < 20; ++i) {
            expected[Key(i)] = ValueOf(i);
            ASSERT_TRUE(store->SetString(Key(i), ValueOf(i)));
        }
        std::optional<RawDatabase> reader;
        if (c.reader) {
            reader.emplace(PrefsFile(folder));
            reader->Run("BEGIN");
            ASSERT_EQ(reader->Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"20"});
        }
        if (c.databaseWrites >= 0) probe.RefuseDatabaseWritesAfter(c.databaseWrites);

        LogCapture log;
        EXPECT_FALSE(store->Checkpoint());
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot checkpoint " + PrefsFile(folder).string() + ": " + c.said), 1)
            << (log.Lines().empty() ? "nothing logged" : log.Lines().back().text);
        ASSERT_TRUE(store->SetString("GetLevel", "9"));
        expected["GetLevel"] = "9";
        EXPECT_EQ(Entries(*store), expected);
        store.reset();
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot checkpoint"), 2) << "closing said it too";

        reader.reset();
        probe.AllowDatabaseWrites();
        auto reopened = SqliteSettingsStore::Open(folder.Path());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(Entries(*reopened), expected);
        EXPECT_TRUE(FilesAside(folder).empty());
        EXPECT_EQ(InFileAlone(PrefsFile(folder), "GetLevel"), "9");
    }
}

}  // namespace
}  // namespace engine
