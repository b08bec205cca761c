/*
 * Summarises the outcomes once and uses the same summaries and limits for the chart, the findings
 * and the text, so they agree. The chart is saved first; if that fails, the Markdown is not
 * written.
 */
#include "app/report/ReportFiles.h"

#include <fstream>

#include "app/report/BalanceFlags.h"
#include "app/report/ReportChart.h"

namespace app {
namespace {

bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so the check after it also catches a disk that fills
    // up at the end.
    out.close();
    if (out) return true;
    error = "the report '" + file.string() + "' cannot be written";
    return false;
}

}  // namespace

std::filesystem::path ChartPathFor(const std::filesystem::path& report) {
    return std::filesystem::path(report).replace_extension(".png");
}

bool WriteReportFiles(const std::filesystem::path& report, ReportSetup setup, std::span<const LevelOutcome> outcomes,
                      std::string& error) {
    const auto levels = SummarizeByLevel(outcomes);
    const BalanceLimits limits;
    const auto chart = ChartPathFor(report);
    setup.chartFile = chart.filename().string();
    return SaveReportChart(chart, levels, limits, error) &&
           WriteText(report, ReportMarkdown(setup, levels, FindOutliers(levels, limits)), error);
}

}  // namespace app
