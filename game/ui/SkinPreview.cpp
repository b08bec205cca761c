/*
 * Builds the store's preview runner under a pivot from the positions stored in the record. Rebuild
 * removes the old runner, makes the skin's template and then adds the colour and the worn item.
 * The preview is recognised only as the pivot's first child, so nothing else may stand before it.
 */
#include "game/ui/SkinPreview.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/ZorvoPlayerManager.h"

namespace Duvevidi::UI::SkinPreview {
namespace {

// The entry at a stored position; a record from an older catalogue may point past its end.
template <class T> const T* EntryAt(const std::vector<T>& items, int index) {
    // The sign is checked before the cast, which would turn -1 into a huge position. With three
    // entries, 2 gives the last one and 3 gives null.
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

engine::GameObject* Find(const engine::GameObject& pivot) {
    engine::Transform* first = pivot.transform()->childCount() > 0 ? pivot.transform()->GetChild(0) : nullptr;
    return first ? first->gameObject() : nullptr;
}

engine::GameObject* Rebuild(engine::GameObject& pivot, const StoreData& storeData, const Store::StoreConfig& storeConfig) {
    // The old runner goes before the skin is looked up, so a record without a usable skin does not
    // keep showing the previous choice.
    if (engine::GameObject* old = Find(pivot)) engine::Destroy(old);
    const Store::SkinItemConfig* skin = EntryAt(storeConfig.GetSkinsConfig()->GetItems(), storeData.skinIndex);
    if (!skin || !skin->runnerSkinManager) {
        engine::Log::Warning("the store preview has no skin template for skin ", storeData.skinIndex);
        return nullptr;
    }
    engine::Transform& at = *pivot.transform();
    engine::GameObject* preview = engine::Instantiate(skin->runnerSkinManager.get(), at.position(), at.rotation(), &at);
    // The colour is optional: a position outside the catalogue leaves the template's own material.
    if (const Store::ColorItemConfig* color = EntryAt(storeConfig.GetColorsConfig()->GetItems(), storeData.colorIndex))
        SetColor(*preview, *color);
    if (auto* skinManager = preview->GetComponent<Player::PlayerSkinManager>())
        Player::ZorvoPlayerManager::SetItemAsset(skinManager, storeData, &storeConfig);
    return preview;
}

void SetColor(engine::GameObject& preview, const Store::ColorItemConfig& color) {
    // A null picture of the material, or an object of another type, casts to null and leaves the
    // body unchanged.
    auto* material = dynamic_cast<engine::Material*>(color.skinMaterial.get());
    auto* body = preview.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (material && body) body->sharedMaterial(material);
}

}  // namespace Duvevidi::UI::SkinPreview
