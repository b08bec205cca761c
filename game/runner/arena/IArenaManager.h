#pragma once
// The fixed frame of every level: the road, where the runner and the camera start and end, and
// the finish. The level is placed inside it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/runner/arena/IFinishManager.h"

namespace Duvevidi::Runner {

class IArenaManager : public engine::Component {
public:
    engine::Ref<IFinishManager> finishManager;

    void Reflect(engine::Reflector& r) override;

    IFinishManager* GetFinishManager() const { return finishManager.get(); }

    // Takes the level's root into the arena, at the arena's own place.
    virtual void SetLevel(engine::Transform* level) = 0;
    // The road's world size; x is its width.
    virtual engine::Vec3 GetRoadSize() const = 0;
    virtual engine::Transform* GetCameraStartPivor() const = 0;
    virtual engine::Transform* GetCameraEndPivot() const = 0;
    virtual engine::Transform* GetPlayerStartPivor() const = 0;
    virtual engine::Transform* GetPlayerEndPivot() const = 0;
    // Puts the runner at the start.
    virtual void SetPlayer(engine::Transform* player) = 0;
    // Puts the runner at `position`, turned as at the start.
    virtual void SetPlayer(engine::Transform* player, const engine::Vec3& position) = 0;
    virtual void OnPlayerFinished(engine::Transform* player);
};

}  // namespace Duvevidi::Runner
