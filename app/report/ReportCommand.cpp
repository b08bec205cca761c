/*
 * Makes the default report with the autoplay bot and turns the result into an exit code, with
 * errors on stderr and the finished paths on stdout.
 */
#include "app/report/ReportCommand.h"

#include <cstdio>

#include "app/autoplay/Autoplay.h"
#include "app/report/BalanceReport.h"
#include "app/report/ReportFiles.h"

namespace app {

int RunReport(const AppOptions& options) {
    std::string error;
    if (!MakeBalanceReport(options, DefaultReportPlan(options), PlayWithBot, error)) {
        std::fprintf(stderr, "duvevidi: balance report: %s\n", error.c_str());
        return 1;
    }
    std::printf("balance report: %s, chart %s\n", options.report.c_str(), ChartPathFor(options.report).c_str());
    return 0;
}

}  // namespace app
