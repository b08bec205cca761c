/*
 * Sorts one frame's draw requests into batches that share mesh and state. Add drops what is
 * invalid or out of view, groups opaque, shadow and mask draws at once through a hash, and holds
 * see-through draws back, since their order is known only when all have arrived. Finish then sorts
 * those and joins them run by run, so it has to come after the last Add; CollectDraws does both in
 * that order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderWorld.h"

namespace engine {

bool DrawBatch::SameState(const DrawBatch& o) const {
    return mesh == o.mesh && subMesh == o.subMesh && look == o.look && pass == o.pass && mask == o.mask &&
           cullBackFaces == o.cullBackFaces && sortingOrder == o.sortingOrder;
}

namespace {
std::size_t Mix(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// Equal states must give equal hashes, or a batch would be split in two. Different states may
// share a hash, as AddGrouped compares them in full.
std::size_t StateHash(const DrawBatch& b) {
    std::size_t h = std::hash<const void*>()(b.mesh);
    for (float f : {b.look.color.r, b.look.color.g, b.look.color.b, b.look.color.a, b.look.alphaCutoff})
        h = Mix(h, std::hash<float>()(f));
    h = Mix(h, std::hash<const void*>()(b.look.texture));
    const int flags = (b.look.lit ? 1 : 0) | (b.cullBackFaces ? 4 : 0) |
                      (static_cast<int>(b.mask) << 3) | (static_cast<int>(b.pass) << 5);
    for (int v : {b.subMesh, flags, b.sortingOrder}) h = Mix(h, std::hash<int>()(v));
    return h;
}
}  // namespace

void DrawList::AddGrouped(Grouped& into, const DrawBatch& key, const DrawInstance& instance) {
    const std::size_t hash = StateHash(key);
    auto [first, last] = into.byState.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        DrawBatch& batch = into.batches[it->second];
        if (batch.SameState(key)) {
            batch.instances.push_back(instance);
            return;
        }
    }
    // The index is stored, not a pointer, because the vector of batches may move as it grows.
    into.byState.emplace(hash, into.batches.size());
    into.batches.push_back(key);
    into.batches.back().instances.push_back(instance);
}

void DrawList::Add(const DrawRequest& r, const Mat4& model, const Color& tint, const Vec4& uvRect) {
    if (!r.mesh || r.subMesh < 0 || r.subMesh >= r.mesh->subMeshCount()) return;
    // Culling and the choice of detail both use the box of the full mesh, before a coarse one may
    // take its place.
    const Bounds box = r.mesh->bounds().Transformed(model);
    if (frustum_ && !frustum_->Intersects(box)) return;
    DrawBatch key;
    key.mesh = detail_ ? detail_->Choose(*r.mesh, model, box) : r.mesh;
    key.subMesh = r.subMesh;
    key.look = r.look;
    key.pass = r.pass;
    key.mask = r.mask;
    key.cullBackFaces = r.cullBackFaces;
    key.sortingOrder = r.sortingOrder;
    const DrawInstance instance{model, tint, uvRect};
    switch (r.pass) {
        case DrawPass::Opaque: AddGrouped(opaque_, key, instance); return;
        case DrawPass::Shadow: AddGrouped(shadows_, key, instance); return;
        case DrawPass::Mask: AddGrouped(masks_, key, instance); return;
        case DrawPass::Transparent: break;
    }
    // Without a sort point, the draw is placed by the translation column of its matrix.
    const Vec3 point = r.sortPoint ? *r.sortPoint : Vec3(model[3]);
    pending_.push_back({std::move(key), instance, glm::length(point - view_.position), pending_.size()});
}

void DrawList::Finish() {
    // Lower sorting orders first; within one, far before near; ties keep the order of arrival.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.batch.sortingOrder != b.batch.sortingOrder) return a.batch.sortingOrder < b.batch.sortingOrder;
        return a.distance > b.distance;
    });
    for (std::size_t begin = 0, end = 0; begin < pending_.size(); begin = end) {
        end = RunEnd(begin);
        // The search for an equal batch starts at this run's first batch. Joining one from an
        // earlier run would draw this instance before the draws that lie between them. Unlit draws
        // of one colour with textures A, B, A give two batches, A with two instances and then B; a
        // lit draw after the first A ends the run and keeps the two A draws apart.
        const std::size_t runBatches = transparent_.size();
        for (std::size_t k = begin; k < end; ++k) {
            Sorted& s = pending_[k];
            auto same = std::find_if(transparent_.begin() + static_cast<std::ptrdiff_t>(runBatches), transparent_.end(),
                                     [&](const DrawBatch& b) { return b.SameState(s.batch); });
            // Inserting may move the vector, so the iterator is taken anew from the result.
            if (same == transparent_.end()) same = transparent_.insert(transparent_.end(), std::move(s.batch));
            same->instances.push_back(s.instance);
        }
    }
    pending_.clear();
}

// Unlit see-through draws of one colour give the same pixels in any order (a colour blended
// over itself), so a run of them is grouped by mesh and texture, in order of first use. Any
// other draw joins only its equal neighbours.
std::size_t DrawList::RunEnd(std::size_t begin) const {
    const Sorted& first = pending_[begin];
    // Each draw is compared with the first of the run, so the whole run shares one colour, tint,
    // mask and sorting order. A lit first draw takes only draws of its exact state.
    auto joins = [&](const Sorted& s) {
        if (first.batch.look.lit) return first.batch.SameState(s.batch);
        const DrawBatch& a = first.batch;
        const DrawBatch& b = s.batch;
        return !b.look.lit && a.look.color == b.look.color && first.instance.tint == s.instance.tint &&
               a.mask == b.mask && a.sortingOrder == b.sortingOrder;
    };
    std::size_t end = begin + 1;
    while (end < pending_.size() && joins(pending_[end])) ++end;
    return end;
}

std::vector<DrawBatch> JoinColours(const std::vector<DrawBatch>& opaque) {
    std::vector<DrawBatch> joined;
    for (const DrawBatch& batch : opaque) {
        DrawBatch key = batch;
        // With the colour set to white in each key, SameState no longer tells batches apart by it.
        key.look.color = Color::White();
        key.instances.clear();
        auto same = std::find_if(joined.begin(), joined.end(), [&](const DrawBatch& b) { return b.SameState(key); });
        if (same == joined.end()) same = joined.insert(joined.end(), std::move(key));
        for (DrawInstance instance : batch.instances) {
            const Color& c = batch.look.color;
            // The product moves the batch colour into the tint: a red of 0.5 in the tint and 0.4
            // in the colour give 0.2, drawn with white.
            instance.tint = {instance.tint.r * c.r, instance.tint.g * c.g, instance.tint.b * c.b, instance.tint.a * c.a};
            same->instances.push_back(instance);
        }
    }
    return joined;
}

void CollectDraws(const RenderWorld& world, DrawList& list, const std::function<bool(const Renderer&)>& include) {
    for (Renderer* r : world.renderers.items())
        if (!include || include(*r)) r->CollectDraws(list);
    list.Finish();
}

}  // namespace engine
