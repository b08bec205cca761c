#pragma once
// One renderer of a friend's model (or of a loose skin piece) with its two looks: the grey of
// idle and knocked-out friends, and its normal colours.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Duvevidi::Runner::Friends {

struct SkinMaterial {
    std::vector<engine::Ref<engine::Material>> grayMaterials;
    std::vector<engine::Ref<engine::Material>> normalMaterials;
    engine::Ref<engine::Renderer> renderer;

    void Reflect(engine::Reflector& r);
};

// Gives every renderer of `skins` its grey or its normal shared material list.
void ShowGray(const std::vector<SkinMaterial>& skins);
void ShowNormal(const std::vector<SkinMaterial>& skins);

}  // namespace Duvevidi::Runner::Friends
