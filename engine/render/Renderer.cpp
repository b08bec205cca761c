/*
 * Manages a renderer's material slots and its place in the scene's RenderWorld, which it joins
 * when enabled and leaves when disabled. Slots are handles that may point at shared materials or
 * at copies this renderer owns; asking through materials() or material() swaps a shared one for an
 * own copy. The setters then free copies that no slot holds, so a pointer obtained earlier dies
 * once its slot is replaced.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("materials", sharedMaterials_);
}

// A copy of a renderer that had its own materials gets its own copies too, instead of
// pointing at materials that go away with the original.
void Renderer::OnValidate() {
    // Only copies owned by another renderer are replaced; a material without an owner stays
    // shared.
    for (auto& slot : sharedMaterials_)
        if (Material* m = slot.get(); m && m->owner() && m->owner() != this) slot = OwnCopy(*m);
}

void Renderer::OnEnable() { scene()->GetSubsystem<RenderWorld>().renderers.Add(this); }
void Renderer::OnDisable() { scene()->GetSubsystem<RenderWorld>().renderers.Remove(this); }

void Renderer::sharedMaterials(std::vector<Ref<Material>> list) {
    sharedMaterials_ = std::move(list);
    DropUnusedCopies();
}

Material* Renderer::sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].get(); }

void Renderer::sharedMaterial(Ref<Material> material) {
    if (sharedMaterials_.empty()) sharedMaterials_.emplace_back();
    sharedMaterials_[0] = std::move(material);
    DropUnusedCopies();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (auto& slot : sharedMaterials_) {
        Material* m = slot.get();
        // Both the slot and m take the copy, so later calls find an owned material and return the
        // same one.
        if (m && m->owner() != this) slot = m = OwnCopy(*m);
        out.push_back(m);
    }
    return out;
}

Material* Renderer::material() {
    if (sharedMaterials_.empty()) return nullptr;
    Material* m = sharedMaterials_[0].get();
    if (m && m->owner() != this) sharedMaterials_[0] = m = OwnCopy(*m);
    return m;
}

Material* Renderer::material(const Material& source) {
    // The copy comes first: source may be this renderer's current first material, which
    // sharedMaterial() may free.
    Material* copy = OwnCopy(source);
    sharedMaterial(copy);
    return copy;
}

Material* Renderer::MaterialAt(std::size_t index) const {
    return index < sharedMaterials_.size() ? sharedMaterials_[index].get() : nullptr;
}

Material* Renderer::OwnCopy(const Material& source) {
    auto copy = std::make_unique<Material>();
    copy->CopyFrom(source);
    copy->name(source.name() + " (Instance)");
    copy->owner_ = this;
    // Held by unique_ptr, so the material's address stays put when the vector grows.
    ownCopies_.push_back(std::move(copy));
    return ownCopies_.back().get();
}

// Copies no slot uses any more are freed; handles to them then test false.
void Renderer::DropUnusedCopies() {
    std::erase_if(ownCopies_, [&](const std::unique_ptr<Material>& copy) {
        return std::none_of(sharedMaterials_.begin(), sharedMaterials_.end(),
                            [&](const Ref<Material>& slot) { return slot.get() == copy.get(); });
    });
}

}  // namespace engine
