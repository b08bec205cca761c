#pragma once
// The game as both front ends run it: assets, save, scene and the frame loop, without a window.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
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

private:
    bool Fail(std::string message);
    bool StartAtLevel(int level, const std::filesystem::path& folder);

    std::optional<std::filesystem::path> ownFolder_;  // made for this session, removed with it
    std::string failure_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace app
