/*
 * Carries small messages between the game and the page through JavaScript functions embedded in
 * the C++. Status text and trace lines go out as C strings and are copied into JavaScript strings
 * during the call. In the other direction the address's query is reduced to one integer, which the
 * C++ side checks before use.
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

// textContent shows the message as plain text, so markup characters in it are not interpreted. A
// page without the status element is left as it is.
EM_JS(void, duvevidi_show_status, (const char* message), {
    const status = document.getElementById("status");
    if (!status) return;
    status.textContent = UTF8ToString(message);
    status.hidden = false;
});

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

}  // namespace

namespace app {

void MarkFirstFrame() { duvevidi_mark_first_frame(); }
void ShowStatus(const std::string& message) { duvevidi_show_status(message.c_str()); }

void TraceToPage() {
    engine::EventTrace::SetSink([](const std::string& line) { duvevidi_trace(line.c_str()); });
}

int AutoplayLevelsAsked() {
    // `?autoplay=12` gives 12, while `?autoplay=0`, `?autoplay=abc` and a seven-digit number give
    // -1 and so fall through to the warning and 1.
    const int levels = duvevidi_autoplay_levels();
    if (levels >= 0) return levels;
    engine::Log::Warning("autoplay: the address's autoplay value is no number of levels from 1 to 999999; the bot plays 1");
    return 1;
}

}  // namespace app
