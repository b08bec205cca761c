/*
 * Builds a playable game in a fixed order and takes it down again in the destructor. Start sets
 * the process-wide services first (assets, random numbers, browser opener), then opens the save,
 * stores a start level if one was asked for, publishes the store through Prefs and only then loads
 * the scene, whose code may use all of these. Frame then advances that scene. Failed writes reach
 * the session through an observer on the store and wait there for the front end to collect.
 */
#include "app/GameSession.h"

#include <cstdlib>
#include <utility>

#include "app/PlayerSave.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/persistence/Prefs.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Application.h"
#include "game/core/config/RunConfig.h"

namespace app {

GameSession::GameSession() = default;

// Nothing of one session is left for the next one in the same process (tests run several).
GameSession::~GameSession() {
    // The scene goes while the store and resources it ran on still exist. Prefs is cleared before
    // store_ is reset, because it was given a plain pointer to that store.
    scene_.reset();
    engine::Resources::Clear();
    engine::Prefs::Use(nullptr);
    engine::Prefs::UseDirectory(std::nullopt);
    engine::Browser::SetOpener(nullptr);
    store_.reset();
    std::error_code ignored;
    // Only a folder made by Start is removed, never one the caller named. The error code form
    // keeps a failed removal from throwing out of the destructor.
    if (ownFolder_) std::filesystem::remove_all(*ownFolder_, ignored);
}

bool GameSession::Fail(std::string message) {
    engine::Log::Error(message);
    failure_ = std::move(message);
    return false;
}

bool GameSession::Start(const AppOptions& given, const std::function<void(engine::SettingsStore&)>& storeOpened) {
    // A copy, because a start level without a data folder fills in dataDir below.
    AppOptions options = given;
    if (options.assetsDir) engine::Resources::SetRoot(*options.assetsDir);
    // Headless runs repeat exactly; a player's window draws from fresh entropy (user ids differ).
    if (options.headless || options.seedGiven) engine::Random::Seed(options.seed);
    // A run without a window starts no program: the trace's platform lines tell what was asked.
    if (options.headless) engine::Browser::SetOpener([](const std::string&) { return true; });
    if (options.startLevel > 0 && !options.dataDir) {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string; afterwards
        // it holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "duvevidi-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return Fail("no fresh data folder can be made in the temp folder");
        ownFolder_ = options.dataDir = pattern;
    }

    auto save = OpenPlayerSave(options);
    if (!save) return Fail("the save cannot be opened");
    // Moved into the session because save is a local: left there, the lock would end with Start.
    if (save->lock) folderLock_.emplace(std::move(*save->lock));
    store_ = std::move(save->store);
    // Set before anything here writes, so a failure while storing the start level is noticed too.
    // A later failure replaces a notice not yet taken.
    store_->SetFailureObserver([this](const std::string& failure) {
        saveNotice_ = "Your progress cannot be saved (" + failure + "). You can play on, but what you win now will not be kept.";
    });
    if (storeOpened) storeOpened(*store_);
    // Stored before the scene loads, so the game starts from it as from a saved level.
    if (options.startLevel > 0 && !StartAtLevel(options.startLevel, save->directory ? save->directory->Path() : "the browser's storage")) return false;
    engine::Prefs::Use(store_.get());
    engine::Prefs::UseDirectory(std::move(save->directory));

    scene_ = std::make_unique<engine::Scene>();
    scene_->input().SetScreenSize(options.width, options.height);
    scene_->input().SetSafeArea(options.safeTop, options.safeBottom);
    if (!engine::LoadScene(*scene_, options.scene)) return Fail("the scene '" + options.scene + "' cannot be loaded");
    return true;
}

// The level is stored as the game stores it; a save already played is never overwritten.
bool GameSession::StartAtLevel(int level, const std::filesystem::path& folder) {
    if (!store_->Keys().empty())
        return Fail("--level " + std::to_string(level) + " needs a fresh save, but " + folder.string() +
                    " already holds one");
    if (!store_->SetInt(Duvevidi::RunConfig::kLevelKey, level)) return Fail("the start level cannot be stored in " + folder.string());
    return true;
}

// The exchange empties the notice, so a second call returns nothing until the observer fills it
// again.
std::optional<std::string> GameSession::TakeSaveNotice() { return std::exchange(saveNotice_, std::nullopt); }

std::string GameSession::SaveFailureSummary() const {
    // Without a store, as before Start, there is nothing to report.
    if (!store_ || store_->FailedWrites() == 0) return {};
    return std::to_string(store_->FailedWrites()) + " writes to the save failed, the first: " + store_->FirstFailure() +
           "; the progress they held is lost";
}

bool GameSession::Frame(float realDeltaTime) { return engine::Application::RunFrame(*scene_, realDeltaTime); }

}  // namespace app
