#pragma once
// The game as both front ends run it: assets, save, scene and the frame loop, without a window.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/persistence/FolderLock.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/scene/Scene.h"

namespace app {

class GameSession {
public:
    GameSession();
    ~GameSession();

    // Opens the save, loads the scene; false (with a message logged) when it cannot.
    // `storeOpened` sees the store before the scene runs any code (the trace hooks in there).
    // With options.startLevel the save must be fresh: a folder of its own when none is named.
    bool Start(const AppOptions& options, const std::function<void(engine::SettingsStore&)>& storeOpened = {});
    // One frame, unless the application is paused. False when no frame ran.
    bool Frame(float realDeltaTime);
    engine::Scene& scene() { return *scene_; }
    engine::SettingsStore& store() { return *store_; }
    // Why Start failed.
    const std::string& failure() const { return failure_; }
    // Once a write to the save has failed: the message for the player, handed out once, for the
    // front end to show before play goes on without saving. Losing progress silently is worse
    // than the interruption, so this is the one failure the player is told of.
    std::optional<std::string> TakeSaveNotice();
    // Empty while every write to the save succeeded; otherwise how many failed and what the
    // first one said (a headless run prints it and exits non-zero).
    std::string SaveFailureSummary() const;

private:
    bool Fail(std::string message);
    bool StartAtLevel(int level, const std::filesystem::path& folder);

    std::optional<std::filesystem::path> ownFolder_;  // made for this session, removed with it
    std::string failure_;
    std::optional<std::string> saveNotice_;
    std::optional<engine::FolderLock> folderLock_;  // outlives the store, so it is let go last
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace app
