/*
 * Loads object templates from JSON files and checks the tree, the component fields and the
 * references made by id, then how a copy made by Instantiate relates to its template. A registered
 * test component supplies a number, references into and out of the tree, and a list of references
 * to its own type. The failing files must give null and a logged reason, and a scene file loaded
 * by mistake must leave nothing in the scene that holds the templates.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

class Holder : public Component {
public:
    int count = 3;
    Ref<Transform> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Holder>> peers;
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("count", count);
        r.Field("inside", inside);
        r.Field("outside", outside);
        r.Field("peers", peers);
    }
};
ENGINE_REGISTER_TYPE(Holder, "TestHolder")

TEST(Prefab, LoadsTreeFieldsAndInternalReferences) {
    testing_support::TempAssets assets;
    // The component refers to "lid", an id declared only further down in the text, so the
    // reference must resolve whatever the order.
    assets.Write("Things/Box", R"({
      "name": "Box", "tag": "Road", "position": [1, 2, 3],
      "components": [{"type": "TestHolder", "id": "h", "count": 7, "inside": {"ref": "lid"}}],
      "children": [{"name": "Lid", "id": "lid", "scale": [2, 2, 2]}]
    })");
    auto* box = Resources::Load<GameObject>("Things/Box");
    ASSERT_NE(box, nullptr);
    // A template stays inactive; the copy made from it below is active.
    EXPECT_FALSE(box->activeInHierarchy());
    auto* h = box->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_EQ(h->inside.get(), box->transform()->GetChild(0));
    EXPECT_EQ(box->tag(), "Road");

    Scene scene;
    GameObject* keep = scene.CreateGameObject("keep");
    // Set on the template itself, so the copy starts from one reference inside the tree and one
    // outside it.
    h->outside = keep;
    // Given a component, Instantiate copies the whole object with its children and returns the
    // matching component of the copy.
    auto* copy = Instantiate(h);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, h);
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    EXPECT_EQ(copy->inside.get(), copy->transform()->GetChild(0)) << "internal reference remapped";
    EXPECT_EQ(copy->outside.get(), keep) << "external reference kept";
    EXPECT_EQ(copy->transform()->position(), Vec3(1, 2, 3));
}

TEST(Prefab, BadFilesReportFileAndField) {
    testing_support::TempAssets assets;
    assets.Write("Bad/Type", R"({"components": [{"type": "TestHolder", "count": "many"}]})");
    assets.Write("Bad/Unknown", R"({"components": [{"type": "NoSuchThing"}]})");
    assets.Write("Bad/Ref", R"({"components": [{"type": "TestHolder", "inside": {"ref": "nope"}}]})");
    assets.Write("Bad/Json", R"({"components": [)");
    // 1e399 is beyond the range of a double (about 1.8e308), so the parser refuses it before the
    // position field is read.
    assets.Write("Bad/Number", R"({"position": [1e399, 0, 0]})");
    // 100000 nested arrays must be refused by the depth limit and not followed down by recursion.
    assets.Write("Bad/Deep", R"({"components": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    struct Case { const char* path; const char* fragment; };
    // Bad/Missing is never written, so it covers a file that does not exist.
    for (Case c : {Case{"Bad/Type", "count: expected an integer"}, Case{"Bad/Unknown", "unknown component type 'NoSuchThing'"},
                   Case{"Bad/Ref", "no object with the id 'nope'"}, Case{"Bad/Json", "not valid JSON"},
                   Case{"Bad/Number", "number overflow parsing '1e399'"},
                   Case{"Bad/Deep", "nested deeper than 256 levels"}, Case{"Bad/Missing", "missing"}}) {
        // A new capture for each case keeps one file's message from satisfying the check of
        // another.
        LogCapture log;
        EXPECT_EQ(Resources::Load(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(std::string("assets/") + c.path + ".json")) << c.path;
        EXPECT_TRUE(log.Contains(c.fragment)) << c.path;
    }
}

TEST(Prefab, SceneFileAskedForAsTemplateLeavesNoObjectsBehind) {
    testing_support::TempAssets assets;
    assets.Write("Scenes/Small", R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C"}]}]})");
    // Compared as a difference, since templates loaded by other tests may still be there.
    const std::size_t before = Resources::Templates().GetRootGameObjects().size();
    LogCapture log;
    EXPECT_EQ(Resources::Load("Scenes/Small"), nullptr);
    EXPECT_TRUE(log.Contains("'Scenes/Small' holds no template or asset"));
    EXPECT_EQ(Resources::Templates().GetRootGameObjects().size(), before);
}

}  // namespace
}  // namespace engine
