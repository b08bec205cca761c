// How bodies move: forces, teleports, kinematic sweeps, constraints, compound shapes and scale.
#include "engine/physics/PhysicsFixture.h"
#include "engine/ui/RectTransform.h"

namespace engine::physics_test {
namespace {

struct Push {
    ForceMode mode;
    float expectedSpeed;  // after one step of 0.1 s, a force of 2 along x on a body of mass 2
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<Push> {};

// With mass 2 and a step of 0.1 s, a push of 2 gives 2 / 2 * 0.1 = 0.1 as Force, 2 * 0.1 = 0.2 as
// Acceleration, 2 / 2 = 1 as Impulse and 2 as VelocityChange: only the first and third divide by
// mass, only the first two scale with time.
TEST_P(ForceModes, ChangeVelocityAsTheirModeSays) {
    GameObject* ball = Object("ball");
    // The flags are kinematic, then gravity. Gravity is off so that the push alone changes the
    // velocity.
    Rigidbody* body = Body(ball, false, false);
    body->mass(2);
    Sphere(ball, 0.5f);
    body->AddForce(Vec3(2, 0, 0), GetParam().mode);
    Simulate(1, 0.1f);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_GT(ball->transform()->position().x, 0);
    Simulate(1, 0.1f);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f) << "continuous forces last one step";
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(Push{ForceMode::Force, 0.1f}, Push{ForceMode::Acceleration, 0.2f},
                                           Push{ForceMode::Impulse, 1.0f}, Push{ForceMode::VelocityChange, 2.0f}));

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    GameObject* platform = Object("platform");
    Rigidbody* body = Body(platform, true);
    Box(platform, Vec3(1));
    body->AddForce(Vec3(100, 0, 0), ForceMode::Impulse);
    Simulate(5);
    EXPECT_EQ(platform->transform()->position(), Vec3(0));
    // A kinematic body takes its place from the transform, so the next step must keep this
    // position and not put the old one back.
    platform->transform()->position(Vec3(3, 0, 0));
    Simulate(1);
    EXPECT_EQ(platform->transform()->position(), Vec3(3, 0, 0));
}

TEST_F(PhysicsTest, DynamicBodyFallsRestsAndIsTeleportedWhenItsTransformIsSet) {
    Floor();
    GameObject* box = Object("box", Vec3(0, 3, 0));
    Rigidbody* body = Body(box, false);
    Box(box, Vec3(1));
    // 180 steps are three seconds; the fall of 2.5 takes about 0.7 s and the rest lets the box
    // settle with its centre half its height above the floor.
    Simulate(180);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.05f);

    box->transform()->position(Vec3(5, 4, 0));
    body->velocity(Vec3(1, 0, 0));
    Simulate(1);
    EXPECT_NEAR(box->transform()->position().x, 5 + 1 / 60.0f, 1e-3f);
    EXPECT_LT(box->transform()->position().y, 4);
}

// The world keeps each body's transform between steps; a transform replaced by another (a UI
// rect taking over) must be the one written from then on.
TEST_F(PhysicsTest, BodyWritesIntoTheTransformThatReplacedItsOwn) {
    GameObject* ball = Object("ball", Vec3(0, 10, 0));
    Body(ball, false);
    Sphere(ball, 0.5f);
    Simulate(10);
    const float before = ball->transform()->position().y;
    // The old transform is replaced here, so ball->transform() has to be asked for again and no
    // pointer kept across this line.
    ball->AddComponent<RectTransform>();
    Simulate(10);
    // After 10 steps the ball falls at about 1.6, so the next 10 must lower it by some 0.4.
    EXPECT_LT(ball->transform()->position().y, before - 0.1f);
}

