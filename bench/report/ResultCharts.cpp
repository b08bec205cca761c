/*
 * Turns the measured frames into two charts and saves them as PNG files. One pass over the frames
 * adds a point to every series of both charts, which keeps the series as long as their axes. The
 * frames come sorted by crowd from ReadRaw, so the cost line runs left to right.
 */
#include "bench/report/ResultCharts.h"

#include "tools/chart/Chart.h"

namespace report {

bool WriteCharts(const std::filesystem::path& folder, const RawResults& raw, const nlohmann::json& budgets,
                 std::string& error) {
    chart::LineChart cost{"Whole game frame, headless, heaviest level", "friends in the crowd", "ms per frame", {}, {{"median", {}}, {"95th percentile", {}}}, {}};
    chart::BarChart physics{"Physics step beside Bullet's own step", "ms per step", {}, {{"engine step", {}}, {"Bullet step", {}}}, {}};
    for (const CrowdFrame& f : raw.frames) {
        cost.x.push_back(f.crowd);
        cost.series[0].values.push_back(f.medianMs);
        cost.series[1].values.push_back(f.p95Ms);
        physics.categories.push_back(std::to_string(f.crowd) + " friends");
        physics.series[0].values.push_back(f.physicsStepMs);
        physics.series[1].values.push_back(f.bulletStepMs);
    }
    // Each limit must be a number, as get throws on anything else.
    for (const auto& [crowd, limit] : budgets["frame_median_ms"].items())
        cost.guides.push_back({"budget at " + crowd + " friends", limit.get<double>()});
    const chart::Picture picture{900, 520};
    // The second chart is not attempted once the first fails.
    return chart::SavePng(folder / "frame_cost.png", cost, picture, error) &&
           chart::SavePng(folder / "physics_step.png", physics, picture, error);
}

}  // namespace report
