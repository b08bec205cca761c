/*
 * Connects the Vibrator to the page: requests pass through a C++ lambda into JavaScript, which
 * drops them until the user has interacted.
 */
#include "engine/platform/web/BrowserVibrator.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/platform/Vibrator.h"

namespace {

// Longer asks are cut to what browsers allow at most (10 s).
constexpr long kLongest = 10000;

// Listens in the capture phase, so a handler further down that stops the event cannot hide the
// gesture.
EM_JS(int, duvevidi_vibrate_supported, (), {
    if (typeof navigator.vibrate !== "function") return 0;
    Module.duvevidiTouched = false;
    const touched = function() { Module.duvevidiTouched = true; };
    for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"])
        window.addEventListener(type, touched, {capture : true, passive : true});
    return 1;
});

EM_JS(void, duvevidi_vibrate, (int milliseconds), {
    const active = navigator.userActivation ? navigator.userActivation.hasBeenActive : Module.duvevidiTouched;
    if (active) navigator.vibrate(milliseconds);
});

}  // namespace

namespace engine {

bool UseBrowserVibrator() {
    if (!duvevidi_vibrate_supported()) return false;
    Vibrator::SetBackend(
        [](const Vibrator::Request& request) {
            const bool cancel = request.kind == Vibrator::Request::Kind::Cancel;
            // Clamped while still a long, so the cast to int cannot overflow: 25000 becomes 10000
            // and -5 becomes 0, which stops vibration just as a cancel does.
            duvevidi_vibrate(cancel ? 0 : static_cast<int>(std::clamp(request.milliseconds, 0L, kLongest)));
        },
        true);
    return true;
}

}  // namespace engine
