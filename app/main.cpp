// The game's entry point: a window by default, or a headless run (--headless).
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/InstalledAssets.h"
#include "app/desktop/Window.h"
#include "app/report/ReportCommand.h"
#include "engine/assets/Resources.h"

// Parses the command line, sets the assets folder and hands over to one kind of run. The order of
// the checks decides between options given together: help ends before assets are looked up, a
// window check comes before a report, and a report before a headless run. Options that cannot be
// parsed return 2 with the usage on stderr.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "duvevidi: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (!options->assetsDir) options->assetsDir = app::InstalledAssets();
    if (options->assetsDir) engine::Resources::SetRoot(*options->assetsDir);
    if (options->hasWindowCheck) return app::CanOpenWindow() ? 0 : 1;
    if (!options->report.empty()) return app::RunReport(*options);
    if (!options->headless) return app::RunWindow(*options);
    return app::RunHeadless(*options);
}
