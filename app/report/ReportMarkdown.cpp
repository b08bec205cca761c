/*
 * Builds the whole report as one Markdown string, without touching the disk. ReportMarkdown writes
 * the sections in reading order into a single stream: how the report was made, the chart link, the
 * table and the findings. The small text helpers above it turn seeds, skills, frame times and
 * spreads into the wording those sections use. Each section ends its own last paragraph with a
 * blank line where another follows, since Markdown needs that to keep them apart.
 */
#include "app/report/ReportMarkdown.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace app {
namespace {

// The number of decimals is passed through the `*` in the format, so 12.345 with 1 decimal gives
// 12.3.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "12.3 (10–15)": the mean, then the range when the plays differ.
std::string MeanAndRange(const Spread& s, int meanDecimals, int rangeDecimals) {
    std::string text = Fixed(s.mean, meanDecimals);
    // The range has its own precision because counts read best as whole numbers while their mean
    // needs a decimal.
    if (s.min != s.max) text += " (" + Fixed(s.min, rangeDecimals) + "–" + Fixed(s.max, rangeDecimals) + ")";
    return text;
}

// 1/60 has no short decimal form, so it gets its own text; the comparison is exact and matches
// ReportSetup's default. Other values use the shortest digits that read back as the same float, as
// in "0.02 s".
std::string FrameTimeText(float frameTime) {
    if (frameTime == 1.0f / 60.0f) return "1/60 s";
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, frameTime).ptr;
    return std::string(text, end) + " s";
}

std::string SeedList(const std::vector<std::uint64_t>& seeds) {
    // Seeds 1 to 5 pass, as 5 - 1 + 1 equals the count of 5, and give "seeds 1–5"; three seeds or
    // fewer are listed one by one. Only the ends and the count are looked at, so the seeds must
    // rise without repeats. Testing the size first keeps front() and back() off an empty list.
    if (seeds.size() > 3 && seeds.back() - seeds.front() + 1 == seeds.size())
        return "seeds " + std::to_string(seeds.front()) + "–" + std::to_string(seeds.back());
    std::string text;
    for (std::uint64_t seed : seeds) text += (text.empty() ? "" : ", ") + std::to_string(seed);
    return (seeds.size() == 1 ? "seed " : "seeds ") + text;
}

std::string SkillList(const std::vector<SkillSeeds>& skills) {
    std::string text;
    for (const SkillSeeds& s : skills)
        text += (text.empty() ? "" : "; ") + std::string(autoplay::SkillName(s.skill)) + " on " + SeedList(s.seeds);
    return text;
}

void WriteHowMade(std::ostream& out, const ReportSetup& setup, std::span<const LevelSummary> levels) {
    out << "The autoplay bot played every level once per skill and seed, each play on a fresh save: ";
    if (!levels.empty()) {
        // Summaries may be sorted by skill before level, so the first and last rows need not hold
        // the lowest and highest level; all are scanned.
        int first = levels.front().level, last = first;
        for (const LevelSummary& l : levels) {
            first = std::min(first, l.level);
            last = std::max(last, l.level);
        }
        out << "levels " << first << "–" << last << ", ";
    }
    out << SkillList(setup.skills) << ", a frame time of " << FrameTimeText(setup.frameTime) << ", game date "
        << setup.date << ".\n\n"
        << "Made with:\n\n```sh\n" << setup.command << "\n```\n\n"
        << "The expert sees the whole level and acts at once; the casual player and the novice play with a "
           "person's limits (reaction time, timing off the obstacles' rhythm, imprecise drags, lapses of "
           "attention, a finite tapping rate, only what the camera shows), as docs/balance/skills.md sets them out. Each figure is the mean over the "
           "plays, with the range in brackets where they differ. Friends lost were collected but not saved to "
           "the end; the multiplier counts won plays only; time runs from the first tap to the end screen, and "
           "won plays' time is given apart. A level's cost is the share of the collected friends lost, a lost "
           "play counting as all; it should rise from level to level.\n\n";
}

void WriteTable(std::ostream& out, std::span<const LevelSummary> levels) {
    // The header, the alignment row and each row below must keep the same ten columns, or the
    // table breaks.
    out << "| Level | Skill | Won | Cost | Friends collected | Friends lost | Coins | Multiplier | Time (s) | Won play (s) |\n"
        << "|---:|:---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelSummary& l : levels) {
        // Three wins in four plays read "3/4 (75 %)".
        out << "| " << l.level << " | " << autoplay::SkillName(l.skill) << " | " << l.wins << "/" << l.plays << " ("
            << Fixed(100.0 * l.WinRate(), 0) << " %) | " << Fixed(100.0 * l.lostShare.mean, 0) << " % | "
            << MeanAndRange(l.friendsCollected, 1, 0) << " of " << Fixed(l.friendsPlaced.mean, 0) << " | "
            << MeanAndRange(l.friendsLost, 1, 0) << " | " << MeanAndRange(l.coins, 0, 0) << " | "
            << (l.multiplier ? "x " + MeanAndRange(*l.multiplier, 2, 1) : "—") << " | "
            << MeanAndRange(l.seconds, 1, 1) << " | " << (l.wonSeconds ? MeanAndRange(*l.wonSeconds, 1, 1) : "—")
            << " |\n";
    }
    // The blank line ends the table before the next heading.
    out << "\n";
}

void WriteFindings(std::ostream& out, std::span<const std::string> findings) {
    out << "## Findings\n\n";
    // An empty list still gets a sentence, so the section is never left blank.
    if (findings.empty()) out << "Nothing stands out.\n";
    for (const std::string& line : findings) out << "- " << line << "\n";
}

}  // namespace

std::string ReportMarkdown(const ReportSetup& setup, std::span<const LevelSummary> levels,
                           std::span<const std::string> findings) {
    std::ostringstream out;
    out << "# Balance report\n\n";
    WriteHowMade(out, setup, levels);
    // The link holds just the chart's file name, so it works as long as the picture lies in the
    // report's folder.
    out << "![Cost, time and wins per level and skill](" << setup.chartFile << ")\n\n";
    WriteTable(out, levels);
    WriteFindings(out, findings);
    return out.str();
}

}  // namespace app
