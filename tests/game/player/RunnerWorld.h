/*
 * Builds a playable runner scene in its constructor and gives tests the means to drive it. The
 * catalogue is filled from loaded assets, the arena is put together from bare nodes and a road
 * box, and the runner is then instantiated and pointed at both. A test may adjust the public
 * members, calls Init with a level, then queues finger events and steps frames. Runner, crowd and
 * clusters keep addresses of the config members, so the RunnerWorld must stay where it was built
 * for as long as they are in use.
 */
#pragma once
// A small world for the runner's tests: an arena with its road, the shipped runner template, a
// store catalogue of the shipped looks, colours and items, and the shipped friend clusters.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/player/ZorvoPlayerManager.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/runner/arena/ZorvoArenaManager.h"
#include "game/runner/friends/FriendsGroup.h"
#include "game/runner/friends/FriendsGroupManager.h"
#include "game/runner/friends/SimpleFriendObject.h"
#include "game/runner/movement/IRunManager.h"
#include "game/store/StoreConfig.h"

namespace Duvevidi::testing {

// Fifty steps make one second of scene time.
inline constexpr float kFrame = 0.02f;

class RunnerWorld {
public:
    // These names serve twice: each is the last part of an asset path, and its position in the
    // array becomes the catalogue id. Reordering an array therefore changes which entry a store
    // index picks.
    static constexpr const char* kSkins[] = {"Rookie", "Sprinter", "Brawler", "Champion", "Legend"};
    static constexpr const char* kBosses[] = {"IronBoss", "GoldBoss"};
    static constexpr const char* kColours[] = {"Red", "Blue", "Green", "Yellow", "Purple", "Orange", "Pink", "Teal"};
    static constexpr const char* kItems[] = {"Cap", "Headphones", "Sunglasses", "Horns", "Crown", "Halo"};

    RunnerWorld() {
        // The vibration requests are kept statically, not per scene, so they are cleared here and
        // in the destructor. Otherwise Vibrations() would count those of an earlier test.
        engine::Vibrator::ClearRequests();
        BuildCatalogue();
        // Must come before SetPlayer below, since arena is null until it has run.
        BuildArena();
        auto* runner = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Player/Runner"));
        player = runner->GetComponent<Player::ZorvoPlayerManager>();
        crowd = runner->GetComponent<Runner::Friends::FriendsGroupManager>();
        run = runner->GetComponent<Runner::IRunManager>();
        player->colorsConfig = &colours;
        crowd->storeConfig = &catalogue;
        arena->SetPlayer(runner->transform());
        store->colorIndex = 2;  // Green
        store->itemIndex = 0;   // Cap
        store->bossIndex = 1;   // GoldBoss
    }
    ~RunnerWorld() { engine::Vibrator::ClearRequests(); }

    // Kept apart from the constructor so that a test can change the store choices or the arena
    // first. The same StoreData object is handed over through the shared pointer, not a copy made
    // here.
    void Init(int level) { player->Init(arena, store, LevelData{0, 0, level}, &catalogue); }

    // A shipped cluster whose friends stand idle at `at`, facing the runner.
    Runner::Friends::FriendsGroup* Cluster(const std::string& name, const engine::Vec3& at) {
        auto* group = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Friends/Groups/" + name));
        group->transform()->position(at);
        // The friends get the same colour list as the runner, so that a colour index means the
        // same colour for both.
        for (auto* f : Friends(*group->GetComponent<Runner::Friends::FriendsGroup>())) f->colorsConfig = &colours;
        return group->GetComponent<Runner::Friends::FriendsGroup>();
    }
    static std::vector<Runner::Friends::SimpleFriendObject*> Friends(const Runner::Friends::FriendsGroup& group) {
        std::vector<Runner::Friends::SimpleFriendObject*> out;
        group.gameObject()->GetComponentsInChildren(out);
        return out;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }
    // Steps until the scene clock has advanced by at least the given time. A span that is not a
    // multiple of kFrame is rounded up, so 0.03 s takes two steps; the small tolerance keeps
    // rounding errors from adding one more.
    void Seconds(float seconds) {
        const double until = scene.time().timeExact + seconds;
        while (scene.time().timeExact < until - 1e-6) scene.Step(kFrame);
    }
    // Only queues the event; a frame has to be stepped before the runner can react to it. Press
    // and lift use the same point, so the pair contains no drag.
    void PressFinger() { scene.input().Queue({engine::PointerEvent::Type::Down, {540, 400}}); }
    void LiftFinger() { scene.input().Queue({engine::PointerEvent::Type::Up, {540, 400}}); }

