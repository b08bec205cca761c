#pragma once
// One frame's draws, worked out from the scene without touching the GPU: opaque draws grouped
// into instanced batches, blob shadows, sprite-mask shapes, and see-through draws sorted back
// to front. The GL backend only plays this list.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/LevelOfDetail.h"
#include "engine/render/Look.h"
#include "engine/render/MaskInteraction.h"

namespace engine {

class Mesh;
class RenderWorld;
class Renderer;

enum class DrawPass { Opaque, Shadow, Mask, Transparent };

struct DrawInstance {
    Mat4 model{1.0f};
    Color tint = Color::White();
    Vec4 uvRect{0, 0, 1, 1};  // where the mesh's uvs 0..1 fall in the texture: offset, size
};

struct DrawBatch {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Look look;
    DrawPass pass = DrawPass::Opaque;
    MaskInteraction mask = MaskInteraction::None;
    bool cullBackFaces = true;
    int sortingOrder = 0;
    std::vector<DrawInstance> instances;

    bool SameState(const DrawBatch& other) const;
};

// Where the camera looks from, for sorting and billboards.
struct ViewPoint {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// What renderers hand in; the list groups and sorts.
struct DrawRequest {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Look look;
    DrawPass pass = DrawPass::Opaque;
    MaskInteraction mask = MaskInteraction::None;
    bool cullBackFaces = true;
    int sortingOrder = 0;
    const Vec3* sortPoint = nullptr;  // sort by this world point instead of the draw's own origin
};

class DrawList {
public:
    explicit DrawList(const ViewPoint& view) : view_(view) {}

    const ViewPoint& view() const { return view_; }
    // From now on, draws whose mesh lies wholly outside `frustum` are left out.
    void CullTo(const Frustum& frustum) { frustum_ = frustum; }
    // From now on, round primitives small on screen are drawn with their coarse mesh, in batches
    // of their own. `pixelsPerUnit` as ViewCamera::PixelsPerUnit gives it.
    void DetailFor(float pixelsPerUnit) { detail_.emplace(view_.position, view_.rotation, pixelsPerUnit); }
    void Add(const DrawRequest& request, const Mat4& model, const Color& tint = Color::White(),
             const Vec4& uvRect = Vec4(0, 0, 1, 1));
    // Sorts the see-through draws and joins those that can go in one draw.
    void Finish();

    const std::vector<DrawBatch>& opaque() const { return opaque_.batches; }
    const std::vector<DrawBatch>& shadows() const { return shadows_.batches; }
    const std::vector<DrawBatch>& masks() const { return masks_.batches; }
    const std::vector<DrawBatch>& transparent() const { return transparent_; }
    std::size_t batchCount() const {
        return opaque_.batches.size() + shadows_.batches.size() + masks_.batches.size() + transparent_.size();
    }

private:
    struct Sorted {
        DrawBatch batch;  // without instances: `instance` is its one
        DrawInstance instance;
        float distance;
        std::size_t sequence;
    };
    struct Grouped {
        std::vector<DrawBatch> batches;
        std::unordered_multimap<std::size_t, std::size_t> byState;  // state hash → batch index
    };
    static void AddGrouped(Grouped& into, const DrawBatch& key, const DrawInstance& instance);
    // Where the run of sorted see-through draws that may share batches, from `begin`, ends.
    std::size_t RunEnd(std::size_t begin) const;

    ViewPoint view_;
    std::optional<Frustum> frustum_;
    std::optional<LevelOfDetail> detail_;
    Grouped opaque_, shadows_, masks_;
    std::vector<DrawBatch> transparent_;
    std::vector<Sorted> pending_;
};

// The same opaque batches with those that differ only in colour joined: each instance carries its
// colour in its tint, so the GPU draws each mesh and texture once. Opaque draws need no order.
std::vector<DrawBatch> JoinColours(const std::vector<DrawBatch>& opaque);

// Collects the draws of every enabled renderer of the world that `include` takes (all of
// them when it is empty).
void CollectDraws(const RenderWorld& world, DrawList& list,
                  const std::function<bool(const Renderer&)>& include = {});

}  // namespace engine
