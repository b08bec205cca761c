/*
 * Plays every level of a plan with every seed through the given player, collects the outcomes and
 * hands them to the file writer. Plays run one after another, by level and then by seed, each with
 * its own copy of the options and its own data folder. The first play that fails ends the whole
 * report, so no files are written from partial figures.
 */
#include "app/report/BalanceReport.h"

#include <charconv>
#include <cstdio>

#include "app/report/ReportFiles.h"
#include "app/report/ScratchFolder.h"
#include "engine/platform/Clock.h"

namespace app {
namespace {

std::string PlayName(int level, std::uint64_t seed) {
    return "level " + std::to_string(level) + ", seed " + std::to_string(seed);
}

// One level on a save of its own, so no play sees what an earlier one unlocked or bought.
std::optional<LevelOutcome> PlayOnce(const AppOptions& base, int level, std::uint64_t seed, const LevelPlayer& play,
                                     std::string& error) {
    // Held in this scope until the outcome is returned, so the folder object outlives the play
    // that uses its path.
    auto folder = ScratchFolder::Make(error);
    if (!folder) return std::nullopt;
    // Changes go to a copy: the base options still carry the report path and date needed for the
    // later plays and the report.
    AppOptions options = base;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    options.startLevel = level;
    options.seed = seed;
    options.seedGiven = true;
    options.dataDir = folder->Path();
    options.report.clear();
    options.trace.clear();  // one trace file cannot hold every play
    auto outcomes = play(options, error);
    if (!outcomes) return std::nullopt;
    // The figures are grouped by level afterwards, so a missing, extra or wrong level would
    // distort them unnoticed; both checks turn that into an error.
    if (outcomes->size() != 1) {
        error = "the bot reported " + std::to_string(outcomes->size()) + " levels instead of one";
        return std::nullopt;
    }
    if (outcomes->front().level != level) {
        error = "the bot played level " + std::to_string(outcomes->front().level) + " instead";
        return std::nullopt;
    }
    return outcomes->front();
}

std::optional<std::vector<LevelOutcome>> PlayPlan(const AppOptions& options, const ReportPlan& plan,
                                                  const LevelPlayer& play, std::string& error) {
    std::vector<LevelOutcome> outcomes;
    for (int level = plan.firstLevel; level <= plan.lastLevel; ++level) {
        for (std::uint64_t seed : plan.seeds) {
            // Takes the bare reason, so the caller's error can name the play too, as in "level 3,
            // seed 7: ...".
            std::string why;
            auto outcome = PlayOnce(options, level, seed, play, why);
            if (!outcome) {
                error = PlayName(level, seed) + ": " + why;
                return std::nullopt;
            }
            std::printf("seed %llu, %s\n", static_cast<unsigned long long>(seed), SummaryLine(*outcome).c_str());
            outcomes.push_back(*outcome);
        }
    }
    return outcomes;
}

// The options that matter for the figures, so the same command makes the same report.
std::string RepeatCommand(const AppOptions& options, const ReportPlan& plan) {
    std::string command = "duvevidi --report " + options.report;
    // Only the first seed and the count are written, which describes the plan fully when its seeds
    // count up by one, as DefaultReportPlan makes them.
    if (!plan.seeds.empty()) command += " --seed " + std::to_string(plan.seeds.front());
    command += " --seeds " + std::to_string(plan.seeds.size()) + " --date " + options.date;
    // The frame time is named only when it differs from the default.
    if (options.frameTime != AppOptions{}.frameTime) {
        char text[32];
        // to_chars gives the shortest text that reads back as the same float. It adds no
        // terminating zero, so the string is built from the two ends.
        auto end = std::to_chars(text, text + sizeof text, options.frameTime).ptr;
        command += " --frame-time " + std::string(text, end);
    }
    if (options.assetsDir) command += " --assets " + options.assetsDir->string();
    return command;
}

}  // namespace

ReportPlan DefaultReportPlan(const AppOptions& options) {
    ReportPlan plan;
    // Seed 7 with three report seeds gives 7, 8 and 9.
    for (int i = 0; i < options.reportSeeds; ++i) plan.seeds.push_back(options.seed + static_cast<std::uint64_t>(i));
    return plan;
}

bool MakeBalanceReport(const AppOptions& given, const ReportPlan& plan, const LevelPlayer& play, std::string& error) {
    AppOptions options = given;
    // Fixes the date once, before the first play, so a run that passes midnight UTC still uses one
    // date for all plays, the report and the repeat command.
    if (options.date.empty()) options.date = engine::Clock::TodayUtc().ToString();
    auto outcomes = PlayPlan(options, plan, play, error);
    if (!outcomes) return false;
    // The last field, the chart's file name, stays empty until WriteReportFiles fills it in.
    const ReportSetup setup{plan.seeds, options.frameTime, options.date, RepeatCommand(options, plan), {}};
    return WriteReportFiles(options.report, setup, *outcomes, error);
}

}  // namespace app
