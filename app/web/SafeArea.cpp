#include "app/web/SafeArea.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace {

// CSS pixels of one inset ("top" or "bottom"): env() only resolves inside a style, so a hidden
// probe takes it as its padding and the computed style tells the length.
EM_JS(double, duvevidi_safe_inset, (const char* side), {
    let probe = document.getElementById("duvevidi-safe-area");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "duvevidi-safe-area";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
            "padding-top:env(safe-area-inset-top,0px);padding-bottom:env(safe-area-inset-bottom,0px)";
        document.body.appendChild(probe);
    }
    const value = parseFloat(getComputedStyle(probe)["padding-" + UTF8ToString(side)]);
    return Number.isFinite(value) && value > 0 ? value : 0;
});

}  // namespace

namespace app {

SafeInsets ReadSafeInsets(const CanvasSize& canvas) {
    const double ratio = canvas.pixelHeight / canvas.cssHeight;
    auto pixels = [&](const char* side) {
        return static_cast<int>(std::lround(std::clamp(duvevidi_safe_inset(side), 0.0, canvas.cssHeight) * ratio));
    };
    SafeInsets insets{pixels("top"), pixels("bottom")};
    // Insets that leave nothing of the height are the page's mistake: the game keeps its whole screen.
    if (insets.top + insets.bottom >= canvas.pixelHeight) insets = {};
    return insets;
}

}  // namespace app
