// A limb hanging from a body by a joint whose vertical drive holds it up.
#include "engine/core/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

class JointTest : public PhysicsTest {
public:
    // A kinematic torso at y = 5; a 1 kg limb one unit below it, on a joint that may slide
    // half a unit up or down and cannot turn.
    void SetUp() override {
        torso = Object("torso", Vec3(0, 5, 0));
        Body(torso, true);
        Box(torso, Vec3(0.5f));
        limb = Object("limb", Vec3(0, 4, 0));
        Body(limb, false);
        Box(limb, Vec3(0.5f));
        joint = limb->AddComponent<ConfigurableJoint>();
        joint->connectedBody(torso->GetComponent<Rigidbody>());
        joint->anchor(Vec3(0, 1, 0));
        joint->xMotion(ConfigurableJointMotion::Locked);
        joint->zMotion(ConfigurableJointMotion::Locked);
        joint->yMotion(ConfigurableJointMotion::Limited);
        joint->linearLimit({0.5f});
        joint->angularXMotion(ConfigurableJointMotion::Locked);
        joint->angularYMotion(ConfigurableJointMotion::Locked);
        joint->angularZMotion(ConfigurableJointMotion::Locked);
        joint->yDrive({5000, 100});
    }
    float LimbY() const { return limb->transform()->position().y; }

    GameObject* torso = nullptr;
    GameObject* limb = nullptr;
    ConfigurableJoint* joint = nullptr;
};

TEST_F(JointTest, DriveHoldsTheLimbAndASpringOfZeroLetsItHang) {
    Simulate(120);
    EXPECT_NEAR(LimbY(), 4, 0.02f);
    EXPECT_NEAR(limb->transform()->position().x, 0, 1e-3f);
    EXPECT_EQ(joint->connectedAnchor(), Vec3(0)) << "worked out from the anchor";

    joint->yDrive({0, 0, 100000});
    Simulate(120);
    EXPECT_NEAR(LimbY(), 3.5f, 0.02f) << "hangs at the end of its limit";
}

TEST_F(JointTest, LimbFollowsItsTorsoAndAWeakDriveGivesWay) {
    Simulate(60);
    torso->transform()->position(Vec3(2, 6, 0));
    Simulate(120);
    EXPECT_NEAR(limb->transform()->position().x, 2, 0.02f);
    EXPECT_NEAR(LimbY(), 5, 0.02f);

    joint->yDrive({5000, 100, 2});  // can hold up 2 N of the limb's 9.81 N
    Simulate(120);
    EXPECT_NEAR(LimbY(), 4.5f, 0.02f);
}

TEST_F(JointTest, AngularLimitsBoundTheTurn) {
    joint->yMotion(ConfigurableJointMotion::Locked);
    joint->angularXMotion(ConfigurableJointMotion::Limited);
    joint->lowAngularXLimit({-20});
    joint->highAngularXLimit({20});
    auto* body = limb->GetComponent<Rigidbody>();
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        body->angularVelocity(Vec3(4, 0, 0));  // turns 230 degrees in the second, if nothing stops it
        Simulate(1);
        widest = std::max(widest, math::Angle(limb->transform()->rotation(), math::Identity()));
    }
    EXPECT_GT(widest, 15);
    EXPECT_LT(widest, 22);
    EXPECT_NEAR(std::abs(glm::axis(limb->transform()->rotation()).x), 1, 1e-2f) << "about x only";
}

TEST_F(JointTest, JointWithoutItsBodyHoldsNothingAndSaysSo) {
    LogCapture capture;
    Simulate(1);
    limb->GetComponent<Rigidbody>()->enabled(false);
    Simulate(1);
    EXPECT_TRUE(capture.Contains("ConfigurableJoint on 'limb' holds nothing"));
    torso->GetComponent<Rigidbody>()->enabled(false);
    limb->GetComponent<Rigidbody>()->enabled(true);
    Simulate(60);
    EXPECT_TRUE(capture.Contains("connected body is destroyed or disabled"));
    EXPECT_LT(LimbY(), 3) << "falls freely";
}

}  // namespace
}  // namespace engine::physics_test