    int Vibrations() const { return static_cast<int>(engine::Vibrator::Requests().size()); }

    engine::Scene scene;
    Store::SkinsConfig skins;
    Store::ColorsConfig colours;
    Store::ItemAssetsConfig items;
    Store::StoreConfig catalogue;
    std::shared_ptr<StoreData> store = std::make_shared<StoreData>();
    Runner::ZorvoArenaManager* arena = nullptr;
    engine::Transform* road = nullptr;
    Player::ZorvoPlayerManager* player = nullptr;
    Runner::Friends::FriendsGroupManager* crowd = nullptr;
    Runner::IRunManager* run = nullptr;

private:
    template <class T> static T* Load(const std::string& path) { return engine::Resources::Load<T>(path); }

    void BuildCatalogue() {
        for (const char* name : kSkins) {
            Store::SkinItemConfig skin;
            skin.name = name;
            // The list size before push_back is the index the entry is about to get: 0 for Rookie,
            // 4 for Legend. Pushing first would shift each id by one.
            skin.baseConfig.id = static_cast<int>(skins.items.size());
            skin.runnerSkinManager = Load<engine::GameObject>(std::string("Player/Skins/") + name);
            // A regular look has a second asset for the fight, such as
            // "Player/Skins/RookieFighter". The bosses below have only a fight model, stored under
            // their plain name.
            skin.boxersSkinManager = Load<engine::GameObject>(std::string("Player/Skins/") + name + "Fighter");
            skins.items.push_back(skin);
        }
        for (const char* name : kBosses) {
            Store::BossSkinItemConfig boss;
            boss.name = name;
            boss.baseConfig.id = static_cast<int>(skins.bossItems.size());
            boss.boxersSkinManager = Load<engine::GameObject>(std::string("Player/Skins/") + name);
            skins.bossItems.push_back(boss);
        }
        for (const char* name : kColours) {
            Store::ColorItemConfig colour;
            colour.name = name;
            colour.baseConfig.id = static_cast<int>(colours.items.size());
            colour.skinMaterial = Load<engine::Material>(std::string("Player/Colors/") + name);
            colour.dropConfig = Load<Plenko::Effects::DropConfig>(std::string("Drops/") + name);
            colours.items.push_back(colour);
        }
        for (int i = 1; i <= 4; ++i) colours.splashMasks.push_back(Load<engine::Sprite>("Drops/Masks/Splash" + std::to_string(i)));
        for (const char* name : kItems) {
            Store::ItemAssetConfig item;
            item.name = name;
            item.baseConfig.id = static_cast<int>(items.items.size());
            item.itemAssetManager = Load<engine::GameObject>(std::string("Player/Items/") + name);
            items.items.push_back(item);
        }
        // The catalogue points at the three config members and copies nothing, so entries a test
        // changes later are seen through it too.
        catalogue.skinsConfig = &skins;
        catalogue.colorsConfig = &colours;
        catalogue.itemAssetsConfig = &items;
    }

    engine::Transform* Node(const char* name, engine::Transform* parent, const engine::Vec3& at) {
        engine::Transform* t = scene.CreateGameObject(name, parent)->transform();
        t->position(at);
        return t;
    }

    void BuildArena() {
        auto* root = scene.CreateGameObject("Arena");
        arena = root->AddComponent<Runner::ZorvoArenaManager>();
        // With the scale below, a unit box centred at y -0.5 has its top at y 0, the height of the
        // start and end pivots. Its length of 400 around z 150 reaches from -50 to 350, well past
        // both pivots, and its width covers x from -4 to 4.
        road = Node("Road", root->transform(), {0, -0.5f, 150});
        road->localScale({8, 1, 400});
        road->gameObject()->tag("Road");
        road->gameObject()->AddComponent<engine::BoxCollider>();
        arena->road = road;
        arena->startPivot = Node("StartPivot", root->transform(), {0, 0, 0});
        arena->endPivot = Node("EndPivot", root->transform(), {0, 0, 100});
        // Both camera pivots sit 8 behind their road pivot (0 - 8 = -8 and 100 - 8 = 92), at
        // heights 6 and 5.
        arena->cameraStartPivot = Node("CameraStart", root->transform(), {0, 6, -8});
        arena->cameraEndPivot = Node("CameraEnd", root->transform(), {0, 5, 92});
    }
};

}  // namespace Duvevidi::testing
