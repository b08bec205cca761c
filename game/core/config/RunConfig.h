#pragma once
// The numbers that tie the runs together: the level sequence, the rewards, the tutorial step.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/records/RunnerRestult.h"

namespace Duvevidi {

namespace Runner {
class ObstaclesConfig;  // the obstacle catalogue, kept with the obstacles
}

struct SpinsForRun {
    std::string name;
    int stars = 0;
    int percentFrom = 0;
    int percentTo = 0;
    void Reflect(engine::Reflector& r);
};

struct LevelComplexity {
    std::string name;
    std::vector<int> levels;
    int coinsFrom = 0;
    int coinsTo = 0;
    void Reflect(engine::Reflector& r);
};

class RunConfig : public engine::Asset {
public:
    // Settings-store key of the current level.
    static constexpr const char* kLevelKey = "GetLevel";

    engine::Ref<engine::Asset> obstaclesConfig;
    int multiplierForAd = 3;
    int coinsForLevel = 0;
    int tutorialRunningCount = 4;
    int giftRunningCount = 6;
    std::vector<SpinsForRun> spinsForRun;
    std::vector<LevelComplexity> levelsComplexitys;
    int lastLineralLevel = 0;

    void Reflect(engine::Reflector& r) override;

    template <class T = Runner::ObstaclesConfig> const T* GetObstaclesConfig() const {
        return dynamic_cast<const T*>(obstaclesConfig.get());
    }
    int GetMultiplierForAd() const { return multiplierForAd; }
    int GetCoinsForLevel() const { return coinsForLevel; }
    int GetTutorialRunningCount() const { return tutorialRunningCount; }
    int GetGiftRunningCount() const { return giftRunningCount; }

    // The level to play: the stored one (1 at first), advanced and stored when `add`; the
    // sequence wraps to 1 after lastLineralLevel.
    int GetLevel(bool add) const;
    // Stars of the first band holding 50 %, or of the last band; 0 without bands.
    int GetSpinsForRun(const RunnerRestult& runnerRestult) const;
};

}  // namespace Duvevidi
