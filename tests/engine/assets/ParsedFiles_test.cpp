/*
 * Checks when ParsedFiles may hand out a document it already holds: an unchanged file, a rewritten
 * one, a broken one and a deleted one are read in turn through one path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/assets/ParsedFiles.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A kept document must never stand in for a file that changed or went away.
TEST(ParsedFiles, KeepsADocumentOnlyWhileItsFileIsUnchanged) {
    engine::testing::TempFolder folder;
    const auto file = folder.Path() / "thing.json";
    std::string error;
    WriteText(file, R"({"v": 1})");
    auto first = ParsedFiles::Read(file, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(ParsedFiles::Read(file, error), first) << "the same file is not parsed again";

    // Same size, written later: read again.
    const auto written = std::filesystem::last_write_time(file);
    WriteText(file, R"({"v": 2})");
    // Moves the time on by hand, because two quick writes of the same size could otherwise carry
    // the same time stamp.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    auto second = ParsedFiles::Read(file, error);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["v"], 2);

    // Six bytes instead of eight, so here the size changes as well.
    WriteText(file, R"({"v": )");
    EXPECT_FALSE(ParsedFiles::Read(file, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    std::filesystem::remove(file);
    // Emptied so that the text compared below can only come from this read.
    error.clear();
    EXPECT_FALSE(ParsedFiles::Read(file, error));
    EXPECT_EQ(error, "the file is missing or cannot be read");
    EXPECT_EQ((*first)["v"], 1) << "a document handed out stays whole";
}

}  // namespace
}  // namespace engine
