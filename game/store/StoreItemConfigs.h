#pragma once
// The entries of the store catalogue: value records stored inline in their catalogue arrays.
// Looks that come from other parts of the game (sprites, materials, templates, drop looks) are
// references that may stay empty until those parts exist. The templates of skins and worn items
// are loaded when first worn or shown.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/LazyRef.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"
#include "engine/scene/GameObject.h"

namespace Duvevidi::Store {

// The starting state of an entry in the catalogue, and the display state of a store cell.
enum class StoreItemState : int { Locked = 0, Selected = 1, Unlocked = 2, Available = 3 };
ENGINE_ENUM_NAMES(StoreItemState, "Locked", "Selected", "Unlocked", "Available")

// Selected and Unlocked entries are owned from the start; Available counts as locked.
inline bool IsUnlockedFromStart(StoreItemState state) {
    return state == StoreItemState::Selected || state == StoreItemState::Unlocked;
}

struct StoreBaseItemConfig {
    int id = 0;  // equal to the entry's position in its array
    engine::Ref<engine::Object> icon;        // sprite
    engine::Ref<engine::Object> lockedIcon;  // sprite
    StoreItemState state = StoreItemState::Locked;
    bool isGift = false;  // never picked by a paid unlock
    void Reflect(engine::Reflector& r);
};

struct SkinItemConfig {
    std::string name;
    StoreBaseItemConfig baseConfig;
    engine::LazyRef<engine::GameObject> runnerSkinManager;  // template of the runner's look
    engine::LazyRef<engine::GameObject> boxersSkinManager;  // template of the fighter's look
    void Reflect(engine::Reflector& r);
};

struct BossSkinItemConfig {
    std::string name;
    StoreBaseItemConfig baseConfig;
    engine::LazyRef<engine::GameObject> boxersSkinManager;  // template of the boss look
    void Reflect(engine::Reflector& r);
};

struct ColorItemConfig {
    std::string name;
    StoreBaseItemConfig baseConfig;
    engine::Ref<engine::Object> skinMaterial;  // main material of the runner's skin
    engine::Ref<engine::Asset> dropConfig;     // look of the paint drops in this colour
    void Reflect(engine::Reflector& r);
};

struct ItemAssetConfig {
    std::string name;  // also the key under which a skin's anchors carry the item
    StoreBaseItemConfig baseConfig;
    engine::LazyRef<engine::GameObject> itemAssetManager;  // template of the worn item
    int adsToUnlock = 0;
    void Reflect(engine::Reflector& r);
};

}  // namespace Duvevidi::Store
