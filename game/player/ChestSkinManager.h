#pragma once
// A skinned accessory that deforms with the body it is bound to, and can be frozen in its pose.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Duvevidi::Player {

class ChestSkinManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;

    void Reflect(engine::Reflector& r) override;

    void SetSkin(engine::SkinnedMeshRenderer* mainSkin);
    void RemoveSkin();
};

}  // namespace Duvevidi::Player
