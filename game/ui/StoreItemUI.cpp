/*
 * Shows one store cell: its state decides what is visible and pressable, and its catalogue entry
 * supplies the pictures. An AssetItemUI also takes its first state and its locked picture from the
 * entry, while colour and skin cells take only the icon and leave the state to their caller.
 */
#include "game/ui/StoreItemUI.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace Duvevidi::UI {
namespace {

const char* NameOf(Store::StoreItemState state) {
    // The null pointer serves only through its type, which selects the name list. The state's
    // value is the position in that list, so the names must keep the order of the enum's values,
    // counted from 0.
    return EnumNameList(static_cast<Store::StoreItemState*>(nullptr))[static_cast<std::size_t>(state)];
}

// Gives null for an empty reference or an object that is not a sprite; the callers then keep the
// picture already shown.
engine::Sprite* SpriteOf(const engine::Ref<engine::Object>& picture) { return dynamic_cast<engine::Sprite*>(picture.get()); }

}  // namespace

void StoreItemUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("buttonAnimation", buttonAnimation);
    r.Field("icon", icon);
    r.Field("activeMark", activeMark);
    r.Field("unknownMark", unknownMark);
    r.Field("selectedMark", selectedMark);
    r.Field("button", button);
}

void StoreItemUI::Awake() { button->onClick.AddListener(engine::Delegate<>(this, &StoreItemUI::RaiseClicked)); }

void StoreItemUI::SetState(StoreItemState state) {
    storeItemState = state;
    selectedMark->SetActive(state == StoreItemState::Selected);
    // Only Locked blocks presses; a Selected cell can still be pressed. The tint is refreshed
    // after this value changes, and the two lines below reuse it, so exactly one of the mark and
    // the icon is switched on.
    button->interactable = state != StoreItemState::Locked;
    button->RefreshTint();
    unknownMark->SetActive(!button->interactable);
    icon->gameObject()->SetActive(button->interactable);
}

void StoreItemUI::SetBase(const Store::StoreBaseItemConfig& itemConfig) {
    if (engine::Sprite* picture = SpriteOf(itemConfig.icon)) icon->sprite = picture;
}

void StoreItemUI::Animate() { buttonAnimation->Play(); }

void AssetItemUI::SetState(StoreItemState state) {
    if (state == StoreItemState::Selected) engine::Log::Warning("SetState ", NameOf(state));
    StoreItemUI::SetState(state);
}

void AssetItemUI::Set(const Store::ItemAssetConfig& itemAssetConfig) {
    const Store::StoreBaseItemConfig& base = itemAssetConfig.baseConfig;
    if (base.state == StoreItemState::Selected) engine::Log::Warning("Set ", base.id, "  ", NameOf(base.state));
    SetState(base.state);
    SetBase(base);
    // The locked picture goes onto unknownMark because SetState shows that mark in place of the
    // icon while the cell is locked.
    engine::Sprite* locked = SpriteOf(base.lockedIcon);
    engine::Image* lockedLook = unknownMark->GetComponent<engine::Image>();
    if (locked && lockedLook) lockedLook->sprite = locked;
}

void ColorItemUI::Set(const Store::ColorItemConfig& colorItemConfig) { SetBase(colorItemConfig.baseConfig); }

void SkinItemUI::Set(const Store::SkinItemConfig& skinItemConfig) { SetBase(skinItemConfig.baseConfig); }

ENGINE_REGISTER_TYPE(AssetItemUI, "AssetItemUI")
ENGINE_REGISTER_TYPE(ColorItemUI, "ColorItemUI")
ENGINE_REGISTER_TYPE(SkinItemUI, "SkinItemUI")

}  // namespace Duvevidi::UI
