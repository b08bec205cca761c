#pragma once
// The analytics manager with the three providers over a fresh save on a fixed day, and what
// each service has kept in its journal.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "game/services/analytics/AttributionProvider.h"
#include "game/services/analytics/DuvevidiAnlyticsManager.h"
#include "game/services/analytics/EventLogProvider.h"
#include "game/services/analytics/MetricsProvider.h"
#include "tests/game/core/TempSave.h"

namespace Duvevidi::testing {

using Json = nlohmann::ordered_json;

inline std::vector<Json> JournalLines(const std::filesystem::path& dataFolder, const std::string& file) {
    std::vector<Json> lines;
    std::ifstream in(dataFolder / "analytics" / file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// Waits for the first service's check on its worker thread; false if it never completes.
inline bool WaitUntilReady(const Plenko::Analytics::EventLogProvider& provider) {
    for (int i = 0; i < 5000 && !provider.isInitialized; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return provider.isInitialized;
}

struct AnalyticsWorld {
    explicit AnalyticsWorld(bool withFolder = true) : save(withFolder) {
        engine::Clock::FixToday(engine::CalendarDate{2025, 3, 7});
        engine::GameObject* go = scene.CreateGameObject("Analytics");
        manager = go->AddComponent<Analytics::DuvevidiAnlyticsManager>();
        eventLog = go->AddComponent<Plenko::Analytics::EventLogProvider>();
        eventLog->dependencyCheckSeconds = 0;
        manager->providers = {eventLog, go->AddComponent<Plenko::Analytics::AttributionProvider>(),
                              go->AddComponent<Plenko::Analytics::MetricsProvider>()};
    }
    ~AnalyticsWorld() { engine::Clock::FixToday(std::nullopt); }

    std::vector<Json> Lines(const std::string& file) const { return JournalLines(save.folder.Path(), file); }

    TempSave save;
    engine::Scene scene;
    Analytics::DuvevidiAnlyticsManager* manager = nullptr;
    Plenko::Analytics::EventLogProvider* eventLog = nullptr;
};

}  // namespace Duvevidi::testing
