#pragma once
// The obstacle catalogue: an entry per obstacle template, found by the template's id.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/runner/obstacles/IObstacle.h"

namespace Duvevidi::Runner {

struct ObstacleConfig {
    std::string name;
    engine::Ref<IObstacle> obstacle;
    int damage = 0;

    void Reflect(engine::Reflector& r);
};

class ObstaclesConfig : public engine::Asset {
public:
    std::vector<ObstacleConfig> obstacles;

    void Reflect(engine::Reflector& r) override;

    // The entry whose template carries `obstacleId`; false (and an empty entry) when none does.
    bool Find(int obstacleId, ObstacleConfig& obstacle) const;

private:
    void BuildDictionary() const;

    // Built on first use; the list is read-only at run time.
    mutable std::optional<std::unordered_map<int, ObstacleConfig>> obstaclesDictionary;
};

}  // namespace Duvevidi::Runner
