/*
 * Binds the run configuration's fields to their names and answers two lookups: the level to play
 * and the stars for a run. The level lives in the settings store, not in the asset, so the const
 * GetLevel changes saved state when asked to advance.
 */
#include "game/core/config/RunConfig.h"

#include "engine/core/SaturatingMath.h"
#include "engine/persistence/Prefs.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi {

void SpinsForRun::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("stars", stars);
    r.Field("percentFrom", percentFrom);
    r.Field("percentTo", percentTo);
}

void LevelComplexity::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("levels", levels);
    r.Field("coinsFrom", coinsFrom);
    r.Field("coinsTo", coinsTo);
}

void RunConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("obstaclesConfig", obstaclesConfig);
    r.Field("multiplierForAd", multiplierForAd);
    r.Field("coinsForLevel", coinsForLevel);
    r.Field("tutorialRunningCount", tutorialRunningCount);
    r.Field("giftRunningCount", giftRunningCount);
    r.Field("spinsForRun", spinsForRun);
    r.Field("levelsComplexitys", levelsComplexitys);
    r.Field("lastLineralLevel", lastLineralLevel);
}

int RunConfig::GetLevel(bool add) const {
    int level = engine::Prefs::GetInt(kLevelKey, 1);
    // Returned as stored, even beyond lastLineralLevel; the limit applies only when advancing.
    if (!add) return level;
    const int next = engine::SaturatingAdd(level, 1);
    // With lastLineralLevel 10, level 9 advances to 10 and 10 to 1; with the default 0, level 1
    // stays 1.
    level = next > lastLineralLevel ? 1 : next;
    engine::Prefs::SetInt(kLevelKey, level);
    return level;
}

int RunConfig::GetSpinsForRun(const RunnerRestult& /*runnerRestult*/) const {
    constexpr int kPercent = 50;  // the run result plays no part in the lookup
    if (spinsForRun.empty()) return 0;
    // Both ends are inclusive and list order decides: of bands 0-50 and 50-100, the earlier one
    // wins.
    for (const SpinsForRun& band : spinsForRun)
        if (band.percentFrom <= kPercent && kPercent <= band.percentTo) return band.stars;
    return spinsForRun.back().stars;
}

ENGINE_REGISTER_TYPE(RunConfig, "RunConfig")

}  // namespace Duvevidi
