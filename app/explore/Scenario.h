#pragma once
// A scenario: a text file of steps, one a line, played through the pointer on a headless game
// with the invariants checked in every frame. Buttons are named, never placed: by object name or
// label, so a change of layout does not break a scenario. The steps (docs/RECORDING.md):
//   tap WHAT | press WHAT          a button (tap), or one kept down (press), by name or "label"
//   cell TAB N                     the cell of catalogue entry N on the open tab (Skins, Colors)
//   drag X0 X1 SECONDS             the finger down at X0 and across to X1 (screen widths), kept down
//   hold SECONDS | lift            the finger kept down (put down mid-screen if it is up), lifted
//   wait SECONDS                   frames pass
//   until SCREEN [SECONDS]         frames pass until the screen is in view (60 s at most)
//   advert watched|closed|failed|none   how the videos from now on end
//   note coins                     the balance `expect coins +N` counts from (also each coin check)
//   expect coins N|+N | expect screen SCREEN | expect stored KEY[.FIELD] JSON
// '#' starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app::explore {

class WatchedRun;

struct ScenarioStep {
    int line = 0;
    std::string text;               // as written, for messages
    std::vector<std::string> words;  // the verb first; a quoted label is one word
};

class Scenario {
public:
    // Nothing, with `error` naming the file and line, when a step is not understood.
    static std::optional<Scenario> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<Scenario> Parse(const std::string& text, const std::string& name, std::string& error);

    // Plays every step; nothing when all were done with the invariants kept, else what failed.
    std::optional<std::string> Play(WatchedRun& run) const;
    const std::vector<ScenarioStep>& steps() const { return steps_; }

private:
    std::string name_;
    std::vector<ScenarioStep> steps_;
};

}  // namespace app::explore
