#pragma once
// Where the template of each level is found, and the fallback when one cannot be loaded.
#include <string>

namespace Duvevidi::Runner {

class SimpleLevelManager;

// "Levels/Level_" and the number in at least two digits: 7 → "Levels/Level_07".
std::string LevelPath(int number);

// The template of the level, or level 1's with a warning naming the path when it cannot be
// loaded; null (with an error) when level 1 cannot be loaded either.
SimpleLevelManager* LoadLevelTemplate(int number);

}  // namespace Duvevidi::Runner
