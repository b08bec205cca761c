/*
 * Holds the scene objects that mark out an arena and answers the arena interface from them. The
 * references are filled through Reflect; the getters hand them out as plain pointers, and the
 * placing methods read them directly.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/runner/arena/IArenaManager.h"

namespace Duvevidi::Runner {

// The pivots and road both arenas are built from.
class BaseArenaManager : public IArenaManager {
public:
    // Must be set before either SetPlayer is called, since both read its rotation.
    engine::Ref<engine::Transform> startPivot;
    engine::Ref<engine::Transform> endPivot;
    // GetRoadSize reads its world scale as the road's size.
    engine::Ref<engine::Transform> road;
    // The camera managers read this pivot without a null test, so it has to be set.
    engine::Ref<engine::Transform> cameraStartPivot;
    engine::Ref<engine::Transform> cameraEndPivot;

    void Reflect(engine::Reflector& r) override;

    void SetLevel(engine::Transform* level) override;
    engine::Vec3 GetRoadSize() const override;
    engine::Transform* GetCameraStartPivor() const override { return cameraStartPivot.get(); }
    engine::Transform* GetCameraEndPivot() const override { return cameraEndPivot.get(); }
    engine::Transform* GetPlayerStartPivor() const override { return startPivot.get(); }
    engine::Transform* GetPlayerEndPivot() const override { return endPivot.get(); }
    void SetPlayer(engine::Transform* player) override;
    void SetPlayer(engine::Transform* player, const engine::Vec3& position) override;
};

}  // namespace Duvevidi::Runner
