/*
 * Places rigid mesh parts on joints found by name, for drawing, bounds and baking. Resolve fills a
 * cache with one joint per part, and PartWorld turns a cached joint and the part's offset into a
 * world matrix, so each public path resolves before using it. Setting the bones or the root bone,
 * or validating, clears the resolved flag, and the next use searches again.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER_TYPE(engine::SkinnedMeshRenderer, "SkinnedMeshRenderer")

namespace engine {
namespace {

// Depth first, parent before children, so the first match in hierarchy order wins. An object that
// is not alive is passed over, yet its children are still searched.
Transform* FindByName(Transform& root, const std::string& name) {
    if (root.gameObject()->IsAlive() && root.gameObject()->name() == name) return &root;
    for (Transform* child : root.rawChildren())
        if (Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

void SkinPart::Reflect(Reflector& r) {
    r.Field("bone", bone);
    r.Field("mesh", mesh);
    r.Field("position", position);
    r.Field("rotation", rotation);
    r.Field("scale", scale);
    r.Field("material", material);
}

// Scale acts first, then rotation, then translation: with scale 2, no rotation and position (0, 1,
// 0), the point (1, 0, 0) lands at (2, 1, 0) in joint space.
Mat4 SkinPart::Offset() const {
    return glm::scale(glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("parts", parts);
    r.Field("bones", bones_);
    r.Field("rootBone", rootBone_);
}

void SkinnedMeshRenderer::OnValidate() {
    Renderer::OnValidate();
    resolved_ = false;
}

void SkinnedMeshRenderer::bones(std::vector<Ref<Transform>> list) {
    bones_ = std::move(list);
    resolved_ = false;
}

void SkinnedMeshRenderer::rootBone(Ref<Transform> root) {
    rootBone_ = std::move(root);
    resolved_ = false;
}

void SkinnedMeshRenderer::RebindTo(Transform& skeletonRoot) {
    std::vector<Ref<Transform>> found;
    for (const SkinPart& part : parts) {
        // A joint shared by several parts is listed once, and a name with no match adds nothing.
        // The two setters below clear the resolved flag.
        Transform* joint = FindByName(skeletonRoot, part.bone);
        if (joint && std::none_of(found.begin(), found.end(), [&](const Ref<Transform>& b) { return b.get() == joint; }))
            found.emplace_back(joint);
    }
    bones(std::move(found));
    rootBone(&skeletonRoot);
}

void SkinnedMeshRenderer::Resolve() const {
    // `parts` is public, so the size check catches parts added or removed directly. A joint name
    // edited at an unchanged count is picked up only once the flag has been cleared.
    if (resolved_ && joints_.size() == parts.size()) return;
    resolved_ = true;
    joints_.assign(parts.size(), {});
    Transform* searchRoot = rootBone_ ? rootBone_.get() : transform();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Transform* joint = nullptr;
        // The bone list goes before the hierarchy search, and its first entry with the name wins.
        for (const auto& b : bones_)
            if (b && b->gameObject()->name() == parts[i].bone) {
                joint = b.get();
                break;
            }
        if (!joint) joint = FindByName(*searchRoot, parts[i].bone);
        if (!joint)
            Log::Warning("SkinnedMeshRenderer on '", gameObject()->name(), "': no joint named '", parts[i].bone,
                         "'; the part stays with the renderer's object");
        // A null is stored too, so a missing joint is searched for and warned about once per
        // resolve, not on every draw.
        joints_[i] = joint;
    }
}

Transform* SkinnedMeshRenderer::JointOf(std::size_t partIndex) {
    Resolve();
    return partIndex < joints_.size() ? joints_[partIndex].get() : nullptr;
}

// A part whose joint is missing or gone rides on the renderer's own object.
Mat4 SkinnedMeshRenderer::PartWorld(std::size_t index) const {
    const Transform* joint = index < joints_.size() && joints_[index] ? joints_[index].get() : transform();
    return joint->localToWorldMatrix() * parts[index].Offset();
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() {
    Resolve();
    int slots = 0;
    // The highest slot in use sets the count: parts in slots 0 and 2 give three slots. Slot 1
    // still adds its empty entry, which keeps the sub-mesh number equal to the material slot.
    for (const SkinPart& p : parts) slots = std::max(slots, p.material + 1);
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    std::vector<CombineInstance> perSlot;
    for (int slot = 0; slot < slots; ++slot) {
        std::vector<CombineInstance> pieces;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].material == slot && parts[i].mesh) pieces.push_back({parts[i].mesh, toLocal * PartWorld(i)});
        perSlot.push_back({Mesh::Combine(pieces, true), Mat4(1.0f)});
    }
    auto baked = Mesh::Combine(perSlot, false);
    baked->name = gameObject()->name() + " (Baked)";
    return baked;
}

Bounds SkinnedMeshRenderer::bounds() const {
    // The box starts from the first part with a mesh, as starting from a box at the object would
    // stretch the result to its position.
    std::optional<Bounds> b;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].mesh) continue;
        const Bounds part = PartBounds(i);
        if (b) b->Encapsulate(part);
        else b = part;
    }
    return b.value_or(Bounds{transform()->position(), Vec3(0)});
}

Bounds SkinnedMeshRenderer::PartBounds(std::size_t partIndex) const {
    Resolve();
    if (!parts[partIndex].mesh) return Bounds{transform()->position(), Vec3(0)};
    return parts[partIndex].mesh->bounds().Transformed(PartWorld(partIndex));
}

void SkinnedMeshRenderer::CollectDraws(DrawList& list) {
    Resolve();
    const std::size_t slots = std::max<std::size_t>(1, sharedMaterials().size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SkinPart& part = parts[i];
        if (!part.mesh) continue;
        // Out-of-range slots are clamped: with two materials, slot 5 uses 1 and slot -1 uses 0. An
        // empty list counts as one slot, so `slots - 1` cannot wrap around.
        const Material* material = MaterialAt(std::min(static_cast<std::size_t>(std::max(part.material, 0)), slots - 1));
        DrawRequest request;
        request.mesh = part.mesh.get();
        request.look = Look::Of(material);
        request.pass = material && material->transparent ? DrawPass::Transparent : DrawPass::Opaque;
        for (int s = 0; s < part.mesh->subMeshCount(); ++s) {
            request.subMesh = s;
            list.Add(request, PartWorld(i));
        }
    }
}

}  // namespace engine
