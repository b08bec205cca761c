/*
 * Checks which loaded assets UnloadUnusedAssets keeps. An asset stays while a component in a scene
 * or a Ref in code leads to it, directly or through other assets; a reference from an unused
 * template does not count. The test loads assets that differ in who refers to them, unloads,
 * compares the outcome with a table, then drops two references and unloads again.
 */
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

class Setting : public Asset {
public:
    int value = 0;
    Ref<Setting> next;
    void Reflect(Reflector& r) override {
        Asset::Reflect(r);
        r.Field("value", value);
        r.Field("next", next);
    }
};
ENGINE_REGISTER_TYPE(Setting, "TestUnloadSetting")

class User : public Component {
public:
    Ref<Setting> setting;
    Ref<Transform> part;
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("setting", setting);
        r.Field("part", part);
    }
};
ENGINE_REGISTER_TYPE(User, "TestUnloadUser")

std::string SettingJson(int value, const char* next = nullptr) {
    // For 2 and Cfg/Leaf the result is {"type": "TestUnloadSetting", "value": 2, "next": {"asset":
    // "Cfg/Leaf"}}; without next that key is left out.
    std::string json = R"({"type": "TestUnloadSetting", "value": )" + std::to_string(value);
    if (next) json += std::string(R"(, "next": {"asset": ")") + next + "\"}";
    return json + "}";
}

TEST(UnloadUnusedAssets, KeepsWhatIsReferencedAndReReadsWhatWasFreed) {
    testing_support::TempAssets assets;
    assets.Write("Cfg/Leaf", SettingJson(1));
    assets.Write("Cfg/Held", SettingJson(2, "Cfg/Leaf"));  // used by a scene component
    assets.Write("Cfg/Kept", SettingJson(3));              // a Ref kept by game code
    assets.Write("Cfg/Loose", SettingJson(4));             // nobody
    assets.Write("Cfg/ByPrefab", SettingJson(5));          // only through the prefab's copy
    assets.Write("Cfg/ByTemplate", SettingJson(6));        // only through a template never copied
    assets.Write("Things/Prefab", R"({"name": "Crate", "components": [
      {"type": "TestUnloadUser", "setting": {"asset": "Cfg/ByPrefab"}, "part": {"ref": "lid"}}],
      "children": [{"name": "Lid", "id": "lid"}]})");
    assets.Write("Things/Unused", R"({"components": [{"type": "TestUnloadUser", "setting": {"asset": "Cfg/ByTemplate"}}]})");
    assets.Write("Things/Pinned", R"({"name": "Pin", "components": [{"type": "TestUnloadUser", "id": "u"}]})");

    Scene scene;
    auto* user = scene.CreateGameObject("user")->AddComponent<User>();
    user->setting = Resources::Load<Setting>("Cfg/Held");
    Ref<Setting> kept = Resources::Load<Setting>("Cfg/Kept");
    // The result is only tested and not kept in a Ref, so nothing holds this asset.
    ASSERT_TRUE(Resources::Load<Setting>("Cfg/Loose"));
    // The template serves only to make this copy; the copy's own reference must keep Cfg/ByPrefab
    // loaded once the template is gone.
    auto* copy = Instantiate(Resources::Load<GameObject>("Things/Prefab"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(Resources::Load("Things/Unused"));
    // The cast is unchecked and relies on the id u belonging to a User. A Ref to this one
    // component must keep its whole template loaded.
    Ref<User> pinned = static_cast<User*>(Resources::Find("Things/Pinned", "u"));
    ASSERT_TRUE(pinned);

    Resources::UnloadUnusedAssets();

    struct Case {
        const char* path;
        bool loaded;
    };
    const Case cases[] = {{"Cfg/Held", true},       {"Cfg/Leaf", true},       {"Cfg/Kept", true},
                          {"Cfg/ByPrefab", true},   {"Things/Pinned", true},  {"Cfg/Loose", false},
                          {"Things/Prefab", false}, {"Things/Unused", false}, {"Cfg/ByTemplate", false}};
    for (const Case& c : cases) EXPECT_EQ(Resources::IsLoaded(c.path), c.loaded) << c.path;
    // Reaches Cfg/Leaf, which only Cfg/Held refers to.
    EXPECT_EQ(user->setting->next->value, 1);
    EXPECT_TRUE(pinned);
    auto* copyUser = copy->GetComponent<User>();
    EXPECT_EQ(copyUser->setting->value, 5) << "the copy keeps what it refers to";
    EXPECT_EQ(copyUser->part.get(), copy->transform()->GetChild(0)) << "and its own parts";

    // The file now holds 40 instead of 4, so an instance left over from the first load would give
    // itself away.
    assets.Write("Cfg/Loose", SettingJson(40));
    EXPECT_EQ(Resources::Load<Setting>("Cfg/Loose")->value, 40) << "read again from the file";

    // Held and Kept lose their last references here, and with Held goes the only path to Leaf.
    user->setting = nullptr;
    kept = nullptr;
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::IsLoaded("Cfg/Held"));
    EXPECT_FALSE(Resources::IsLoaded("Cfg/Leaf")) << "freed in the same call as the asset that used it";
    EXPECT_FALSE(Resources::IsLoaded("Cfg/Kept"));
}

}  // namespace
}  // namespace engine
