// Physics components and materials as the editor writes them.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/scene/Instantiate.h"
#include "support/TempAssets.h"

namespace engine::physics_test {
namespace {

class PhysicsAssets : public PhysicsTest {
public:
    // Runs before the fixture's members are destroyed, so resources are cleared while the
    // temporary assets are still there.
    void TearDown() override { Resources::Clear(); }
    testing_support::TempAssets assets;
};

// Highest point the ball reaches after its first landing.
float ReboundHeight(PhysicsScene& t, GameObject* ball) {
    float highest = 0;
    bool landed = false;
    // 120 steps of 1/60 s cover two seconds, enough for the fall from 2 and the rebound.
    for (int i = 0; i < 120; ++i) {
        t.Simulate(1);
        float y = ball->transform()->position().y;
        // With a radius of 0.5 the centre rests at 0.5, so below 0.6 the ball has reached the
        // floor. Heights before that are ignored, or the starting height of 2 would win; a ball
        // that never lands gives 0.
        landed = landed || y < 0.6f;
        if (landed) highest = std::max(highest, y);
    }
    return highest;
}

TEST_F(PhysicsAssets, TemplateWithBodyCollidersMaterialAndJointLoadsAndWorks) {
    assets.Write("Physics/Rubber", R"({"type": "PhysicMaterial", "dynamicFriction": 0.2, "bounciness": 1})");
    assets.Write("Things/Ball", R"({
      "name": "Ball", "position": [0, 2, 0],
      "components": [
        {"type": "Rigidbody", "mass": 3, "constraints": 112},
        {"type": "SphereCollider", "radius": 0.5, "material": {"asset": "Physics/Rubber"}},
        {"type": "ConfigurableJoint", "xMotion": "Locked", "zMotion": "Locked", "angularYMotion": "Limited",
         "angularYLimit": {"limit": 30}, "yDrive": {"positionSpring": 0, "positionDamper": 0, "maximumForce": 10}}
      ],
      "children": [{"name": "Sensor", "components": [{"type": "CapsuleCollider", "isTrigger": true,
                                                      "radius": 0.2, "height": 1, "direction": 2}]}]
    })");
    auto* original = Resources::Load<GameObject>("Things/Ball");
    ASSERT_NE(original, nullptr);
    Floor();
    GameObject* ball = Instantiate(original);
    auto* body = ball->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 3);
    // 112 in the template is 16 + 32 + 64, the three rotation bits together.
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    auto* sphere = ball->GetComponent<SphereCollider>();
    ASSERT_NE(sphere->material(), nullptr);
    EXPECT_FLOAT_EQ(sphere->material()->dynamicFriction, 0.2f);
    auto* joint = ball->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(joint->xMotion(), ConfigurableJointMotion::Locked);
    // yMotion is not in the template and keeps its default, which leaves the ball free to fall
    // along y.
    EXPECT_EQ(joint->yMotion(), ConfigurableJointMotion::Free);
    EXPECT_FLOAT_EQ(joint->angularYLimit().limit, 30);
    EXPECT_FLOAT_EQ(joint->yDrive().maximumForce, 10);
    auto* sensor = ball->transform()->GetChild(0)->GetComponent<CapsuleCollider>();
    EXPECT_EQ(sensor->direction(), 2);
    // The sensor has no Rigidbody of its own, so its collider belongs to the body on its parent.
    EXPECT_EQ(sensor->attachedRigidbody(), body);

    // Rubber (1) on the floor's default surface (0) bounces back with half its speed.
    float rebound = ReboundHeight(*this, ball);
    // The centre falls 1.5, from 2 to 0.5. Half the speed gives a quarter of the height, 0.375, so
    // the peak is near 0.875.
    EXPECT_GT(rebound, 0.7f);
    EXPECT_LT(rebound, 1.2f);
}

TEST_F(PhysicsAssets, WithoutBounceNothingRebounds) {
    Floor();
    GameObject* ball = Object("ball", Vec3(0, 2, 0));
    Body(ball, false);
    Sphere(ball, 0.5f);
    EXPECT_LT(ReboundHeight(*this, ball), 0.65f) << "at most a little lift from leaving the floor";
}

TEST_F(PhysicsAssets, BadValuesAreReportedWithTheirObject) {
    assets.Write("Things/Odd", R"({
      "name": "Odd",
      "components": [{"type": "Rigidbody", "mass": -2}, {"type": "CapsuleCollider", "direction": 5}]
    })");
    // The messages are logged while the template loads, so the capture must start first.
    LogCapture capture;
    auto* odd = Resources::Load<GameObject>("Things/Odd");
    // A bad value is replaced, not fatal: the object still loads.
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(capture.Contains("Rigidbody on 'Odd': mass -2 is not above 0; 1 is used"));
    EXPECT_TRUE(capture.Contains("CapsuleCollider on 'Odd': direction 5 is not 0 (x), 1 (y) or 2 (z); y is used"));
    EXPECT_EQ(odd->GetComponent<CapsuleCollider>()->direction(), 1);
    GameObject* copy = Instantiate(odd);
    Simulate(5);
    EXPECT_LT(copy->transform()->position().y, 0) << "the copy falls like any body";
}

}  // namespace
}  // namespace engine::physics_test
