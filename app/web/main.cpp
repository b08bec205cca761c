// The game's entry point in the browser: the page's canvas, its storage and sound; the browser
// calls each frame.
#include <emscripten/emscripten.h>

#include "app/web/ConsoleLog.h"
#include "app/web/Page.h"
#include "app/web/PageEvents.h"
#include "app/web/WebGame.h"

namespace {

void RunFrame(void* game) { static_cast<app::WebGame*>(game)->Frame(); }

}  // namespace

int main() {
    app::UseConsoleLog();
    app::AppOptions options;
    options.assetsDir = "/assets";  // the preloaded data
    options.levels = app::AutoplayLevelsAsked();
    options.autoplay = options.levels > 0;
    // The page lives as long as the game: the game is never freed.
    auto* game = new app::WebGame();
    if (!game->Start(options)) return 1;
    game->SetFrameTime(app::FrameTimeAsked());
    app::ListenToPage(*game);
    emscripten_set_main_loop_arg(RunFrame, game, 0, 1);
    return 0;
}
