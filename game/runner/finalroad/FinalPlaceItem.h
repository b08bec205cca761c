#pragma once
// One numbered place of the final road: a block with its surface and its "x 1.5" label.
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace Duvevidi::Runner {

class FinalPlaceItem : public engine::Component {
public:
    engine::Ref<engine::TextMesh> text;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> cube;  // its local z scale is the place's length

    void Reflect(engine::Reflector& r) override;

    // The multiplier of the place.
    float GetValue() const { return value_; }
    void GetValue(float value) { value_ = value; }

    // Labels the place with `value` and gives it `material`; `itemLenght` is the place's length.
    void Set(engine::Ref<engine::Material> material, float value, float& itemLenght);
    // Changes only the surface.
    void Set(engine::Ref<engine::Material> material);
    // Whether the block reaches over the world z `z`, seams included.
    bool Spans(float z) const;

private:
    float value_ = 0;
};

}  // namespace Duvevidi::Runner
