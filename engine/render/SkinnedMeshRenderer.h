#pragma once
// A character body made of rigid parts (primitive meshes) that follow named joints: each part
// rides on the joint whose name it gives, with its own offset. The joints are found in the
// renderer's bone list, else below its root bone (or its own object), by name, so the same
// body can be bound to another skeleton with the same joint names.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MeshField.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

class Mesh;

struct SkinPart {
    std::string bone;  // name of the joint it follows
    std::shared_ptr<const Mesh> mesh;
    Vec3 position{0, 0, 0};  // offset from the joint
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    int material = 0;  // slot of the renderer's material list
    void Reflect(Reflector& r);
    Mat4 Offset() const;
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<SkinPart> parts;

    void Reflect(Reflector& r) override;
    void OnValidate() override;

    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void bones(std::vector<Ref<Transform>> list);
    Transform* rootBone() const { return rootBone_.get(); }
    void rootBone(Ref<Transform> root);
    // Binds to the joints below `skeletonRoot` that carry the parts' joint names.
    void RebindTo(Transform& skeletonRoot);

    // The current pose as a static mesh in this object's own space (one sub-mesh per material
    // slot), so a mesh renderer on the same object draws it exactly where the body was.
    std::shared_ptr<Mesh> BakeMesh();

    Bounds bounds() const override;
    // World-space box around one part (empty, at the object, for a part without a mesh).
    Bounds PartBounds(std::size_t partIndex) const;
    void CollectDraws(DrawList& list) override;

    // The joint a part follows, or null when no joint has its name.
    Transform* JointOf(std::size_t partIndex);

private:
    void Resolve() const;
    Mat4 PartWorld(std::size_t index) const;

    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    mutable std::vector<Ref<Transform>> joints_;  // one per part, found by name
    mutable bool resolved_ = false;
};

}  // namespace engine
