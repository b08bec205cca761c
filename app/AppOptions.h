#pragma once
// What the command line asked for.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Skill.h"

namespace app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool hasWindowCheck = false;     // --has-window: exit 0 when a window can be opened
    int frames = -1;                 // headless: frames to run (-1: until the game stops)
    float frameTime = 1.0f / 60.0f;  // headless: fixed frame time
    std::uint64_t seed = 1;
    bool seedGiven = false;          // --seed on the command line
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::string scene = "Scenes/Game";
    std::string trace;               // file for the event trace, "-" for standard output
    std::string record;              // headless: write the run's input here
    std::string replay;              // headless: play a recorded run's input (its settings win)
    std::string date;                // headless: the UTC date the game sees, YYYY-MM-DD (default today)
    std::string screenshot;          // headless: PNG to write
    float screenshotAt = 0.0f;       // seconds of game time at which to take it
    bool autoplay = false;           // headless: the bot plays through the pointer
    bool explore = false;            // headless: a restless player tries every screen, invariants checked
    std::string script;              // headless: play a scenario file, invariants checked
    int levels = 1;                  // autoplay: stop once the level after the N-th end screen is open
    int startLevel = 0;              // headless: play from this level on a fresh save (0: as saved)
    std::string report;              // write a balance report (Markdown, chart beside it)
    std::vector<autoplay::Skill> skills;  // autoplay: one; report: each in turn (none: the expert)
    std::vector<int> reportSeeds{3};      // report: seeds per level, counting up from --seed; one for
                                          // every skill, or one for all
    int jobs = 1;                         // report: plays run side by side, each in a process
    int width = 540;
    int height = 960;
    bool sizeGiven = false;          // --size on the command line (it wins over the window's kept size)
    int safeTop = 0;                 // insets in pixels of the size: notch, home indicator
    int safeBottom = 0;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
