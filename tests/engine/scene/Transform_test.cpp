/*
 * Checks how Transform composes local poses through parents, sets world poses back through the
 * parent's inverse, turns objects and keeps sibling order. World poses are computed when read and
 * marked dirty by a change, so the tests mix reads with moves: a result that is right on a fresh
 * object can still be stale after an earlier read. Angles are in degrees. Most geometry is
 * compared within a small tolerance, but the two faster calculation paths must match the plain
 * ones exactly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Compares each component within an absolute 1e-4, which suits the small coordinates used here; a
// failure prints what and lets the test go on.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Transform, WorldPoseThroughParents) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("p")->transform();
    Transform* child = scene.CreateGameObject("c", parent)->transform();
    parent->position(Vec3(10, 0, 0));
    parent->rotation(math::Euler(Vec3(0, 90, 0)));
    parent->localScale(Vec3(2, 2, 2));
    child->localPosition(Vec3(0, 0, 1));
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), then
    // moved by 10 to (12, 0, 0).
    ExpectNear(child->position(), Vec3(12, 0, 0), "scaled, turned and moved");
    ExpectNear(child->forward(), Vec3(1, 0, 0), "forward follows the parent's yaw");

    // Keeping the world pose means rewriting the local one: the scale of 2 that came from the
    // parent becomes the child's own.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), Vec3(12, 0, 0), "world pose kept");
    ExpectNear(child->localScale(), Vec3(2, 2, 2), "scale kept");
    // Here the local values stay and the world pose changes: (12, 0, 0) under this parent lies at
    // (10, 0, -24) in the world.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), Vec3(12, 0, 0), "local pose kept");
}

// The world matrix is built without full matrix products; it must hold the products' values.
TEST(Transform, WorldMatrixIsTheProductOfTheLocalPoses) {
    struct Pose {
        Vec3 position, degrees, scale;
    };
    // Each pose is the child of the one before it. Uneven scales under rotated children bring
    // shear, the negative one flips handedness and the zero one leaves a matrix without an
    // inverse.
    const Pose chain[] = {{{3, -1, 7}, {10, 200, -35}, {2, 2, 2}},
                          {{0.25f, 0, -4}, {-90, 0, 45}, {1, -1, 0.5f}},  // a mirror
                          {{-2, 5, 0.1f}, {33, -71, 180}, {0.3f, 4, 1}},
                          {{1, 1, 1}, {0, 0, 0}, {0, 1, 1}}};  // flattened
    Scene scene;
    Transform* parent = nullptr;
    Mat4 expected(1.0f);
    for (const Pose& pose : chain) {
        Transform* t = scene.CreateGameObject("t", parent)->transform();
        t->localPosition(pose.position);
        t->localEulerAngles(pose.degrees);
        t->localScale(pose.scale);
        // Scale applies first, then rotation, then translation. The rotation is read back from the
        // transform, so the conversion from degrees plays no part in the comparison.
        expected = expected * (glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(t->localRotation()) *
                               glm::scale(Mat4(1.0f), pose.scale));
        // Compared with exact equality, not a tolerance, so a change in how the terms are grouped
        // or rounded can fail here. The first index is the column.
        const Mat4& world = t->localToWorldMatrix();
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_EQ(world[c][r], expected[c][r]) << "depth " << &pose - chain << " [" << c << "][" << r << "]";
        parent = t;
    }
}

// Setting a world pose goes through the parent's inverse, which must follow every change of the
// parent's world pose, its own parent's included.
TEST(Transform, WorldPosesSetUnderAParentThatMoves) {
    Scene scene;
    Transform* root = scene.CreateGameObject("root")->transform();
    Transform* parent = scene.CreateGameObject("p", root)->transform();
    Transform* child = scene.CreateGameObject("c", parent)->transform();
    const Vec3 target(1, 2, 3);
    const Quat facing = math::Euler(Vec3(0, 30, 0));
    // Sets the same world pose again after each change and reads it back; an outdated parent
    // inverse would put the child somewhere else.
    auto expectAt = [&](const char* what) {
        child->SetPositionAndRotation(target, facing);
        ExpectNear(child->position(), target, what);
        // A quaternion and its negative are the same rotation, so the dot product may be near 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(child->rotation(), facing)), 1.0f, 1e-5f) << what;
        // The target is the child's own origin, so in the child's space it must be zero.
        ExpectNear(child->InverseTransformPoint(target), Vec3(0), what);
    };
    expectAt("parent at rest");
    parent->localPosition(Vec3(5, 0, 0));
    expectAt("parent moved");
    // Changes the parent's world pose without touching the parent itself, so an inverse refreshed
    // only on the parent's own changes would be stale.
    root->rotation(math::Euler(Vec3(0, 90, 0)));
    root->localScale(Vec3(2, 2, 2));
    expectAt("grandparent turned and scaled");
    Transform* other = scene.CreateGameObject("o")->transform();
    other->position(Vec3(0, 0, -4));
    // From here the inverse in use must be that of the new parent.
    child->SetParent(other, true);
    ExpectNear(child->position(), target, "reparented, the world pose stays");
    other->localPosition(Vec3(0, 7, 0));
    expectAt("new parent moved");
}

// Marking a parent dirty may skip children that are all dirty still; any child read, attached or
// replaced since must see the next move.
TEST(Transform, ChildrenFollowEveryMoveOfTheirParent) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("p")->transform();
    Transform* child = scene.CreateGameObject("c", parent)->transform();
    Transform* grandchild = scene.CreateGameObject("g", child)->transform();
    child->localPosition(Vec3(0, 1, 0));
    for (float x : {1.0f, 2.0f, 3.0f}) {
        parent->position(Vec3(x, 0, 0));
        parent->position(Vec3(x, 0, 0));  // the children are dirty already
        // Reading the grandchild also brings the child above it up to date, so the next move has
        // to mark both dirty again.
        ExpectNear(grandchild->position(), Vec3(x, 1, 0), "read after each move");
    }
    Transform* late = scene.CreateGameObject("late")->transform();
    // Joins a parent that has already moved and marked its children; its local position is zero,
    // so it must land exactly where the parent goes next.
    late->SetParent(parent, false);
    parent->position(Vec3(4, 0, 0));
    ExpectNear(late->position(), Vec3(4, 0, 0), "attached after the walk");
    ExpectNear(child->position(), Vec3(4, 1, 0), "its sibling");
}

TEST(Transform, RotateSelfAndWorldAndLookAt) {
    Scene scene;
    Transform* t = scene.CreateGameObject("t")->transform();
    t->Rotate(Vec3(0, 0, 90), Space::World);
    // The roll took the object's up to world -x, and 90 degrees about that axis carries forward
    // from +z to +y.
    t->Rotate(Vec3(0, 90, 0), Space::Self);
    ExpectNear(t->forward(), Vec3(0, 1, 0), "yaw about the rolled object's own up, now world -x");
    Transform* w = scene.CreateGameObject("w")->transform();
    w->Rotate(Vec3(0, 0, 90), Space::World);
    // The same two turns, but about the world's y axis, carry forward from +z to +x instead.
    w->Rotate(Vec3(0, 90, 0), Space::World);
    ExpectNear(w->forward(), Vec3(1, 0, 0), "yaw about the world's up");
    w->position(Vec3(1, 0, 1));
    // The direction runs from the current position, (1, 0, 1), to the target, which gives +z; the
    // earlier roll must be gone, as the check on up shows.
    w->LookAt(Vec3(1, 0, 5));
    ExpectNear(w->forward(), Vec3(0, 0, 1), "look at");
    ExpectNear(w->up(), Vec3(0, 1, 0), "with the world up");
    ExpectNear(math::ToEuler(math::Euler(Vec3(30, 40, 50))), Vec3(30, 40, 50), "euler round trip");
}

// Turning about a world axis skips the turned object's world matrix; the rotation must be bit for
// bit the one set through rotation(), whether the object was read since its last turn or not.
TEST(Transform, TurnsAboutAWorldAxisAsSetThroughTheWorldRotation) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("p")->transform();
    Transform* turned = scene.CreateGameObject("turned", parent)->transform();
    Transform* set = scene.CreateGameObject("set", parent)->transform();
    // Both twins start from the same pose under the same parent, and neither is reset later, so a
    // difference in one frame would carry on into the next.
    for (Transform* t : {turned, set}) t->localEulerAngles(Vec3(20, -35, 10));
    // Two of the axes are not unit length, so both ways must also normalize alike.
    const Vec3 axes[] = {math::kUp, Vec3(1, 2, -0.5f), Vec3(0, 0, -3)};
    for (int frame = 0; frame < 12; ++frame) {
        // Turning the parent changes the world pose of both twins before each turn, so the world
        // axis maps to a new local one.
        parent->localEulerAngles(Vec3(5.0f * frame, 13, -7));
        if (frame % 3 == 0) {  // a clean world pose; otherwise still dirty from the last turn
            (void)turned->localToWorldMatrix();
            (void)set->localToWorldMatrix();
        }
        const Vec3& axis = axes[frame % 3];
        // Alternates between 3 and 6 degrees.
        const float degrees = 180.0f / 60.0f * static_cast<float>(1 + frame % 2);
        turned->Rotate(axis, degrees, Space::World);
        // The reference way: a world turn multiplies from the left, and the setter converts the
        // result back to a local rotation.
        set->rotation(math::AngleAxis(degrees, axis) * set->rotation());
        const Quat a = turned->localRotation(), b = set->localRotation();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]) << "frame " << frame << " component " << i;
    }
}

TEST(Transform, SiblingsAndChildLists) {
    Scene scene;
    Transform* p = scene.CreateGameObject("p")->transform();
    GameObject* a = scene.CreateGameObject("a", p);
    GameObject* b = scene.CreateGameObject("b", p);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // No step is run afterwards: the child count and indices must already leave b out, although
    // its callbacks come later.
    scene.Destroy(b);
    EXPECT_EQ(p->childCount(), 1) << "a destroyed child leaves the list at once";
    EXPECT_EQ(p->GetChild(0), a->transform());
    EXPECT_EQ(p->Find("a"), a->transform());
}

}  // namespace
}  // namespace engine
