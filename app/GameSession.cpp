#include "app/GameSession.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/persistence/DataDirectory.h"
#include "engine/persistence/Prefs.h"
#include "engine/persistence/SqliteSettingsStore.h"
#include "engine/platform/Application.h"

namespace app {

GameSession::GameSession() = default;

// Nothing of one session is left for the next one in the same process (tests run several).
GameSession::~GameSession() {
    scene_.reset();
    engine::Resources::Clear();
    engine::Prefs::Use(nullptr);
    engine::Prefs::UseDirectory(std::nullopt);
}

bool GameSession::Start(const AppOptions& options,
                        const std::function<void(engine::SettingsStore&)>& storeOpened) {
    if (options.assetsDir) engine::Resources::SetRoot(*options.assetsDir);
    // Headless runs repeat exactly; a player's window draws from fresh entropy (user ids differ).
    if (options.headless || options.seedGiven) engine::Random::Seed(options.seed);

    auto directory = engine::DataDirectory::Resolve(options.dataDir);
    if (!directory) {
        engine::Log::Error("no data folder can be used for the save");
        return false;
    }
    store_ = engine::SqliteSettingsStore::Open(directory->Path());
    if (!store_) {
        engine::Log::Error("the save in ", directory->Path().string(), " cannot be opened");
        return false;
    }
    if (storeOpened) storeOpened(*store_);
    engine::Prefs::Use(store_.get());
    engine::Prefs::UseDirectory(std::move(directory));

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
