/*
 * Works out which loaded assets must stay by counting references and then following them. The
 * graph lists each asset's objects, counts the references that asset fields hold to them, and
 * compares those counts with each object's life token. A surplus marks the asset as held from
 * outside, and InUse spreads that mark along the references between assets.
 */
#include "engine/assets/AssetUsage.h"

#include <unordered_map>

#include "engine/reflect/FieldOps.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

void CollectTree(GameObject& go, std::vector<Object*>& out) {
    out.push_back(&go);
    for (const auto& c : go.components()) out.push_back(c.get());
    for (Transform* child : go.transform()->rawChildren()) CollectTree(*child->gameObject(), out);
}

std::vector<Object*> ObjectsOf(const LoadedAsset& asset) {
    std::vector<Object*> out;
    for (const auto& owned : asset.owned) out.push_back(owned.get());
    if (asset.root) CollectTree(*asset.root, out);
    return out;
}

void VisitReferences(Object& object, const RefVisitor& visit) {
    const TypeInfo* type = TypeRegistry::Of(object);
    if (!type) return;
    for (const auto& f : type->Fields())
        if (f.ops->visitRefs) f.ops->visitRefs(FieldAddress(object, f), visit);
}

class UsageGraph {
public:
    explicit UsageGraph(const std::vector<const LoadedAsset*>& assets) : assets_(assets), edges_(assets.size()) {
        for (std::size_t i = 0; i < assets.size(); ++i) {
            objects_.push_back(ObjectsOf(*assets[i]));
            for (Object* o : objects_.back()) owner_[o] = i;
        }
        // A second loop, because a reference may point to an asset later in the list: owner_ must
        // be complete before Count looks targets up.
        for (std::size_t i = 0; i < assets.size(); ++i)
            for (Object* o : objects_[i]) VisitReferences(*o, [&](const RefBase& ref) { Count(i, ref); });
    }

    // Starts from the assets held from outside and follows their edges. Two files that refer just
    // to each other are never reached, so a cycle does not keep itself alive. The used check ends
    // the walk when files in use form a cycle.
    std::unordered_set<const LoadedAsset*> InUse() const {
        std::vector<bool> used(assets_.size(), false);
        std::vector<std::size_t> pending;
        for (std::size_t i = 0; i < assets_.size(); ++i)
            if (HeldFromOutside(i)) pending.push_back(i);
        while (!pending.empty()) {
            std::size_t i = pending.back();
            pending.pop_back();
            if (used[i]) continue;
            used[i] = true;
            for (std::size_t j : edges_[i]) pending.push_back(j);
        }
        std::unordered_set<const LoadedAsset*> out;
        for (std::size_t i = 0; i < assets_.size(); ++i)
            if (used[i]) out.insert(assets_[i]);
        return out;
    }

private:
    // References to objects outside the given assets are ignored. One within the same asset is
    // counted as inside but adds no edge.
    void Count(std::size_t from, const RefBase& ref) {
        Object* target = ref.object();
        auto it = target ? owner_.find(target) : owner_.end();
        if (it == owner_.end()) return;
        ++heldByAssets_[target];
        if (it->second != from) edges_[from].push_back(it->second);
    }

    // Each Ref shares its object's life token, so every holder beyond the object itself and the
    // loaded assets' own fields is someone outside.
    bool HeldFromOutside(std::size_t i) const {
        for (Object* o : objects_[i]) {
            auto held = heldByAssets_.find(o);
            long inside = held == heldByAssets_.end() ? 0 : held->second;
            // With a use count of 4, of which 2 are asset fields, 4 - 1 - 2 leaves 1 outside
            // holder.
            if (o->LifeToken().use_count() - 1 - inside > 0) return true;
        }
        return false;
    }

    const std::vector<const LoadedAsset*>& assets_;
    std::vector<std::vector<Object*>> objects_;
    std::unordered_map<const Object*, std::size_t> owner_;
    std::unordered_map<const Object*, long> heldByAssets_;
    std::vector<std::vector<std::size_t>> edges_;
};

}  // namespace

std::unordered_set<const LoadedAsset*> AssetsInUse(const std::vector<const LoadedAsset*>& assets) {
    return UsageGraph(assets).InUse();
}

}  // namespace engine
