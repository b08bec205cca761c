/*
 * Builds a level's resource path from its number and loads the template there, retrying with the
 * first level on failure.
 */
#include "game/runner/level/LevelTemplates.h"

#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/runner/level/SimpleLevelManager.h"

namespace Duvevidi::Runner {

namespace {
constexpr int kFirstLevel = 1;
}

std::string LevelPath(int number) {
    // Room for the longest 32-bit int, 11 characters with its sign, and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string("Levels/Level_") + digits;
}

SimpleLevelManager* LoadLevelTemplate(int number) {
    const std::string path = LevelPath(number);
    if (auto* level = engine::Resources::Load<SimpleLevelManager>(path)) return level;
    // Ends the recursion: without this test a missing first level would retry itself forever.
    if (number == kFirstLevel) {
        engine::Log::Error("Level template ", path, " cannot be loaded; the run has no level");
        return nullptr;
    }
    engine::Log::Warning("Level template ", path, " cannot be loaded; playing level ", kFirstLevel, " instead");
    return LoadLevelTemplate(kFirstLevel);
}

}  // namespace Duvevidi::Runner
