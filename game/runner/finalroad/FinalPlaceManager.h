#pragma once
// The final road behind the boss: a strip of numbered places (x 1.0, x 1.1, …) built when the
// battle starts, coloured one by one as the thrown boss flies over them.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/runner/finalroad/FinalPlaceItem.h"

namespace Duvevidi::Runner {

class FinalPlaceManager : public engine::Component {
public:
    engine::Ref<FinalPlaceItem> finalPlaceItemPrefab;  // the template, at the start of the road
    engine::Ref<engine::Material> material1;
    engine::Ref<engine::Material> material2;
    engine::Ref<engine::Material> material3;  // base of a passed place's colour
    std::vector<engine::Color> colors;        // from the lowest multipliers to the highest
    float maxValue = 20;

    // The places not yet passed, by their world z without fraction.
    std::map<int, engine::Ref<FinalPlaceItem>> items;
    bool isBlue = true;
    float count = 0;

    void Reflect(engine::Reflector& r) override;

    engine::Vec3 GetStartPosition() const;

    // Builds the places from x 1.0 up to `value`, each one place length further along the
    // template parent's −z; `itemLenght` is that length (1 when no place is made).
    void CreateRoad(float value, float& itemLenght);
    // Colours every place not yet passed whose key is from 0 to `z`, once.
    void SetPassed(int z);
    // The place, passed or not, whose block reaches over the world z `z`; none off the road.
    FinalPlaceItem* PlaceAt(float z) const;

private:
    FinalPlaceItem* MakePlace(float value, float& itemLenght);
    engine::Material* PassedMaterial(const engine::Color& color);

    std::vector<engine::Ref<FinalPlaceItem>> places_;  // every place of the road, in order
    // The colours given to passed places, one material per colour, shared by the places.
    std::vector<std::unique_ptr<engine::Material>> passedMaterials_;
};

}  // namespace Duvevidi::Runner
