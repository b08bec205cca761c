/*
 * Clones a template into one place per multiplier and recolours places once they are passed.
 * CreateRoad files each place twice: in a map by whole world z, which SetPassed empties as it
 * colours, and in a list that PlaceAt searches, so a passed place can still be found.
 */
#include "game/runner/finalroad/FinalPlaceManager.h"

#include <algorithm>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/runner/finalroad/PlaceLadder.h"

namespace Duvevidi::Runner {

void FinalPlaceManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("finalPlaceItemPrefab", finalPlaceItemPrefab);
    r.Field("material1", material1);
    r.Field("material2", material2);
    r.Field("material3", material3);
    r.Field("colors", colors);
    r.Field("maxValue", maxValue);
}

engine::Vec3 FinalPlaceManager::GetStartPosition() const { return finalPlaceItemPrefab->transform()->position(); }

void FinalPlaceManager::CreateRoad(float value, float& itemLenght) {
    count = 0;
    isBlue = true;
    // Hidden before cloning, so a copy is shown only once it has its label, surface and position.
    finalPlaceItemPrefab->gameObject()->SetActive(false);
    itemLenght = 1;
    items.clear();
    places_.clear();
    for (float a : PlaceValues(value)) {
        FinalPlaceItem* place = MakePlace(a, itemLenght);
        // Keys are unique while a place is at least one unit long.
        items.emplace(static_cast<int>(place->transform()->position().z), place);
        places_.emplace_back(place);
        count += 1;
        place->gameObject()->SetActive(true);
    }
}

FinalPlaceItem* FinalPlaceManager::MakePlace(float value, float& itemLenght) {
    engine::Transform* templ = finalPlaceItemPrefab->transform();
    FinalPlaceItem* place = engine::Instantiate(finalPlaceItemPrefab.get(), templ->parent());
    // Must come before the positioning, as it writes the block's length into itemLenght: with
    // length 2, the fourth place (count 3) lies 6 units from the template.
    place->Set(isBlue ? material1 : material2, value, itemLenght);
    isBlue = !isBlue;
    place->transform()->localPosition(templ->localPosition() - engine::math::kForward * count * itemLenght);
    return place;
}

void FinalPlaceManager::SetPassed(int z) {
    // Keys were cut towards zero, so a place at z 7.9 is passed at 7; negative keys are left
    // alone. The erase also runs after `continue`, dropping destroyed places.
    for (auto it = items.lower_bound(0); it != items.end() && it->first <= z; it = items.erase(it)) {
        FinalPlaceItem* place = it->second.get();
        if (!place) continue;
        engine::Color fallback = material3 ? material3->color : engine::Color::White();
        place->Set(PassedMaterial(PassedColor(colors, maxValue, place->GetValue(), fallback)));
    }
}

FinalPlaceItem* FinalPlaceManager::PlaceAt(float z) const {
    for (const auto& place : places_)
        if (place && place->Spans(z)) return place.get();
    return nullptr;
}

// Each material is allocated separately, so its address holds while the vector grows and places
// keep using it.
engine::Material* FinalPlaceManager::PassedMaterial(const engine::Color& color) {
    auto same = std::find_if(passedMaterials_.begin(), passedMaterials_.end(),
                             [&](const auto& m) { return m->color == color; });
    if (same != passedMaterials_.end()) return same->get();
    auto made = std::make_unique<engine::Material>();
    if (material3) made->CopyFrom(*material3);
    made->color = color;
    passedMaterials_.push_back(std::move(made));
    return passedMaterials_.back().get();
}

ENGINE_REGISTER_TYPE(FinalPlaceManager, "FinalPlaceManager")

}  // namespace Duvevidi::Runner
