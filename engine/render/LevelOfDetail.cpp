#include "engine/render/LevelOfDetail.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {
constexpr float kMaxOutlineErrorPixels = 0.5f;
constexpr float kRoundRadius = 0.5f;  // of the unscaled round primitives
}  // namespace

LevelOfDetail::LevelOfDetail(const Vec3& viewPosition, const Quat& viewRotation, float pixelsPerUnit)
    : position_(viewPosition), forward_(viewRotation * Vec3(0, 0, 1)), pixelsPerUnit_(pixelsPerUnit) {}

float LevelOfDetail::CoarseRadiusLimit() { return kMaxOutlineErrorPixels / CoarseOutlineShortfall(); }

const Mesh* LevelOfDetail::Choose(const Mesh& mesh, const Mat4& model, const Bounds& box) const {
    const Mesh* coarse = CoarseVariant(mesh);
    if (!coarse) return &mesh;
    // The nearest depth of the box stands for the shape's nearest round end.
    const Vec3 toCenter = box.center - position_;
    const float depth = glm::dot(toCenter, forward_) - glm::dot(box.extents, glm::abs(forward_));
    if (depth <= 0.0f) return &mesh;
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    // Off the view's axis a shape is stretched outwards by its distance over its depth.
    const float distance = std::max(glm::length(toCenter), depth);
    const float radiusPixels = pixelsPerUnit_ * kRoundRadius * scale * distance / (depth * depth);
    return radiusPixels <= CoarseRadiusLimit() ? coarse : &mesh;
}

}  // namespace engine
