// The runner's look: the skin of the level, its worn item, its colour, and the fighter or boss
// look it takes at the end of the road.
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/player/CatalogueEntry.h"
#include "game/player/ItemAssetID.h"
#include "game/player/ItemAssetManager.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/ZorvoPlayerManager.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::Player {

namespace {
// Level 1 wears entry 0 and the list repeats. Taken non-negative, and wide enough that any
// stored level (even the lowest int) still names an entry.
int SkinIndexOfLevel(int levelNumber, int skinCount) {
    // With 5 skins, level 7 gives 6 % 5 = 1, while level 0 gives -1, which the next line lifts to
    // 4. skinCount is a divisor and must not be 0; Init handles an empty list before calling.
    const long long i = (static_cast<long long>(levelNumber) - 1) % skinCount;
    return static_cast<int>(i < 0 ? i + skinCount : i);
}

// Null when the saved colorIndex is outside the list, which CatalogueEntry has then logged, so
// callers check the result.
const Store::ColorItemConfig* ColourOf(const StoreData& store, const Store::StoreConfig* catalogue) {
    const Store::ColorsConfig& colours = *catalogue->GetColorsConfig();
    return CatalogueEntry(colours, colours.GetItems(), store.colorIndex, "colours");
}
}  // namespace

void ZorvoPlayerManager::DestroySkin() {
    if (auto* old = skinConteiner->GetComponentInChildren<PlayerSkinManager>()) engine::Destroy(old->gameObject());
}

bool ZorvoPlayerManager::WearSkin(engine::GameObject* skinTemplate, const std::string& entry) {
    auto* look = skinTemplate ? skinTemplate->GetComponent<PlayerSkinManager>() : nullptr;
    // A null template and one without the component end alike: nothing is instantiated,
    // playerSkinManager is left as it was, and the false result lets the caller try a fallback.
    if (!look) {
        engine::Log::Error("store catalogue: the skin '", entry, "' has no template with a PlayerSkinManager");
        return false;
    }
    // Parented to skinConteiner because DestroySkin looks for the old skin among that container's
    // children.
    playerSkinManager = engine::Instantiate(look, skinConteiner->position(), skinConteiner->rotation(), skinConteiner.get());
    playerSkinManager->HidePhysics();
    return true;
}

// The member pointer selects which template of each entry is tried: Init passes the runner look,
// SetNextSkin the boxer look.
bool ZorvoPlayerManager::WearFirstThatLoads(const std::vector<Store::SkinItemConfig>& skins,
                                            engine::LazyRef<engine::GameObject> Store::SkinItemConfig::*look) {
    for (const Store::SkinItemConfig& skin : skins) {
        engine::GameObject* skinTemplate = (skin.*look).get();
        // Makes the same test as WearSkin beforehand, so unusable entries are passed over without
        // another error and the warning names a skin that can be worn.
        if (!skinTemplate || !skinTemplate->GetComponent<PlayerSkinManager>()) continue;
        engine::Log::Warning("store catalogue: the runner wears the skin '", skin.name, "' instead");
        return WearSkin(skinTemplate, skin.name);
    }
    return false;
}

void ZorvoPlayerManager::Init(IArenaManager* arena, std::shared_ptr<StoreData> store, LevelData levelData,
                              const Store::StoreConfig* catalogue) {
    DestroySkin();
    const auto& skins = catalogue->GetSkinsConfig()->GetItems();
    if (skins.empty()) {
        engine::Log::Error("store catalogue ", catalogue->GetSkinsConfig()->path(), ": no skins; the runner has no look");
    } else {
        const int index = SkinIndexOfLevel(levelData.number, static_cast<int>(skins.size()));
        // Records the level's own index even if a fallback is worn below, since SetNextSkin counts
        // on from it.
        store->skinIndex = index;
        const Store::SkinItemConfig& skin = skins[static_cast<std::size_t>(index)];
        // The fallback search runs only when the level's own skin fails. Item and colour go on the
        // new instance, so they must come after it, and are skipped when nothing could be worn.
        if (WearSkin(skin.runnerSkinManager.get(), skin.name) ||
            WearFirstThatLoads(skins, &Store::SkinItemConfig::runnerSkinManager)) {
            SetItemAsset(playerSkinManager.get(), *store, catalogue);
            SetColor(store, catalogue);
        }
    }
    IPlayerManager::Init(arena, store, levelData, catalogue);
    if (playerSkinManager) SetAnimator(playerSkinManager->GetAnimator());
}

