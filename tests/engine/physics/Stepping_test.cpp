// Who steps the world: the fixed step while automatic stepping is on, and game code by hand.
#include "engine/core/Log.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

class FixedStepCounter : public Component {
public:
    int resumed = 0;
    Routine Count() {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++resumed;
        }
    }
};

TEST_F(PhysicsTest, WithAutomaticSteppingOffNothingMovesUntilSimulate) {
    GameObject* ball = Object("ball", Vec3(0, 10, 0));
    Body(ball, false);
    Sphere(ball, 0.5f);
    auto* counter = ball->AddComponent<FixedStepCounter>();
    counter->StartRoutine(counter->Count());
    EXPECT_TRUE(Physics::autoSimulation());
    Physics::autoSimulation(false);
    for (int i = 0; i < 100; ++i) scene.Step(0.01f);
    EXPECT_EQ(ball->transform()->position().y, 10);
    EXPECT_EQ(counter->resumed, 50) << "fixed-step waits resume at 50 Hz whatever the switch";

    for (int i = 0; i < 10; ++i) Physics::Simulate(0.05f);
    EXPECT_LT(ball->transform()->position().y, 9);
    EXPECT_EQ(counter->resumed, 50) << "stepping by hand resumes none of them";

    Physics::autoSimulation(true);
    float before = ball->transform()->position().y;
    scene.Step(0.02f);
    EXPECT_LT(ball->transform()->position().y, before);
}

// The step cost counts every step that ran, with Bullet's share inside the whole; a refused or
// empty step counts nothing.
TEST_F(PhysicsTest, StepCostCountsTheStepsThatRanAndBulletsShareOfThem) {
    GameObject* ball = Object("ball", Vec3(0, 10, 0));
    Body(ball, false);
    Sphere(ball, 0.5f);
    auto& world = scene.GetSubsystem<PhysicsWorld>();
    Physics::autoSimulation(false);
    Physics::Simulate(0);
    EXPECT_EQ(world.stepCost().steps, 0);
    // Fast enough to need sub-steps: Bullet runs more than once inside the one step.
    ball->GetComponent<Rigidbody>()->velocity(Vec3(0, -500, 0));
    Simulate(3);
    const StepCost cost = world.stepCost();
    EXPECT_EQ(cost.steps, 3);
    EXPECT_GT(cost.bulletSeconds, 0);
    EXPECT_LE(cost.bulletSeconds, cost.stepSeconds);
}

// On its first enter, the probe switches automatic stepping off and steps by hand: the switch
// holds from the next fixed step, and stepping inside a callback is refused.
class SwitchOnEnter : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider*) override {
        ++enters;
        Physics::autoSimulation(false);
        Physics::Simulate(0.02f);
    }
};

TEST_F(PhysicsTest, CallbacksMayFlipTheSwitchButNotStepAgain) {
    GameObject* zone = Object("zone");
    Box(zone, Vec3(2), true);
    GameObject* ball = Object("ball", Vec3(0, 0.5f, 0));
    Rigidbody* body = Body(ball, false, false);
    Sphere(ball, 0.5f);
    auto* probe = ball->AddComponent<SwitchOnEnter>();
    body->velocity(Vec3(0, 1, 0));
    LogCapture capture;
    scene.Step(0.02f);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Simulate"), 1);
    float y = ball->transform()->position().y;
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_EQ(ball->transform()->position().y, y);
}

// A body fast enough for sub-steps meets the floor in each of them; its collision holds the
// points of the last one only: under the box where that sub-step found it, half a metre back.
TEST_F(PhysicsTest, FastSlideReportsTheContactsOfTheLastSubStep) {
    GameObject* floor = Object("floor", Vec3(0, -0.5f, 0));
    Box(floor, Vec3(100, 1, 4));
    GameObject* box = Object("box", Vec3(-20, 0.5f, 0));
    Rigidbody* body = Body(box, false);
    body->constraints(RigidbodyConstraints::FreezeRotation);
    Box(box, Vec3(1));
    ContactLog* log = Listen(box);
    Physics::autoSimulation(false);
    Simulate(3);
    body->velocity(Vec3(240, 0, 0));  // 4 m in the step: eight sub-steps
    log->collisions.clear();
    Simulate(1);
    ASSERT_EQ(log->collisions.size(), 1u);
    const std::vector<ContactPoint>& points = log->collisions.front().contacts;
    ASSERT_FALSE(points.empty());
    EXPECT_LE(points.size(), 4u);
    const float x = box->transform()->position().x;
    EXPECT_GT(x, -17.0f);
    for (const ContactPoint& p : points) EXPECT_NEAR(p.point.x, x - 0.5f, 0.55f);
}

TEST_F(PhysicsTest, SameInputsGiveTheSameRun) {
    auto run = [](std::vector<Heard>& heard, std::vector<Vec3>& rest) {
        PhysicsScene t;
        t.Listen(t.Floor());
        for (int i = 0; i < 12; ++i) {
            float f = static_cast<float>(i);
            GameObject* box = t.Object("box" + std::to_string(i), Vec3(std::sin(f) * 1.5f, 1 + f * 0.6f, std::cos(f)));
            box->transform()->Rotate(Vec3(f * 17, f * 31, f * 7));
            t.Body(box, false);
            t.Box(box, Vec3(0.5f + 0.05f * f));
            t.Listen(box);
        }
        t.Simulate(150);
        heard = t.heard;
        for (GameObject* root : t.scene.GetRootGameObjects()) rest.push_back(root->transform()->position());
    };
    std::vector<Heard> first, second;
    std::vector<Vec3> firstRest, secondRest;
    run(first, firstRest);
    run(second, secondRest);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstRest, secondRest);
}

}  // namespace
}  // namespace engine::physics_test
