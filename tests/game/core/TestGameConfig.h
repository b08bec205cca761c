/*
 * Writes a chain of JSON assets and loads the configuration at its head: the game file names the
 * profile and the store, and the store names skins, colours and items by asset path. The files are
 * in place before the single Load call, so the references can be resolved. Tests read the result
 * through config.
 */
#pragma once
// A small game configuration in a throw-away assets folder: a starting balance and a store
// catalogue whose entries start in every state, with ids out of order.
#include <string>

#include "engine/assets/Resources.h"
#include "game/core/config/GameConfig.h"
#include "support/TempAssets.h"

namespace Duvevidi::testing {

// Joins raw strings into one entry: 4 and "Unlocked" give
// {"name":"e4","baseConfig":{"id":4,"state":"Unlocked"}}. The state goes in unescaped.
inline std::string CatalogueEntry(int id, const char* state) {
    return R"({"name":"e)" + std::to_string(id) + R"(","baseConfig":{"id":)" + std::to_string(id) + R"(,"state":")" +
           state + R"("}})";
}

class TestGameConfig {
public:
    // Has to match the startCoins number in the profile text below, which is written out there
    // separately.
    static constexpr int kStartCoins = 250;

    TestGameConfig() {
        assets.Write("Test/Profile", R"({"type":"PlayerProfileConfig","startCoins":250})");
        // The default skin is the Locked one, which keeps the default choice apart from what the
        // player owns.
        assets.Write("Test/Skins", R"({"type":"SkinsConfig","defaultItemIndex":1,"items":[)" +
                                       CatalogueEntry(0, "Selected") + "," + CatalogueEntry(1, "Locked") + "]}");
        assets.Write("Test/Colors", R"({"type":"ColorsConfig","defaultItemIndex":3,"items":[)" +
                                        CatalogueEntry(4, "Unlocked") + "," + CatalogueEntry(2, "Available") + "," +
                                        CatalogueEntry(0, "Selected") + "," + CatalogueEntry(3, "Locked") + "]}");
        assets.Write("Test/Items", R"({"type":"ItemAssetsConfig","defaultItemIndex":2,"items":[)" +
                                       CatalogueEntry(3, "Locked") + "," + CatalogueEntry(1, "Selected") + "," +
                                       CatalogueEntry(5, "Available") + "," + CatalogueEntry(0, "Unlocked") + "]}");
        assets.Write("Test/Store", R"({"type":"StoreConfig","skinsConfig":{"asset":"Test/Skins"},)"
                                   R"("colorsConfig":{"asset":"Test/Colors"},"itemAssetsConfig":{"asset":"Test/Items"}})");
        assets.Write("Test/Game", R"({"type":"GameConfig","playerProfileConfig":{"asset":"Test/Profile"},)"
                                  R"("storeConfig":{"asset":"Test/Store"}})");
        config = engine::Resources::Load<GameConfig>("Test/Game");
    }

    testing_support::TempAssets assets;
    GameConfig* config = nullptr;
};

}  // namespace Duvevidi::testing
