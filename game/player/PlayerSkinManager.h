#pragma once
// One look of the runner: the animated model, a hidden breakable copy of loose pieces that flies
// apart when the runner is knocked out, and the anchors its worn items sit on.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Material;
class SkinnedMeshRenderer;
}  // namespace engine
namespace Duvevidi::Runner::Friends {
class FriendPhysics;
}

namespace Duvevidi::Player {

class ItemAssetManager;

class PlayerSkinManager : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Transform> physicsContent;

    void Reflect(engine::Reflector& r) override;

    engine::SkinnedMeshRenderer* GetSkinRenderer() const;
    engine::Animator* GetAnimator() const;

    void HidePhysics();
    // The worn items on the skin's active anchors, in hierarchy order.
    std::vector<ItemAssetManager*> GetItemAssetManagers() const;
    void SetMainMaterial(engine::Material* material);
    void RessetSkin();
    void OnLastAttackComplited();
    static engine::Vec3 GetCenter(const std::vector<Runner::Friends::FriendPhysics*>& friendPhysics);
    void TriggerTransparency(bool isOn);

private:
    void ThrowPieces();
    void ThrowItems(const std::vector<ItemAssetManager*>& items);

    // The shared materials the renderer's own copies were made from, once made.
    std::vector<engine::Ref<engine::Material>> transparencySources_;
    bool transparencyReady_ = false;
};

}  // namespace Duvevidi::Player
