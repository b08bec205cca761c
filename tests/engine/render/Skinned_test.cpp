/*
 * Checks a renderer made of rigid parts, each tied to a skeleton joint by name: it must follow its
 * joints, take another skeleton and bake to a plain mesh. The fixture builds the skeleton first
 * and then hangs a body under its root, as the body is bound to the joints while it is being set
 * up. Tests then move the head joint and read the result back through bounds, the draw list or the
 * baked mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class SkinnedTest : public ::testing::Test {
protected:
    // root → Hips → Head, with the head one unit above the hips.
    Transform* Skeleton(const char* name, const Vec3& at) {
        GameObject* root = scene.CreateGameObject(name);
        root->transform()->position(at);
        GameObject* hips = scene.CreateGameObject("Hips", root->transform());
        GameObject* head = scene.CreateGameObject("Head", hips->transform());
        head->transform()->localPosition({0, 1, 0});
        return root->transform();
    }
    SkinnedMeshRenderer* Body(Transform* skeleton) {
        GameObject* go = scene.CreateGameObject("Body", skeleton);
        auto* body = go->AddComponent<SkinnedMeshRenderer>();
        // The last field of a part picks its slot in sharedMaterials: 0 draws the hips with skin,
        // 1 the head with hair.
        body->parts = {{"Hips", PrimitiveMesh(PrimitiveType::Box), {}, {1, 0, 0, 0}, {1, 1, 1}, 0},
                       {"Head", PrimitiveMesh(PrimitiveType::Sphere), {0, 0.5f, 0}, {1, 0, 0, 0}, {1, 1, 1}, 1}};
        body->sharedMaterials({&skin, &hair});
        body->RebindTo(*skeleton);
        return body;
    }
    Scene scene;
    Material skin, hair;
};

TEST_F(SkinnedTest, PartsFollowTheirJointsAndBatchAcrossCharacters) {
    Transform* a = Skeleton("A", {0, 0, 0});
    Transform* b = Skeleton("B", {5, 0, 0});
    SkinnedMeshRenderer* bodyA = Body(a);
    Body(b);
    // Moved after the binding, so the bounds must come from the joint's present pose and not from
    // the one it was bound in.
    a->Find("Hips/Head")->localPosition({0, 2, 0});
    EXPECT_NEAR(bodyA->bounds().max().y, 3.0f, 1e-4f) << "head sphere at 2.5 with radius 0.5";

    DrawList list(ViewPoint{});
    CollectDraws(scene.GetSubsystem<RenderWorld>(), list);
    // Two bodies of two parts would be four draws; box with skin and sphere with hair each fold
    // into one draw of two instances.
    ASSERT_EQ(list.opaque().size(), 2u) << "one draw per part shape and material, for both bodies";
    EXPECT_EQ(list.opaque()[0].instances.size(), 2u);
}

TEST_F(SkinnedTest, RebindsToAnotherSkeletonByJointNames) {
    Transform* a = Skeleton("A", {0, 0, 0});
    Transform* b = Skeleton("B", {5, 0, 0});
    SkinnedMeshRenderer* body = Body(a);
    EXPECT_EQ(body->JointOf(1), a->Find("Hips/Head"));
    body->bones(std::vector<Ref<Transform>>{b->Find("Hips"), b->Find("Hips/Head")});
    body->rootBone(b);
    EXPECT_EQ(body->JointOf(1), b->Find("Hips/Head"));
    // The body object still hangs under A at x 0, so a centre at x 5 can only come from B's
    // joints.
    EXPECT_NEAR(body->bounds().center.x, 5.0f, 1e-4f);
}

TEST_F(SkinnedTest, BakeMeshFreezesThePoseInTheObjectsSpace) {
    Transform* a = Skeleton("A", {3, 0, 0});
    SkinnedMeshRenderer* body = Body(a);
    a->Find("Hips/Head")->localPosition({1, 1, 0});
    auto baked = body->BakeMesh();
    ASSERT_EQ(baked->subMeshCount(), 2) << "one sub-mesh per material slot";
    // The sphere's centre is at (1, 1.5) from the body, so its radius of 0.5 reaches x 1.5 and y
    // 2. In world space x would be 4.5.
    EXPECT_NEAR(baked->bounds().max().x, 1.5f, 1e-4f) << "in the body's own space, not the world's";
    EXPECT_NEAR(baked->bounds().max().y, 2.0f, 1e-4f);
    // With the joint back at the hips a live mesh would reach only y 1.
    a->Find("Hips/Head")->localPosition({0, 0, 0});
    EXPECT_NEAR(baked->bounds().max().y, 2.0f, 1e-4f) << "the baked mesh stays as it was";
}

TEST_F(SkinnedTest, AMissingJointIsReportedAndThePartStaysOnTheBody) {
    Transform* a = Skeleton("A", {0, 0, 0});
    auto* body = scene.CreateGameObject("Body", a)->AddComponent<SkinnedMeshRenderer>();
    body->parts = {{"Tail", PrimitiveMesh(PrimitiveType::Box)}};
    LogCapture log;
    // Nothing has bound this body, so the lookup and its message come from this call; the capture
    // must be open before it.
    EXPECT_EQ(body->JointOf(0), nullptr);
    EXPECT_TRUE(log.Contains("no joint named 'Tail'"));
    EXPECT_NEAR(body->bounds().center.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
