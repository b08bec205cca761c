/*
 * Turns scenario text into checked steps and plays them in order. Load reads a whole file and
 * hands it to Parse, which splits the lines into words, skips the blank and comment lines and has
 * CheckStep vet the rest, so Play meets steps whose form was already accepted. Reading stops at
 * the first bad line and playing at the first failed step; both are reported with the scenario's
 * name and line number.
 */
#include "app/explore/Scenario.h"

#include <fstream>
#include <sstream>

#include "app/explore/ScenarioPlayer.h"

namespace app::explore {
namespace {

// Words split at spaces; "a quoted label" is one word.
std::optional<std::vector<std::string>> Words(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // A '#' opens a comment at the start of a word: `tap a #b` ends after a, while `tap a#b`
        // keeps a#b, and so does a '#' inside quotes.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        // A quote further inside a word is plain text, so {"a":1} stays whole for the JSON check.
        const auto end = line.find_first_of(" \t", i);
        words.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? line.size() : end;
    }
    return words;
}

}  // namespace

std::optional<Scenario> Scenario::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<Scenario> Scenario::Parse(const std::string& text, const std::string& name, std::string& error) {
    Scenario scenario;
    scenario.name_ = name;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string why;
        auto words = Words(line, why);
        // CheckStep reads the first word, so a line without words must be skipped before it.
        if (words && words->empty()) continue;
        ScenarioStep step{number, line, words ? *words : std::vector<std::string>{}};
        if (words) why = CheckStep(step);
        if (!why.empty()) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        scenario.steps_.push_back(std::move(step));
    }
    if (scenario.steps_.empty()) {
        error = name + ": no steps";
        return std::nullopt;
    }
    return scenario;
}

std::optional<std::string> Scenario::Play(WatchedRun& run) const {
    // One player serves all steps, so a finger kept down and the noted balance carry over.
    ScenarioPlayer player(run);
    for (const ScenarioStep& step : steps_) {
        const std::string failed = player.Do(step);
        if (!failed.empty()) return name_ + ":" + std::to_string(step.line) + ": '" + step.text + "': " + failed;
    }
    return std::nullopt;
}

}  // namespace app::explore
