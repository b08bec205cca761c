#pragma once
// The root of every level template: the road's content of one level.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/runner/level/LevelConfig.h"

namespace Duvevidi::Runner {

class ILevelManager : public engine::Component {
public:
    ~ILevelManager() override = 0;

    engine::Ref<LevelConfig> levelConfig;

    void Reflect(engine::Reflector& r) override;

    LevelConfig* GetLevelConfig() const { return levelConfig.get(); }
};

}  // namespace Duvevidi::Runner
