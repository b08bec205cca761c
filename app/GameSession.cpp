#include "app/GameSession.h"

#include "app/PlayerSave.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/persistence/Prefs.h"
#include "engine/platform/Application.h"

namespace app {

GameSession::GameSession() = default;

GameSession::~GameSession() {
    scene_.reset();
    engine::Prefs::Use(nullptr);
}

bool GameSession::Start(const AppOptions& options,
                        const std::function<void(engine::SettingsStore&)>& storeOpened) {
    if (options.assetsDir) engine::Resources::SetRoot(*options.assetsDir);
    // Headless runs repeat exactly; a player's window draws from fresh entropy (user ids differ).
    if (options.headless || options.seedGiven) engine::Random::Seed(options.seed);

    auto save = OpenPlayerSave(options);
    if (!save) return false;
    store_ = std::move(save->store);
    if (storeOpened) storeOpened(*store_);
    engine::Prefs::Use(store_.get());
    engine::Prefs::UseDirectory(std::move(save->directory));

    scene_ = std::make_unique<engine::Scene>();
    scene_->input().SetScreenSize(options.width, options.height);
    if (!engine::LoadScene(*scene_, options.scene)) {
        engine::Log::Error("the scene '", options.scene, "' cannot be loaded");
        return false;
    }
    return true;
}

bool GameSession::Frame(float realDeltaTime) { return engine::Application::RunFrame(*scene_, realDeltaTime); }

}  // namespace app
