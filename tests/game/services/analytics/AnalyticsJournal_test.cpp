#include "game/services/analytics/sdk/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/persistence/Prefs.h"
#include "support/TempFolder.h"

namespace Plenko::Analytics {
namespace {

namespace fs = std::filesystem;

class AnalyticsJournalTest : public ::testing::Test {
protected:
    AnalyticsJournalTest() { engine::Prefs::UseDirectory(engine::DataDirectory::Resolve(folder.Path())); }
    ~AnalyticsJournalTest() override { engine::Prefs::UseDirectory(std::nullopt); }
    fs::path File(const char* name) const { return folder.Path() / "analytics" / name; }

    engine::testing::TempFolder folder;
};

// Some 2,000 levels of events: the journal keeps its newest lines and never more than 1 MiB.
TEST_F(AnalyticsJournalTest, KeepsOnlyItsNewestEvents) {
    AnalyticsJournal journal("events.jsonl");
    const std::string padding(6000, 'e');
    constexpr int kLines = 2000;
    for (int i = 0; i < kLines; ++i) journal.Append({{"n", i}, {"padding", padding}});
    const auto current = fs::file_size(File("events.jsonl"));
    const auto older = fs::file_size(File("events.jsonl.1"));
    EXPECT_LE(current + older, 1024u * 1024u);
    EXPECT_GT(current + older, 512u * 1024u);
    std::ifstream in(File("events.jsonl"));
    std::string last, line;
    while (std::getline(in, line)) last = line;
    EXPECT_EQ(nlohmann::json::parse(last).at("n"), kLines - 1);
}

// A stored text with a flipped byte (a user id) is journalled with U+FFFD in its place, once warned.
TEST_F(AnalyticsJournalTest, TextThatIsNotUtf8IsWrittenReplacedWithAWarning) {
    AnalyticsJournal journal("events.jsonl");
    engine::LogCapture log;
    journal.Append({{"user_id", "0123\xff" "567"}});
    journal.Append({{"user_id", "0123\xff" "567"}});
    std::ifstream in(File("events.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(nlohmann::json::parse(line).at("user_id"), "0123\xEF\xBF\xBD" "567");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not UTF-8"), 1);
}

}  // namespace
}  // namespace Plenko::Analytics
