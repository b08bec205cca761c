/*
 * Switches a set of renderers between their grey and normal materials, with one shared loop behind
 * both looks.
 */
#include "game/runner/friends/SkinMaterial.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Runner::Friends {

void SkinMaterial::Reflect(engine::Reflector& r) {
    r.Field("grayMaterials", grayMaterials);
    r.Field("normalMaterials", normalMaterials);
    r.Field("renderer", renderer);
}

namespace {
using MaterialList = std::vector<engine::Ref<engine::Material>> SkinMaterial::*;

// The look is chosen by pointer to member, so a further look needs only a new list in SkinMaterial
// and a one-line wrapper.
void Show(const std::vector<SkinMaterial>& skins, MaterialList list) {
    for (const SkinMaterial& skin : skins)
        skin.renderer->sharedMaterials(skin.*list);
}
}  // namespace

void ShowGray(const std::vector<SkinMaterial>& skins) { Show(skins, &SkinMaterial::grayMaterials); }

void ShowNormal(const std::vector<SkinMaterial>& skins) { Show(skins, &SkinMaterial::normalMaterials); }

}  // namespace Duvevidi::Runner::Friends
