/*
 * Turns the level summaries into a line chart and a bar chart, draws each at the same panel size
 * and joins them into one image for saving. The series are built by walking the same summaries in
 * the same order, so an index means the same level in all of them.
 */
#include "app/report/ReportChart.h"

#include <functional>

namespace app {
namespace {

// The size of one chart; two stacked make a picture of 900 by 960.
const chart::Picture kPanel{900, 480};

std::vector<double> PerLevel(std::span<const LevelSummary> levels, const std::function<double(const LevelSummary&)>& f) {
    std::vector<double> values;
    for (const LevelSummary& l : levels) values.push_back(f(l));
    return values;
}

// The result takes its width from the top image, so both should be equally wide, as they are when
// drawn at kPanel. With a top 480 high, row 0 of the bottom lands on row 480.
chart::Image Stacked(const chart::Image& top, const chart::Image& bottom) {
    chart::Image out(top.width(), top.height() + bottom.height(), {255, 255, 255});
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) out.Blend(x, y, top.At(x, y), 1.0f);
    for (int y = 0; y < bottom.height(); ++y)
        for (int x = 0; x < bottom.width(); ++x) out.Blend(x, top.height() + y, bottom.At(x, y), 1.0f);
    return out;
}

}  // namespace

// The seconds drawn are means over all plays, while FindOutliers checks won plays only. A level's
// line can therefore cross a limit without a finding, or the other way round.
chart::LineChart FriendsAndTimeChart(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    return {"Friends and time per level (means over the seeds)",
            "level",
            "friends / seconds",
            PerLevel(levels, [](const LevelSummary& l) { return l.level; }),
            {{"friends collected", PerLevel(levels, [](const LevelSummary& l) { return l.friendsCollected.mean; })},
             {"friends lost", PerLevel(levels, [](const LevelSummary& l) { return l.friendsLost.mean; })},
             {"seconds", PerLevel(levels, [](const LevelSummary& l) { return l.seconds.mean; })}},
            {{"shortest level", limits.minSeconds}, {"longest level", limits.maxSeconds}}};
}

chart::BarChart WinsChart(std::span<const LevelSummary> levels, const BalanceLimits& limits) {
    std::vector<std::string> names;
    for (const LevelSummary& l : levels) names.push_back(std::to_string(l.level));
    // Win rates and their limit run from 0 to 1 and are both scaled to percent, so 0.5 is drawn at
    // 50.
    return {"Plays won per level",
            "%",
            names,
            {{"won", PerLevel(levels, [](const LevelSummary& l) { return 100.0 * l.WinRate(); })}},
            {{"lowest win rate", 100.0 * limits.minWinRate}}};
}

bool SaveReportChart(const std::filesystem::path& file, std::span<const LevelSummary> levels,
                     const BalanceLimits& limits, std::string& error) {
    // The second chart is not tried when the first fails, so the error stays that of the first
    // failure.
    chart::Image top, bottom;
    if (!chart::Draw(FriendsAndTimeChart(levels, limits), kPanel, top, error) ||
        !chart::Draw(WinsChart(levels, limits), kPanel, bottom, error))
        return false;
    return chart::WritePng(file, Stacked(top, bottom), error);
}

}  // namespace app
