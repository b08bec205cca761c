#pragma once
// Base of everything that draws: mesh, skinned, sprite and text renderers, blob shadows. Holds
// the enabled flag (the component's own) and the ordered material list. "The shared material"
// is the first of the list; per-instance copies are made on first access through materials().
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

class Renderer : public Component {
public:
    ~Renderer() override;

    void Reflect(Reflector& r) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void sharedMaterials(std::vector<Ref<Material>> list);
    // The first material of the list, or null.
    Material* sharedMaterial() const;
    // Sets the first material, keeping the rest of the list.
    void sharedMaterial(Ref<Material> material);

    // This renderer's own copies of its materials, made the first time a slot is asked for;
    // changing them changes no other renderer. Empty slots stay empty.
    std::vector<Material*> materials();
    Material* material();
    // Gives this renderer its own copy of `source` as its first material.
    Material* material(const Material& source);

    // The material of slot `index` as drawn (null when missing or gone).
    Material* MaterialAt(std::size_t index) const;

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;
    // Hands this renderer's draws of the frame to the list.
    virtual void CollectDraws(DrawList& list) = 0;

private:
    Material* OwnCopy(const Material& source);
    void DropUnusedCopies();

    std::vector<Ref<Material>> sharedMaterials_;
    std::vector<std::unique_ptr<Material>> ownCopies_;
};

}  // namespace engine
