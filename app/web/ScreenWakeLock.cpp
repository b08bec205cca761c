#include "app/web/ScreenWakeLock.h"

#include <emscripten/emscripten.h>

#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace {

// The page's script holds the lock (and its renewal on a shown tab); a page without it keeps none.
EM_JS(void, duvevidi_keep_screen_on, (int on), {
    if (window.duvevidiPage) window.duvevidiPage.keepScreenOn(on !== 0);
});

}  // namespace

namespace app {

bool KeepScreenOnWhileLevelsRun(engine::Scene& scene) {
    auto* game = scene.FindObjectOfType<Duvevidi::GameManager>();
    auto* runner = game && game->container ? game->container->GetRunnerManager() : nullptr;
    if (!runner) return false;
    // The runner manager lives as long as the scene, and the page as long as the game.
    runner->OnStartRun.Add([] { duvevidi_keep_screen_on(1); });
    runner->OnEnd.Add([](Duvevidi::RunnerRestult, Duvevidi::LevelData, Duvevidi::BattleRestult) { duvevidi_keep_screen_on(0); });
    return true;
}

}  // namespace app
