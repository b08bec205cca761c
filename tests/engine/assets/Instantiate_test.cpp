/*
 * Checks what Instantiate and LoadScene do with components, using a tracer type that writes its
 * life-cycle calls into a shared list. The tests read the order of calls from that list and follow
 * the tracers' references to see whether they lead into the copy or to another asset. Because the
 * list is global, it has to be emptied before each part whose events are compared. The last test
 * covers which asset paths are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Callbacks.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

std::vector<std::string> gEvents;

class Tracer : public Component {
public:
    std::string label;
    Ref<Tracer> partner;
    CallbackList onPoke;
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("label", label);
        r.Field("partner", partner);
        r.Field("onPoke", onPoke);
    }
    void Awake() override { gEvents.push_back(label + ".Awake"); }
    void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
    void Start() override {
        // Names the partner, so that the event also shows whether the reference was already set
        // when Start ran.
        gEvents.push_back(label + ".Start" + (partner ? "(partner " + partner->label + ")" : ""));
    }
    void Poke() { gEvents.push_back(label + ".Poke"); }
};
ENGINE_REGISTER_TYPE(Tracer, "TestTracer")
ENGINE_REGISTER_METHOD(Tracer, Poke)

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    testing_support::TempAssets assets;
};

TEST_F(InstantiateTest, FormsPlaceTheCopyAndWakeItBeforeReturning) {
    Scene scene;
    GameObject* original = scene.CreateGameObject("orig");
    original->transform()->localPosition(Vec3(1, 0, 0));
    original->transform()->localScale(Vec3(3, 3, 3));
    original->AddComponent<Tracer>()->label = "o";
    Transform* parent = scene.CreateGameObject("parent")->transform();
    parent->position(Vec3(0, 10, 0));
    gEvents.clear();

    GameObject* underParent = Instantiate(original, parent);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
    EXPECT_EQ(underParent->transform()->localPosition(), Vec3(1, 0, 0)) << "the original's local pose under the parent";
    EXPECT_EQ(underParent->transform()->position(), Vec3(1, 10, 0));

    GameObject* placed = Instantiate(original, Vec3(5, 5, 5), math::Euler(Vec3(0, 90, 0)));
    EXPECT_EQ(placed->transform()->position(), Vec3(5, 5, 5));
    EXPECT_EQ(placed->transform()->localScale(), Vec3(3, 3, 3)) << "local scale kept";

    // Switched off before its first step, so the original never starts in this test; the copy made
    // next is inactive as well. That leaves the copy under the parent and the placed one, which
    // are the two starts counted below.
    original->SetActive(false);
    GameObject* inactiveCopy = Instantiate(original);
    EXPECT_FALSE(inactiveCopy->activeSelf()) << "the copy keeps the original's own active flag";

    gEvents.clear();
    scene.Step(0.01f);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "o.Start"), 2) << "Start at the next frame, active copies only";
}

TEST_F(InstantiateTest, NestedTemplatesOverridesAndCrossAssetReferences) {
    // The parent's tracer a refers to b as its partner, and the child's tracer b refers to a
    // through a callback, so a copy has to remap references in both directions.
    assets.Write("Parts/Pair", R"({
      "name": "Pair",
      "components": [{"type": "TestTracer", "id": "a", "label": "a", "partner": {"ref": "b"}}],
      "children": [{"name": "B", "components": [{"type": "TestTracer", "id": "b", "label": "b",
                    "onPoke": [{"target": {"ref": "a"}, "method": "Poke"}]}]}]
    })");
    // The template is nested twice with the same inner ids, so the level addresses a tracer
    // through the nesting's own id, as in second/b. The override changes the label in the first
    // nesting only.
    assets.Write("Levels/Two", R"({
      "name": "Two",
      "children": [
        {"prefab": "Parts/Pair", "id": "first", "name": "First", "position": [0, 0, 4],
         "overrides": {"a": {"label": "first-a"}}},
        {"prefab": "Parts/Pair", "id": "second", "active": false}
      ],
      "components": [{"type": "TestTracer", "label": "level", "partner": {"ref": "second/b"}}]
    })");
    assets.Write("Things/Outer", R"({"components": [{"type": "TestTracer", "label": "outer",
      "partner": {"asset": "Parts/Pair", "ref": "b"}}]})");

    auto* level = Resources::Load<GameObject>("Levels/Two");
    ASSERT_NE(level, nullptr);
    Scene scene;
    gEvents.clear();
    GameObject* live = Instantiate(level);
    scene.Step(0.01f);
    Transform* first = live->transform()->Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->localPosition(), Vec3(0, 0, 4));
    auto* firstA = first->gameObject()->GetComponent<Tracer>();
    EXPECT_EQ(firstA->label, "first-a");
    EXPECT_EQ(firstA->partner->gameObject()->transform()->parent(), first) << "remapped inside the copy";
    auto* levelTracer = live->GetComponent<Tracer>();
    // The partner sits on B, whose parent is the second Pair and whose grandparent is the copied
    // level; it is inactive through that Pair's flag, not its own.
    EXPECT_EQ(levelTracer->partner->gameObject()->transform()->parent()->parent(), live->transform());
    EXPECT_FALSE(levelTracer->partner->gameObject()->activeInHierarchy());

    firstA->partner->onPoke.Invoke();
    EXPECT_EQ(gEvents.back(), "first-a.Poke") << "wired callback points at the copy";

    auto* outer = Resources::Load<GameObject>("Things/Outer");
    ASSERT_NE(outer, nullptr);
    // A reference into another asset leads to that template's own component, not to a copy.
    EXPECT_EQ(outer->GetComponent<Tracer>()->partner.get(), Resources::Find("Parts/Pair", "b"));
}

TEST_F(InstantiateTest, SceneLoadWakesEverythingBeforeAnyStart) {
    // The first tracer refers to an object that comes later in the file, so the reference can be
    // set only once both exist.
    assets.Write("Scenes/Mini", R"({"objects": [
      {"name": "One", "components": [{"type": "TestTracer", "id": "one", "label": "one", "partner": {"ref": "two"}}]},
      {"name": "Two", "components": [{"type": "TestTracer", "id": "two", "label": "two"}]}
    ]})");
    Scene scene;
    ASSERT_TRUE(LoadScene(scene, "Scenes/Mini"));
    scene.Step(0.01f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"one.Awake", "one.OnEnable", "two.Awake", "two.OnEnable",
                                                 "one.Start(partner two)", "two.Start"}));
}

TEST_F(InstantiateTest, PathsStayInsideTheAssetsFolder) {
    // Rejected are parent steps at the start or further in, an absolute path, an empty segment, an
    // empty path and a character such as the semicolon.
    for (const char* bad : {"../secret", "/etc/passwd", "Levels/../../x", "a//b", "", "Levels/Level_01;rm"})
        EXPECT_FALSE(Resources::IsValidPath(bad)) << bad;
    EXPECT_TRUE(Resources::IsValidPath("Levels/Level_01"));
}

}  // namespace
}  // namespace engine
