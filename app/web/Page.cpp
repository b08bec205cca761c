#include "app/web/Page.h"

#include <emscripten/emscripten.h>

#include "engine/diagnostics/EventTrace.h"

namespace {

EM_JS(void, duvevidi_mark_first_frame, (), {
    window.duvevidiFirstFrame = performance.now();
    const status = document.getElementById("status");
    if (status) status.hidden = true;
});

EM_JS(void, duvevidi_show_status, (const char* message), {
    const status = document.getElementById("status");
    if (!status) return;
    status.textContent = UTF8ToString(message);
    status.hidden = false;
});

EM_JS(void, duvevidi_trace, (const char* line), {
    (window.duvevidiTrace = window.duvevidiTrace || []).push(JSON.parse(UTF8ToString(line)));
});

}  // namespace

namespace app {

void MarkFirstFrame() { duvevidi_mark_first_frame(); }
void ShowStatus(const std::string& message) { duvevidi_show_status(message.c_str()); }

void TraceToPage() {
    engine::EventTrace::SetSink([](const std::string& line) { duvevidi_trace(line.c_str()); });
}
}  // namespace app
