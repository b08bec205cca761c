// The browser's opener: a new tab, cut off from the game's page.
#include "engine/platform/SystemOpener.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(int, duvevidi_open_tab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
    return 1;
});

}  // namespace

namespace engine {

bool OpenWithSystem(const std::string& address) { return duvevidi_open_tab(address.c_str()) == 1; }

}  // namespace engine
