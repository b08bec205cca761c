/*
 * Plays the levels of a plan with its skills and seeds, one separate play per combination, and
 * writes the outcomes as a report. MakeBalanceReport settles the date, PlayPlan turns the plan
 * into jobs for RunPlays, and PlayOnce sets up a single play on a scratch folder. The outcomes
 * then go to the report writer along with a command that repeats the run. One failed play fails
 * the whole report before the writer is called, and the error names that play.
 */
#include "app/report/BalanceReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/report/PlayPool.h"
#include "app/report/ReportFiles.h"
#include "app/report/ScratchFolder.h"
#include "engine/platform/Clock.h"

namespace app {
namespace {

std::string PlayName(int level, autoplay::Skill skill, std::uint64_t seed) {
    return "level " + std::to_string(level) + ", " + std::string(autoplay::SkillName(skill)) + ", seed " +
           std::to_string(seed);
}

// One level on a save of its own, so no play sees what an earlier one unlocked or bought.
std::optional<LevelOutcome> PlayOnce(const AppOptions& base, int level, autoplay::Skill skill, std::uint64_t seed,
                                     const LevelPlayer& play, std::string& error) {
    auto folder = ScratchFolder::Make(error);
    if (!folder) return std::nullopt;
    // The changes go to a copy, because the jobs all share the same base options.
    AppOptions options = base;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    options.startLevel = level;
    options.seed = seed;
    options.seedGiven = true;
    options.skills = {skill};
    options.dataDir = folder->Path();
    // Cleared so that the options of a single play do not ask for a report themselves.
    options.report.clear();
    options.trace.clear();  // one trace file cannot hold every play
    auto outcomes = play(options, error);
    if (!outcomes) return std::nullopt;
    // One level was asked for, so another count means the run went wrong; the check also makes
    // front() valid below.
    if (outcomes->size() != 1) {
        error = "the bot reported " + std::to_string(outcomes->size()) + " levels instead of one";
        return std::nullopt;
    }
    if (outcomes->front().level != level) {
        error = "the bot played level " + std::to_string(outcomes->front().level) + " instead";
        return std::nullopt;
    }
    // The outcome is stamped with the skill that was asked for, whatever the player filled in.
    outcomes->front().skill = skill;
    return outcomes->front();
}

std::optional<std::vector<LevelOutcome>> PlayPlan(const AppOptions& options, const ReportPlan& plan,
                                                  const LevelPlayer& play, std::string& error) {
    struct Play {
        int level;
        autoplay::Skill skill;
        std::uint64_t seed;
    };
    // Both lists grow together, so an index from RunPlays names the same play in either.
    std::vector<Play> order;
    std::vector<PlayJob> jobs;
    // Goes level by level, then by skill, then by seed: 20 levels with two skills of 5 and 3 seeds
    // make 160 jobs.
    for (int level = plan.firstLevel; level <= plan.lastLevel; ++level)
        for (const SkillSeeds& skill : plan.skills)
            for (std::uint64_t seed : skill.seeds) {
                order.push_back({level, skill.skill, seed});
                // The loop's values are copied, since they change before the job runs; options and
                // play are held by reference and outlive the list of jobs.
                jobs.push_back([&options, &play, level, skill = skill.skill, seed](std::string& why) {
                    return PlayOnce(options, level, skill, seed, play, why);
                });
            }
    std::vector<LevelOutcome> outcomes;
    const auto done = [&](std::size_t i, const LevelOutcome& outcome) {
        std::printf("%s, seed %llu, %s\n", std::string(autoplay::SkillName(order[i].skill)).c_str(),
                    static_cast<unsigned long long>(order[i].seed), SummaryLine(outcome).c_str());
        // Flushed so that progress shows at once even when the output goes to a file or pipe.
        std::fflush(stdout);
        outcomes.push_back(outcome);
    };
    std::size_t failed = 0;
    std::string why;
    if (!RunPlays(jobs, options.jobs, done, failed, why)) {
        error = PlayName(order[failed].level, order[failed].skill, order[failed].seed) + ": " + why;
        return std::nullopt;
    }
    return outcomes;
}

// The options that matter for the figures, so the same command makes the same report.
std::string RepeatCommand(const AppOptions& options, const ReportPlan& plan) {
    std::string command = "duvevidi --report " + options.report;
    std::string skills, seeds;
    for (const SkillSeeds& s : plan.skills) {
        skills += (skills.empty() ? "" : ",") + std::string(autoplay::SkillName(s.skill));
        // The seeds are written as a count per skill, with one common start below: 7, 8, 9 becomes
        // `--seed 7 --seeds 3`. This suits plans whose skills count up from the same seed, as
        // DefaultReportPlan makes them.
        seeds += (seeds.empty() ? "" : ",") + std::to_string(s.seeds.size());
    }
    if (!plan.skills.empty() && !plan.skills.front().seeds.empty())
        command += " --seed " + std::to_string(plan.skills.front().seeds.front());
    command += " --skill " + skills + " --seeds " + seeds + " --date " + options.date;
    if (options.frameTime != AppOptions{}.frameTime) {
        char text[32];
        // to_chars writes the shortest text that reads back as the same number, so the repeated
        // run gets the exact frame time.
        auto end = std::to_chars(text, text + sizeof text, options.frameTime).ptr;
        command += " --frame-time " + std::string(text, end);
    }
    if (options.assetsDir) command += " --assets " + options.assetsDir->string();
    return command;
}

}  // namespace

ReportPlan DefaultReportPlan(const AppOptions& options) {
    ReportPlan plan;
    const auto skills = options.skills.empty() ? std::vector<autoplay::Skill>{autoplay::Skill::Expert} : options.skills;
    for (std::size_t k = 0; k < skills.size(); ++k) {
        const std::vector<int>& counts = options.reportSeeds;
        // When there are fewer counts than skills, the last count serves the rest: 10,5 for three
        // skills gives 10, 5 and 5. Without counts a skill gets one seed.
        const int count = counts.empty() ? 1 : counts[std::min(k, counts.size() - 1)];
        SkillSeeds skill{skills[k], {}};
        // The skills start from the same seed, so their plays can be compared seed by seed.
        for (int i = 0; i < count; ++i) skill.seeds.push_back(options.seed + static_cast<std::uint64_t>(i));
        plan.skills.push_back(std::move(skill));
    }
    return plan;
}

bool MakeBalanceReport(const AppOptions& given, const ReportPlan& plan, const LevelPlayer& play, std::string& error) {
    AppOptions options = given;
    // Settled once before the first play, so a run that passes midnight keeps one date, and the
    // repeat command names it.
    if (options.date.empty()) options.date = engine::Clock::TodayUtc().ToString();
    auto outcomes = PlayPlan(options, plan, play, error);
    if (!outcomes) return false;
    const ReportSetup setup{plan.skills, options.frameTime, options.date, RepeatCommand(options, plan), {}};
    return WriteReportFiles(options.report, setup, *outcomes, error);
}

}  // namespace app
