/*
 * Turns the argument list into an AppOptions in one pass, then checks what needs the whole list.
 * The loop reads an option, lets it take its value from the next argument and stops at the first
 * bad one with a message in the caller's error string. Small parsers for numbers and comma lists
 * do the conversion and accept a text only as a whole. After the loop come the insets against the
 * height, then the combinations of option names, then the list lengths; the options are returned
 * only when all three pass.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "app/OptionConflicts.h"
#include "engine/platform/Clock.h"

namespace app {
namespace {

// from_chars skips no blanks and takes no plus sign, and a number too large for T comes back as an
// error. The end check refuses leftovers: "12x" stops at the x, so it fails although out already
// holds 12. An empty text fails too.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    // Reading "0.5" runs into the end of the text, which sets eof without a failure; "0.5s" stops
    // at the s, so eof stays unset and the text is refused.
    return in && in.eof();
}

// "a,b,c" as its parts; an empty part stays.
std::vector<std::string> Split(const std::string& text) {
    // Starting with one empty part makes an empty text give one part and "a,,b" give three, so a
    // stray comma reaches the caller as an empty name or number instead of vanishing.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool ParseSkills(const std::string& text, std::vector<autoplay::Skill>& out) {
    // Drops what an earlier --skill put there, so the last list wins instead of adding to the
    // first.
    out.clear();
    for (const std::string& name : Split(text)) {
        const auto skill = autoplay::ParseSkill(name);
        if (!skill) return false;
        out.push_back(*skill);
    }
    return true;
}

bool ParseCounts(const std::string& text, std::vector<int>& out) {
    // The list starts out holding the default count of 3, which must go before the given counts
    // are added.
    out.clear();
    for (const std::string& part : Split(text)) {
        int n = 0;
        // ParseNumber fails on an empty part, so "3,,5" is refused as a whole, as is a count of 0.
        if (!ParseNumber(part, n) || n < 1) return false;
        out.push_back(n);
    }
    return true;
}

// What no single option can tell: a run plays one skill, a report as many seed counts as skills.
bool Consistent(const AppOptions& o, std::string& error) {
    // Without --skill the list is empty but one skill still plays, hence the max with 1. So
    // "--seeds 2,3" alone is refused (two counts for one skill), while "--skill novice,expert
    // --seeds 2,3" with --report passes. The result is read from error, which must be empty on
    // entry.
    if (o.report.empty() && o.skills.size() > 1) error = "--skill: one skill, or a list with --report";
    else if (o.reportSeeds.size() > 1 && o.reportSeeds.size() != std::max<std::size_t>(1, o.skills.size()))
        error = "--seeds: one count, or one for each skill of --skill";
    return error.empty();
}

}  // namespace

// Written by hand apart from the parser: a new branch in ParseOptions, or a changed default in
// AppOptions, needs its line here changed as well.
std::string UsageText() {
    return "usage: duvevidi [options]\n"
           "  --headless            run without a window or sound device, at a fixed frame time\n"
           "  --frames N            stop after N frames\n"
           "  --frame-time S        headless: seconds per frame (default 1/60)\n"
           "  --seed S              seed of the game's random numbers (default 1)\n"
           "  --data-dir DIR        where the save is kept (default $XDG_DATA_HOME/duvevidi)\n"
           "  --assets DIR          the assets folder\n"
           "  --trace FILE          write the game's events as JSON lines ('-' for standard output)\n"
           "  --record FILE         headless: write the run's input for a replay\n"
           "  --replay FILE         headless: play a recorded run again (from an empty data folder)\n"
           "  --date YYYY-MM-DD     headless: the UTC date the game sees (default today)\n"
           "  --screenshot FILE.png headless: render offscreen and write a PNG ...\n"
           "  --at SECONDS          ... at this game time (default 0)\n"
           "  --autoplay            a bot plays through the pointer, then prints one line a level (in a window\n"
           "                        it plays in view, and the window closes after the last level)\n"
           "  --explore             headless: a restless player tries every screen for --frames frames;\n"
           "                        a broken invariant stops it (exit 1) and keeps its input (--record)\n"
           "  --script FILE         headless: play a scenario, one step a line (docs/RECORDING.md)\n"
           "  --levels N            autoplay: end screens to play through (default 1)\n"
           "  --level N             headless: start at level N on a fresh save\n"
           "  --report FILE.md      the bot plays every level with several seeds; writes a balance report\n"
           "  --seeds N[,N...]      report: seeds per level, from --seed up (default 3); one count a skill\n"
           "  --skill NAME[,NAME]   autoplay: novice, casual or expert (default); report: each listed\n"
           "  --jobs N              report: plays run side by side, each in a process of its own (default 1)\n"
           "  --size WxH            window or offscreen size in pixels (default 540x960)\n"
           "  --safe-area T,B       top and bottom insets in pixels of --size that the UI's controls keep out of\n"
           "  --help                show this text\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    // The option names seen, for the check of combinations after the loop. Values don't get in,
    // because value() steps over them, and "-h" is entered as "--help" so that one spelling is
    // enough there.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        given.insert(a == "-h" ? "--help" : a);
        std::string v;
        // Takes the next argument as it stands, even one starting with a dash, which "--trace -"
        // relies on. Moving the loop's own index keeps the value from being read as an option in
        // the next round.
        auto value = [&] {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        // The reference a was bound before value() moved the index, so it still names the option.
        // With "--frames" as the last argument the text is "--frames needs a value"; with
        // "--frames abc" it is "--frames takes a whole number, got 'abc'".
        auto bad = [&](const std::string& what) {
            error = v.empty() && i + 1 >= args.size() ? a + " needs a value" : a + " takes " + what + ", got '" + v + "'";
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--has-window") o.hasWindowCheck = true;
        else if (a == "--frames") {
            // 0 is accepted. A negative count is refused, so the default of -1 can only mean that
            // the option was left out.
            if (!value() || !ParseNumber(v, o.frames) || o.frames < 0) return bad("a whole number");
        } else if (a == "--frame-time") {
            if (!value() || !ParseFloat(v, o.frameTime) || o.frameTime <= 0) return bad("a positive number of seconds");
        } else if (a == "--seed") {
            if (!value() || !ParseNumber(v, o.seed)) return bad("a whole number");
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value() || v.empty()) return bad("a folder");
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value() || v.empty()) return bad("a folder");
            o.assetsDir = v;
        } else if (a == "--trace") {
            if (!value() || v.empty()) return bad("a file or -");
            o.trace = v;
        } else if (a == "--record") {
            if (!value() || v.empty()) return bad("a file");
            o.record = v;
        } else if (a == "--replay") {
            if (!value() || v.empty()) return bad("a file");
            o.replay = v;
        } else if (a == "--date") {
            // Parsed only to check it; the text is what is kept, and the headless runner parses it
            // again when it fixes the clock.
            if (!value() || !engine::CalendarDate::Parse(v)) return bad("a date YYYY-MM-DD");
            o.date = v;
        } else if (a == "--screenshot") {
            if (!value() || v.empty()) return bad("a PNG file");
            o.screenshot = v;
        } else if (a == "--at") {
            if (!value() || !ParseFloat(v, o.screenshotAt) || o.screenshotAt < 0) return bad("seconds");
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--explore") {
            o.explore = true;
        } else if (a == "--script") {
            if (!value() || v.empty()) return bad("a scenario file");
            o.script = v;
        } else if (a == "--levels") {
            if (!value() || !ParseNumber(v, o.levels) || o.levels < 1) return bad("a whole number above 0");
        } else if (a == "--level") {
            if (!value() || !ParseNumber(v, o.startLevel) || o.startLevel < 1) return bad("a level number above 0");
        } else if (a == "--report") {
            if (!value() || v.empty()) return bad("a Markdown file");
            o.report = v;
        } else if (a == "--seeds") {
            if (!value() || !ParseCounts(v, o.reportSeeds)) return bad("whole numbers above 0, split by commas");
        } else if (a == "--jobs") {
            if (!value() || !ParseNumber(v, o.jobs) || o.jobs < 1) return bad("a whole number above 0");
        } else if (a == "--skill") {
            if (!value() || !ParseSkills(v, o.skills)) return bad("novice, casual or expert, split by commas");
        } else if (a == "--size") {
            // A missing value is folded into "no x found", so one test covers both. "540x960"
            // splits at index 3 into 540 and 960; "540x960x2" fails, since "960x2" is not a whole
            // number.
            auto x = value() ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0)
                return bad("WIDTHxHEIGHT");
            o.sizeGiven = true;
        } else if (a == "--safe-area") {
            // Same scheme as --size, but 0 is allowed on either side. Whether the insets fit is
            // left until the loop is done.
            auto comma = value() ? v.find(',') : std::string::npos;
            if (comma == std::string::npos || !ParseNumber(v.substr(0, comma), o.safeTop) ||
                !ParseNumber(v.substr(comma + 1), o.safeBottom) || o.safeTop < 0 || o.safeBottom < 0)
                return bad("TOP,BOTTOM pixels");
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Has to wait for the end, because --size may follow --safe-area. At the default height of
    // 960, "500,459" leaves one pixel and passes, while "500,460" adds up to 960 and is refused.
    if (o.safeTop + o.safeBottom >= o.height) {
        error = "--safe-area " + std::to_string(o.safeTop) + "," + std::to_string(o.safeBottom) +
                " leaves nothing of the " + std::to_string(o.height) + "-pixel height";
        return std::nullopt;
    }
    // An empty text means that the names go together. This must stay ahead of Consistent, which
    // takes a text left in error for a failure of its own.
    error = RefusedCombination(given);
    if (!error.empty()) return std::nullopt;
    if (!Consistent(o, error)) return std::nullopt;
    return o;
}

}  // namespace app
