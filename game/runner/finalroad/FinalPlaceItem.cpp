#include "game/runner/finalroad/FinalPlaceItem.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/runner/finalroad/PlaceLadder.h"

namespace Duvevidi::Runner {

void FinalPlaceItem::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("text", text);
    r.Field("meshRenderer", meshRenderer);
    r.Field("cube", cube);
}

void FinalPlaceItem::Set(engine::Ref<engine::Material> material, float value, float& itemLenght) {
    GetValue(value);
    if (text) text->text = PlaceLabel(value);
    Set(std::move(material));
    // Without a cube the place counts as one unit long.
    itemLenght = cube ? cube->localScale().z : 1.0f;
}

// Shared, not copied: every place of one surface is drawn in one instanced batch.
void FinalPlaceItem::Set(engine::Ref<engine::Material> material) {
    if (meshRenderer) meshRenderer->sharedMaterial(std::move(material));
}

bool FinalPlaceItem::Spans(float z) const {
    if (!cube) return false;
    // The block is the unit box scaled by the cube's transform.
    const float a = cube->TransformPoint({0, 0, -0.5f}).z;
    const float b = cube->TransformPoint({0, 0, 0.5f}).z;
    return std::min(a, b) <= z && z <= std::max(a, b);
}

ENGINE_REGISTER_TYPE(FinalPlaceItem, "FinalPlaceItem")

}  // namespace Duvevidi::Runner
