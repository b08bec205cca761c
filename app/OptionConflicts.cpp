/*
 * Looks for the first clash in a set of option names and returns its message, or an empty string
 * when there is none. Two modes at once are checked first, then options that need a headless run,
 * then the table of pairs, and last the options that need a partner. That order decides which
 * message appears when several would fit. Only the names count here, not the values given with
 * them.
 */
#include "app/OptionConflicts.h"

#include <array>
#include <string_view>

namespace app {
namespace {

struct Rule {
    std::string_view option;
    std::string_view conflicts;  // options separated by spaces
    std::string_view why;
    bool headless = false;       // holds only for a headless run
};

// Each of these plays the game its own way; one run does one of them.
constexpr std::array<std::string_view, 5> kModes = {"--report", "--explore", "--script", "--autoplay", "--replay"};

// Options that only a headless run (or the report, which is one) reads.
constexpr std::string_view kHeadlessOnly =
    "--frame-time --record --replay --date --screenshot --explore --script --trace";

constexpr Rule kRules[] = {
    {"--replay", "--seed --frame-time --size --date --level --frames", "the recording brings its own"},
    {"--autoplay", "--frames", "the headless bot plays until --levels end screens", true},
    {"--script", "--frames --screenshot", "the script says how long the run lasts"},
    {"--explore", "--screenshot --levels", "the explorer stops after --frames or at a breach"},
    {"--report", "--record --trace --screenshot --frames --level --levels",
     "the report plays every level many times, each run of its own"},
};

bool Has(const std::set<std::string>& given, std::string_view option) { return given.count(std::string(option)) > 0; }

// The last word has no space after it: find gives npos, substr then takes the rest and the loop
// ends. Words must be parted by exactly one space, as two in a row would pass an empty word to
// `f`.
template <class F> void EachWord(std::string_view words, F&& f) {
    while (!words.empty()) {
        const auto space = words.find(' ');
        f(words.substr(0, space));
        words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
}

std::string Together(std::string_view a, std::string_view b, std::string_view why) {
    return std::string(a) + " and " + std::string(b) + " cannot act together: " + std::string(why);
}

}  // namespace

std::string RefusedCombination(const std::set<std::string>& given) {
    std::string_view mode;
    // The order of kModes sets the order in the message: --autoplay with --script is reported as
    // "--script and --autoplay".
    for (std::string_view m : kModes) {
        if (!Has(given, m)) continue;
        if (!mode.empty()) return Together(mode, m, "each plays the game its own way");
        mode = m;
    }
    // A report counts as headless here, so --report with --record passes this step and is refused
    // by the table below with its own reason.
    if (!Has(given, "--headless") && !Has(given, "--report")) {
        std::string refused;
        EachWord(kHeadlessOnly, [&](std::string_view o) {
            // EachWord cannot stop early, so the empty check keeps the first hit from being
            // overwritten.
            if (refused.empty() && Has(given, o)) refused = std::string(o) + " works only with --headless";
        });
        if (!refused.empty()) return refused;
    }
    for (const Rule& rule : kRules) {
        // A rule marked headless is skipped in a windowed run: --autoplay with --frames is
        // accepted there and refused once --headless is added.
        if (!Has(given, rule.option) || (rule.headless && !Has(given, "--headless"))) continue;
        std::string refused;
        EachWord(rule.conflicts, [&](std::string_view o) {
            if (refused.empty() && Has(given, o)) refused = Together(rule.option, o, rule.why);
        });
        if (!refused.empty()) return refused;
    }
    if (Has(given, "--at") && !Has(given, "--screenshot")) return "--at needs --screenshot";
    if (Has(given, "--seeds") && !Has(given, "--report")) return "--seeds needs --report";
    if (Has(given, "--levels") && !Has(given, "--autoplay")) return "--levels needs --autoplay";
    return "";
}

}  // namespace app