TEST_F(PhysicsTest, WorldScaleAndChildCollidersShapeTheBody) {
    Floor();
    GameObject* big = Object("big", Vec3(-3, 3, 0));
    big->transform()->localScale(Vec3(2));
    Body(big, false);
    Box(big, Vec3(1));
    // A body whose only shape hangs one unit below it, on a child.
    GameObject* lamp = Object("lamp", Vec3(3, 3, 0));
    Body(lamp, false)->constraints(RigidbodyConstraints::FreezeRotation);
    // Object takes a world position: y 2 under a lamp at y 3 becomes the local -1 checked below.
    GameObject* shade = Object("shade", Vec3(3, 2, 0), lamp->transform());
    Box(shade, Vec3(1));
    Simulate(180);
    // Half the world height of 2 for the scaled box; the lamp rests one unit above its shade, at
    // 0.5 + 1.
    EXPECT_NEAR(big->transform()->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(lamp->transform()->position().y, 1.5f, 0.03f);
    EXPECT_NEAR(shade->transform()->position().y, 0.5f, 0.03f);
    EXPECT_EQ(shade->transform()->localPosition(), Vec3(0, -1, 0)) << "children keep their place in the body";
}

TEST_F(PhysicsTest, ResizedColliderTakesItsNewShapeAtTheNextStep) {
    Floor();
    GameObject* box = Object("box", Vec3(0, 2, 0));
    Body(box, false);
    BoxCollider* shape = Box(box, Vec3(1));
    Simulate(120);
    // The box rests with its centre at 0.5, so the new half height of 1.5 reaches one unit into
    // the floor; the contact must push it up to 1.5.
    shape->size(Vec3(3));
    Simulate(120);
    EXPECT_NEAR(box->transform()->position().y, 1.5f, 0.03f);
}

// Scaled on its own object or above it, a resting body's shape grows at the next step.
TEST(PhysicsScale, RescaledBodyTakesItsNewSizeAtTheNextStep) {
    for (bool scaleParent : {false, true}) {
        PhysicsScene t;
        t.Floor();
        GameObject* holder = t.Object("holder");
        GameObject* box = t.Object("box", Vec3(0, 2, 0), holder->transform());
        t.Body(box, false);
        t.Box(box, Vec3(1));
        t.Simulate(180);
        (scaleParent ? holder : box)->transform()->localScale(Vec3(2));
        // Scaling the holder also moves the child, so the height is set again to start both runs
        // alike.
        box->transform()->position(Vec3(0, 2, 0));
        t.Simulate(180);
        EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.03f) << (scaleParent ? "parent" : "own object") << " scaled";
    }
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    GameObject* crowd = Object("crowd", Vec3(0, 2, 0));
    Rigidbody* body = Body(crowd, false);
    Capsule(crowd, 0.5f, 2);
    body->constraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    body->angularVelocity(Vec3(3, 1, 2));
    body->velocity(Vec3(1, 0, 0));
    // Half a second at speed 1 gives about 0.5 along x, while gravity is on and must not move y.
    Simulate(30);
    EXPECT_FLOAT_EQ(crowd->transform()->position().y, 2);
    EXPECT_GT(crowd->transform()->position().x, 0.4f);
    EXPECT_LT(math::Angle(crowd->transform()->rotation(), math::Identity()), 1e-3f);
}

TEST_F(PhysicsTest, GravityIsSharedAndCanBeSwitchedOffPerBody) {
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    Physics::gravity(Vec3(0, -2, 0));
    GameObject* falling = Object("falling");
    Rigidbody* a = Body(falling, false);
    Sphere(falling, 0.5f);
    GameObject* floating = Object("floating", Vec3(5, 0, 0));
    Rigidbody* b = Body(floating, false, false);
    Sphere(floating, 0.5f);
    // Ten steps of 0.1 s at -2 add up to one second and a speed of -2.
    Simulate(10, 0.1f);
    EXPECT_NEAR(a->velocity().y, -2, 1e-3f);
    EXPECT_EQ(b->velocity(), Vec3(0));
}