void ZorvoPlayerManager::SetNextSkin(const Store::StoreConfig* catalogue) {
    DestroySkin();
    const Store::SkinsConfig* skins = catalogue->GetSkinsConfig();
    // With 5 skins, a runner on index 3 converts into the boxer look of entry 4; on index 4 the
    // sum is 5, past the end, so the boss branch is taken and the index returns to 0.
    int index = storeData->skinIndex + 1;
    const engine::LazyRef<engine::GameObject>* next = nullptr;
    std::string name;
    if (index < static_cast<int>(skins->GetItems().size())) {
        storeData->isBoss = false;
        const Store::SkinItemConfig& skin = skins->GetItems()[static_cast<std::size_t>(index)];
        next = &skin.boxersSkinManager;
        name = skin.name;
    } else {
        storeData->isBoss = true;
        index = 0;
        if (auto* boss = CatalogueEntry(*skins, skins->GetBossItems(), storeData->bossIndex, "boss skins")) {
            next = &boss->boxersSkinManager;
            name = boss->name;
        }
    }
    isBoss = storeData->isBoss;
    // Stored before the look is tried, so isBoss and skinIndex have moved on even when one of the
    // returns below is taken.
    storeData->skinIndex = index;
    // Null only when bossIndex is outside the boss list.
    if (!next) return;
    // The fallback searches the ordinary skins, also for a boss. isBoss stays true then, so the
    // replacement gets neither item nor colour.
    if (!WearSkin(next->get(), name) && !WearFirstThatLoads(skins->GetItems(), &Store::SkinItemConfig::boxersSkinManager))
        return;
    // A boss skin keeps its own look.
    if (!isBoss) {
        SetItemAsset(playerSkinManager.get(), *storeData, catalogue);
        SetColor(storeData, catalogue);
    }
    SetAnimator(playerSkinManager->GetAnimator());
}

void ZorvoPlayerManager::SetColor(std::shared_ptr<StoreData> store, const Store::StoreConfig* catalogue) {
    // Needs a skin already worn, as playerSkinManager is used without a check; Init and
    // SetNextSkin call this only after one was put on.
    if (const auto* colour = ColourOf(*store, catalogue))
        playerSkinManager->SetMainMaterial(dynamic_cast<engine::Material*>(colour->skinMaterial.get()));
}

Plenko::Effects::DropConfig* ZorvoPlayerManager::GetDropConfig() const {
    const auto* colour = ColourOf(*storeData, storeConfig);
    // Null also when the colour's asset is of another type than DropConfig.
    return colour ? dynamic_cast<Plenko::Effects::DropConfig*>(colour->dropConfig.get()) : nullptr;
}

void ZorvoPlayerManager::SetItemAsset(PlayerSkinManager* pSkinManager, const StoreData& store,
                                      const Store::StoreConfig* catalogue) {
    // A negative index means no item is worn and returns quietly, whereas an index past the end of
    // the list is logged by CatalogueEntry.
    if (store.itemIndex < 0) return;
    const Store::ItemAssetsConfig& items = *catalogue->GetItemAssetsConfig();
    const auto* item = CatalogueEntry(items, items.GetItems(), store.itemIndex, "worn items");
    if (!item) return;
    ItemAssetID* anchor = FindItemAssetID(pSkinManager, item->name);
    if (!anchor) return;
    // Clears the anchor first so that items do not pile up on it. Only the chosen anchor is
    // searched; an item on a different anchor stays.
    if (auto* old = anchor->GetComponentInChildren<ItemAssetManager>()) engine::Destroy(old->gameObject());
    engine::Transform* at = anchor->transform();
    engine::Instantiate(item->itemAssetManager.get(), at->position(), at->rotation(), at);
}

ItemAssetID* ZorvoPlayerManager::FindItemAssetID(PlayerSkinManager* pSkinManager, const std::string& itemName) {
    std::vector<ItemAssetID*> anchors;
    pSkinManager->GetComponentsInChildren(anchors);
    // The first anchor listing the name wins, so if two anchors share an id the later one is
    // ignored. Names must match exactly, including case.
    for (ItemAssetID* anchor : anchors)
        for (const std::string& id : anchor->GetIds())
            if (id == itemName) return anchor;
    return nullptr;
}

}  // namespace Duvevidi::Player
