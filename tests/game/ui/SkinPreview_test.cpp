/*
 * Rebuilds the store's preview runner for two stored items and checks that the item it wears is
 * named after the catalogue entry at the stored index.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/player/ItemAssetManager.h"
#include "game/store/StoreConfig.h"
#include "game/ui/SkinPreview.h"

namespace Duvevidi::UI {
namespace {

// The store's preview runner wears the chosen item on its anchor, as the runner does in a level.
TEST(SkinPreview, WearsTheChosenItem) {
    // Starts from an empty asset cache, so the catalogue does not carry over from an earlier test.
    engine::Resources::Clear();
    engine::Scene scene;
    auto* catalogue = engine::Resources::Load<Store::StoreConfig>("Configs/StoreConfig");
    ASSERT_NE(catalogue, nullptr);
    engine::GameObject* pivot = scene.CreateGameObject("Pivot");
    // Both rounds use the same pivot, so the second builds where a preview already stands.
    for (int item : {1, 4}) {
        StoreData store;
        store.itemIndex = item;
        engine::GameObject* preview = SkinPreview::Rebuild(*pivot, store, *catalogue);
        ASSERT_NE(preview, nullptr);
        auto* worn = preview->GetComponentInChildren<Player::ItemAssetManager>();
        ASSERT_NE(worn, nullptr) << "item " << item;
        // The name is searched for, not compared whole, so the worn object may carry more text
        // around it.
        EXPECT_NE(worn->gameObject()->name().find(catalogue->GetItemAssetsConfig()->GetItems()[item].name),
                  std::string::npos)
            << worn->gameObject()->name();
        scene.Step(0.01f);
    }
}

}  // namespace
}  // namespace Duvevidi::UI
