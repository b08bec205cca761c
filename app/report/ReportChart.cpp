/*
 * Draws the report's picture from the level summaries. Each chart takes its x axis from Levels and
 * gets its lines from SkillSeries, which lines every skill up with that shared axis.
 * SaveReportChart draws the two charts as panels of equal size, stacks them and writes a single
 * PNG.
 */
#include "app/report/ReportChart.h"

#include <functional>
#include <limits>
#include <set>

namespace app {
namespace {

// The size of one panel; the finished picture is 900 by 960.
const chart::Picture kPanel{900, 480};

using Figure = std::function<double(const LevelSummary&)>;

// Several skills play the same level, so the set keeps each number once and in rising order: three
// skills over levels 1 to 20 still give 20 points.
std::vector<double> Levels(std::span<const LevelSummary> levels) {
    std::set<int> numbers;
    for (const LevelSummary& l : levels) numbers.insert(l.level);
    return {numbers.begin(), numbers.end()};
}

std::vector<autoplay::Skill> Skills(std::span<const LevelSummary> levels) {
    std::set<autoplay::Skill> skills;
    for (const LevelSummary& l : levels) skills.insert(l.skill);
    return {skills.begin(), skills.end()};
}

// One value per level of `x` for one skill; a level it did not play is left out of the line.
chart::Series SkillSeries(std::span<const LevelSummary> levels, autoplay::Skill skill, const std::vector<double>& x,
                          const std::string& what, const Figure& figure) {
    // Every value starts as NaN, the mark for a missing point, and is overwritten where the skill
    // has a summary for that level.
    chart::Series series{std::string(autoplay::SkillName(skill)) + " " + what,
                         std::vector<double>(x.size(), std::numeric_limits<double>::quiet_NaN())};
    for (const LevelSummary& l : levels) {
        if (l.skill != skill) continue;
        // Comparing a double with an int is exact here, because the x values were made from the
        // same whole numbers.
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] == l.level) series.values[i] = figure(l);
    }
    return series;
}

// The width is taken from the top image, so both images are expected to be equally wide, as two
// kPanel drawings are.
chart::Image Stacked(const chart::Image& top, const chart::Image& bottom) {
    chart::Image out(top.width(), top.height() + bottom.height(), {255, 255, 255});
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) out.Blend(x, y, top.At(x, y), 1.0f);
    for (int y = 0; y < bottom.height(); ++y)
        for (int x = 0; x < bottom.width(); ++x) out.Blend(x, top.height() + y, bottom.At(x, y), 1.0f);
    return out;
}

}  // namespace

chart::LineChart CostAndTimeChart(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    // The two limits are passed as named levels beside the series, which start empty and are
    // filled per skill below.
    chart::LineChart c{"Crowd lost and won play time per level (means over the seeds)", "level", "% / seconds",
                       Levels(levels), {}, {{"shortest won play", limits.minSeconds}, {"longest won play", limits.maxSeconds}}};
    // A skill that played a level but never won it has no won play time, so its line has a gap
    // there instead of a misleading 0.
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    for (autoplay::Skill skill : Skills(levels)) {
        // Shares are turned into percentages, so a mean lost share of 0.25 is drawn as 25.
        c.series.push_back(SkillSeries(levels, skill, c.x, "crowd lost %", [](const LevelSummary& l) { return 100.0 * l.lostShare.mean; }));
        c.series.push_back(SkillSeries(levels, skill, c.x, "won play s",
                                       [nan](const LevelSummary& l) { return l.wonSeconds ? l.wonSeconds->mean : nan; }));
    }
    return c;
}

chart::LineChart WinsChart(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    chart::LineChart c{"Plays won per level", "level", "%", Levels(levels), {}, {}};
    for (autoplay::Skill skill : Skills(levels))
        c.series.push_back(SkillSeries(levels, skill, c.x, "won", [](const LevelSummary& l) { return 100.0 * l.WinRate(); }));
    // The aim depends on the level alone, so it is one line for the whole chart, with a value for
    // every x.
    chart::Series aim{"casual aim", {}};
    for (double level : c.x) aim.values.push_back(100.0 * TargetWinRate(static_cast<int>(level), limits));
    c.series.push_back(std::move(aim));
    return c;
}

bool SaveReportChart(const std::filesystem::path& file, std::span<const LevelSummary> levels,
                     const BalanceLimits& limits, std::string& error) {
    chart::Image top, bottom;
    // The second chart is not drawn when the first fails, so `error` keeps the first failure's
    // text.
    if (!chart::Draw(CostAndTimeChart(levels, limits), kPanel, top, error) ||
        !chart::Draw(WinsChart(levels, limits), kPanel, bottom, error))
        return false;
    return chart::WritePng(file, Stacked(top, bottom), error);
}

}  // namespace app
