#pragma once
// The runner shown on the store's tabs: the chosen skin made at the tab's pivot, in the chosen
// colour and wearing the chosen item, so the player sees the choice on the runner.
#include "engine/scene/GameObject.h"
#include "game/core/records/StoreData.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::UI::SkinPreview {

// The preview standing at the pivot, or null.
engine::GameObject* Find(const engine::GameObject& pivot);
// Replaces the preview by the record's skin in the record's colour and worn item; null, with a warning, when
// the record names no skin with a template.
engine::GameObject* Rebuild(engine::GameObject& pivot, const StoreData& storeData, const Store::StoreConfig& storeConfig);
// Gives the preview's body the colour's material.
void SetColor(engine::GameObject& preview, const Store::ColorItemConfig& color);

}  // namespace Duvevidi::UI::SkinPreview
