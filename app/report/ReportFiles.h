#pragma once
// Puts a balance report on disk: the Markdown and, beside it, its chart.
#include <filesystem>
#include <span>
#include <string>

#include "app/report/ReportMarkdown.h"

namespace app {

// FILE.png for FILE.md.
std::filesystem::path ChartPathFor(const std::filesystem::path& report);

// Summarises the outcomes, writes `report` and its chart (setup.chartFile is set here); false with
// `error` naming the file that could not be written.
bool WriteReportFiles(const std::filesystem::path& report, ReportSetup setup, std::span<const LevelOutcome> outcomes,
                      std::string& error);

}  // namespace app