// Moving a kinematic body by MovePosition sweeps it; setting its transform places it.
TEST_F(PhysicsTest, MovePositionSweepsThroughTriggersAndPlacementJumps) {
    GameObject* coin = Object("coin", Vec3(0, 0, 5));
    Box(coin, Vec3(1, 1, 0.1f), true);
    Listen(coin);
    GameObject* runner = Object("runner");
    Rigidbody* body = Body(runner, true);
    Sphere(runner, 0.25f);
    // The jump from z 0 to 10 passes the coin at 5, and neither end touches it.
    runner->transform()->position(Vec3(0, 0, 10));
    Simulate(1);
    EXPECT_EQ(Count("TriggerEnter"), 0);
    // The same way back, swept: start and end are both clear of the coin, so an enter can come
    // only from the path between them.
    body->MovePosition(Vec3(0, 0, 0));
    Simulate(1);
    EXPECT_EQ(Count("TriggerEnter"), 1);
    EXPECT_EQ(runner->transform()->position(), Vec3(0));
}

TEST_F(PhysicsTest, CentreOfMassFollowsTheSolidShapesUntilSet) {
    GameObject* limb = Object("limb");
    Rigidbody* body = Body(limb, false, false);
    auto* shape = Box(limb, Vec3(1, 2, 1));
    shape->center(Vec3(0, -1, 0));
    Simulate(1);
    EXPECT_NEAR(body->centerOfMass().y, -1, 1e-5f);
    // From here on the set value wins, and the next step must not work it out from the shapes
    // again.
    body->centerOfMass(Vec3(0, 0.5f, 0));
    Simulate(1);
    EXPECT_EQ(body->centerOfMass(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(body->worldCenterOfMass(), limb->transform()->TransformPoint(Vec3(0, 0.5f, 0)));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAsPlacedNow) {
    GameObject* near = Object("near", Vec3(0, 0, 4));
    Box(near, Vec3(1));
    GameObject* far = Object("far", Vec3(0, 0, 8));
    Body(far, true);
    Sphere(far, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // No Simulate follows, so the ray must see the new transform without a physics step.
    near->transform()->position(Vec3(0, 5, 4));
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject(), far);
    EXPECT_EQ(hit.rigidbody, far->GetComponent<Rigidbody>());
    // The far sphere's surface is at 8 - 1 = 7, beyond the limit of 6. A zero direction on the
    // next line hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 6));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), hit));
}

// A collider belongs to the nearest body above it as bodies come and go; a collider coming
// elsewhere meanwhile leaves that as it is.
TEST_F(PhysicsTest, CollidersJoinAndLeaveTheBodiesThatComeAndGoAboveThem) {
    GameObject* holder = Object("holder", Vec3(0, 5, 0));
    Box(Object("part", Vec3(0, 5, 0), holder->transform()), Vec3(1));
    // Looks straight down from y 10 at x 0, where `part` hangs at y 5, and gives the body its
    // collider belongs to, null when there is none.
    auto bodyHit = [] {
        RaycastHit hit;
        return Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit) ? hit.rigidbody : nullptr;
    };
    EXPECT_EQ(bodyHit(), nullptr);
    Rigidbody* body = Body(holder, true);
    EXPECT_EQ(bodyHit(), body);
    Box(Object("other", Vec3(5, 0, 0)), Vec3(1));
    EXPECT_EQ(bodyHit(), body);
    body->enabled(false);
    EXPECT_EQ(bodyHit(), nullptr);
    body->enabled(true);
    EXPECT_EQ(bodyHit(), body);

    // Moved in the tree, with no body coming or going.
    Transform* part = holder->transform()->GetChild(0);
    part->SetParent(nullptr);
    EXPECT_EQ(bodyHit(), nullptr);
    part->SetParent(holder->transform());
    EXPECT_EQ(bodyHit(), body);
}

}  // namespace
}  // namespace engine::physics_test
