/*
 * Checks who owns the materials in a renderer's list. Shared access hands out the same objects to
 * all users, while material() and materials() replace slots with copies owned by that renderer.
 * The tests follow such copies through repeated access, replacement of the list, cloning and
 * destruction of the original.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class MaterialListTest : public ::testing::Test {
protected:
    MeshRenderer* MakeRenderer(const char* name) {
        GameObject* go = scene.CreateGameObject(name);
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(PrimitiveType::Box);
        auto* r = go->AddComponent<MeshRenderer>();
        // Both renderers a test makes point at the same red and blue, so a change leaking from one
        // to the other shows.
        r->sharedMaterials({&red, &blue});
        return r;
    }
    Scene scene;
    Material red, blue;
    void SetUp() override {
        red.color = {1, 0, 0, 1};
        blue.color = {0, 0, 1, 1};
    }
};

TEST_F(MaterialListTest, SharedListIsSharedAndFirstIsTheSharedMaterial) {
    MeshRenderer* a = MakeRenderer("a");
    MeshRenderer* b = MakeRenderer("b");
    EXPECT_EQ(a->sharedMaterial(), &red);
    a->sharedMaterial()->color = {0, 1, 0, 1};
    EXPECT_EQ(b->sharedMaterial()->color, (Color{0, 1, 0, 1})) << "changing a shared material changes every user";
    a->sharedMaterial(&blue);
    EXPECT_EQ(a->sharedMaterials()[0].get(), &blue);
    EXPECT_EQ(a->sharedMaterials()[1].get(), &blue) << "setting the first keeps the rest";
}

TEST_F(MaterialListTest, InstanceCopiesAreMadeOnceAndTouchNoOtherRenderer) {
    MeshRenderer* a = MakeRenderer("a");
    MeshRenderer* b = MakeRenderer("b");
    std::vector<Material*> own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], &red);
    EXPECT_EQ(own[0]->color, red.color);
    // Compares pointers, so a second round of copying would fail even if the colours matched.
    EXPECT_EQ(a->materials(), own) << "copies are made on first access only";
    EXPECT_EQ(a->material(), own[0]);
    EXPECT_EQ(a->sharedMaterial(), own[0]) << "after the copy the renderer's list holds it";
    own[0]->color = {1, 1, 0, 1};
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b->sharedMaterial(), &red);

    // own[1] is the copy made from blue. Ref turns false when its object is freed, which a raw
    // pointer could not show.
    Ref<Material> copy = own[1];
    a->sharedMaterials({&blue});
    EXPECT_FALSE(copy) << "a copy no slot uses any more is freed";
}

TEST_F(MaterialListTest, ACopiedObjectGetsCopiesOfItsOwnMaterials) {
    MeshRenderer* a = MakeRenderer("a");
    // Gives the slot that held red its own copy and leaves the blue slot shared, so the clone
    // below has one slot of each kind.
    Material* tinted = a->material(red);
    tinted->color = {0.5f, 0.5f, 0.5f, 1};
    auto* clone = Instantiate(a);
    ASSERT_NE(clone, nullptr);
    Material* cloneFirst = clone->sharedMaterial();
    ASSERT_NE(cloneFirst, nullptr);
    EXPECT_NE(cloneFirst, tinted);
    EXPECT_EQ(cloneFirst->color, tinted->color);
    EXPECT_EQ(clone->sharedMaterials()[1].get(), &blue) << "shared materials stay shared";
    // Destroying the original frees its own materials at once, so a clone that merely borrowed the
    // tinted one would be left without it.
    scene.DestroyImmediate(a->gameObject());
    EXPECT_EQ(clone->sharedMaterial(), cloneFirst) << "the copy outlives the original";
}

}  // namespace
}  // namespace engine
