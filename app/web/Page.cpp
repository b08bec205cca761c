/*
 * Connects the game to the web page around it through small JavaScript functions defined with
 * EM_JS. Messages, trace lines and frame costs go out to the page's status element and to arrays
 * on `window`, while the test flags come in from the address's query. The app functions below wrap
 * these calls and turn the scripts' 0 and -1 answers into usable values and log lines.
 */
#include "app/web/Page.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"

namespace {

EM_JS(void, duvevidi_mark_first_frame, (), {
    window.duvevidiFirstFrame = performance.now();
    const status = document.getElementById("status");
    if (status) status.hidden = true;
});

// The message arrives as an address in the program's memory, so UTF8ToString has to make a
// JavaScript string of it. A page without a status element is left alone.
EM_JS(void, duvevidi_show_status, (const char* message), {
    const status = document.getElementById("status");
    if (!status) return;
    status.textContent = UTF8ToString(message);
    status.hidden = false;
});

EM_JS(void, duvevidi_show_notice, (const char* message, int milliseconds), {
    const status = document.getElementById("status");
    if (!status) return;
    status.textContent = UTF8ToString(message);
    status.hidden = false;
    setTimeout(() => { status.hidden = true; }, milliseconds);
});

// The array is made on the first line if the page has not set one up. Each line must be valid
// JSON, or JSON.parse throws.
EM_JS(void, duvevidi_trace, (const char* line), {
    (window.duvevidiTrace = window.duvevidiTrace || []).push(JSON.parse(UTF8ToString(line)));
});

// -1 for a value that is no whole number from 1.
EM_JS(int, duvevidi_autoplay_levels, (), {
    const value = new URLSearchParams(location.search).get("autoplay");
    if (value === null) return 0;
    if (value === "") return 1;
    return /^[1-9][0-9]{0,5}$/.test(value) ? Number(value) : -1;
});

// -1 for a value out of range.
EM_JS(int, duvevidi_refresh_rate, (), {
    const value = new URLSearchParams(location.search).get("refresh");
    if (value === null) return 0;
    const rate = /^[0-9]{2,3}$/.test(value) ? Number(value) : -1;
    return rate >= 30 && rate <= 240 ? rate : -1;
});

// Costs are dropped unless the page made the array beforehand, so it does not grow during ordinary
// play.
EM_JS(void, duvevidi_frame_cost, (double milliseconds), {
    const costs = window.duvevidiFrameCosts;
    if (Array.isArray(costs)) costs.push(milliseconds);
});

}  // namespace

namespace app {

void MarkFirstFrame() { duvevidi_mark_first_frame(); }
void ShowStatus(const std::string& message) { duvevidi_show_status(message.c_str()); }
// The notice hides itself after 10000 ms, ten seconds.
void ShowNotice(const std::string& message) { duvevidi_show_notice(message.c_str(), 10000); }

void TraceToPage() {
    engine::EventTrace::SetSink([](const std::string& line) { duvevidi_trace(line.c_str()); });
}

// `?autoplay=12` gives 12; `?autoplay=0` or a number of seven digits gives -1 from the script,
// then a warning and 1.
int AutoplayLevelsAsked() {
    const int levels = duvevidi_autoplay_levels();
    if (levels >= 0) return levels;
    engine::Log::Warning("autoplay: the address's autoplay value is no number of levels from 1 to 999999; the bot plays 1");
    return 1;
}

// `?refresh=120` gives 1/120 s. A missing value and a refused one both return 0, but only the
// refused one is logged.
float FrameTimeAsked() {
    const int rate = duvevidi_refresh_rate();
    if (rate > 0) {
        engine::Log::Info("web: the game plays in frames of 1/", rate, " s, as on a screen of ", rate, " Hz");
        return 1.0f / static_cast<float>(rate);
    }
    if (rate < 0) engine::Log::Warning("web: the address's refresh value is no rate from 30 to 240 frames a second; ignored");
    return 0;
}

void ReportFrameCost(double milliseconds) { duvevidi_frame_cost(milliseconds); }

}  // namespace app
