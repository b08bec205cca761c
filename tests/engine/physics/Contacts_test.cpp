// Which pairs make contacts, and which callbacks each side hears, as a table of scenes.
#include <functional>

#include "engine/scene/Instantiate.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

struct Expect {
    const char* what;
    const char* self;
    int count;
};

// `play` builds and runs the scene, `expected` counts what was heard, and `check`, null unless
// given, runs last for what counts cannot tell.
struct Scenario {
    const char* name;
    std::function<void(PhysicsTest&)> play;
    std::vector<Expect> expected;
    std::function<void(PhysicsTest&)> check = nullptr;
};

// A capsule on a kinematic body walks along z through a trigger box, 0.2 per step.
void WalkThroughTrigger(PhysicsScene& t) {
    GameObject* runner = t.Object("runner");
    t.Body(runner, true);
    t.Capsule(runner, 0.5f, 2);
    t.Listen(runner);
    GameObject* gate = t.Object("gate", Vec3(0, 0, 5));
    t.Box(gate, Vec3(2, 2, 1), true);
    t.Listen(gate);
    // The gate spans z 4.5 to 5.5 and the capsule's radius is 0.5, so they overlap from 4 to 6 on
    // a walk from 0 to 9.8: several steps inside, but one enter and one exit.
    for (int i = 0; i < 50; ++i) {
        runner->transform()->position(Vec3(0, 0, 0.2f * static_cast<float>(i)));
        t.Simulate(1);
    }
}

void BoxOntoFloor(PhysicsScene& t) {
    // The floor is made before the box, so it is root object 0 and the box 1; the check below
    // relies on that order.
    t.Listen(t.Floor());
    GameObject* box = t.Object("box", Vec3(0, 1.5f, 0));
    t.Body(box, false);
    t.Box(box, Vec3(1));
    t.Listen(box);
    t.Simulate(200);
}

// Resting boxes are told on every step from the one they land in.
void StaysEveryStepAfterLanding(PhysicsScene& t) {
    int landed = 0;
    for (const Heard& h : t.heard)
        if (h.self == "box" && h.what == "CollisionEnter") landed = h.step;
    ASSERT_GT(landed, 0);
    // With t.step at 200 and the enter noted at step 30, the box must have heard 170 stays: none
    // skipped while it rests.
    EXPECT_EQ(t.Count("CollisionStay", "box"), t.step - landed);
    for (const Heard& h : t.heard) EXPECT_EQ(h.other, h.self == "box" ? "Road" : "box");
    const auto& boxHeard = t.scene.GetRootGameObjects()[1]->GetComponent<ContactLog>()->collisions;
    ASSERT_FALSE(boxHeard.empty());
    const Collision& c = boxHeard.front();
    EXPECT_TRUE(c.collider->gameObject()->CompareTag("Road"));
    EXPECT_EQ(c.gameObject->name(), "Road");
    // The floor has no Rigidbody, so the box hears null here, while the floor hears the box's
    // body.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.9f) << "normals point from the floor towards the box";
    EXPECT_EQ(c.contacts[0].otherCollider, c.collider);
    EXPECT_GT(c.relativeVelocity.y, 0) << "seen from the box, the floor comes up at it";
    const auto& floorHeard = t.scene.GetRootGameObjects()[0]->GetComponent<ContactLog>()->collisions;
    ASSERT_FALSE(floorHeard.empty());
    EXPECT_NE(floorHeard.front().rigidbody, nullptr);
    EXPECT_LT(floorHeard.front().contacts[0].normal.y, -0.9f);
}

void FastBulletIntoTrigger(PhysicsScene& t) {
    GameObject* bullet = t.Object("bullet");
    // At 30 units a second a step of 1/60 s covers 0.5, while sheet and bullet are each only 0.1
    // thick. Tests at the step positions alone could miss the overlap, so the path between them
    // has to count. Gravity is off to keep the flight straight.
    t.Body(bullet, false, false)->velocity(Vec3(0, 0, 30));
    t.Sphere(bullet, 0.05f);
    t.Listen(bullet);
    GameObject* sheet = t.Object("sheet", Vec3(0, 0, 5));
    t.Box(sheet, Vec3(2, 2, 0.1f), true);
    t.Simulate(30);
}

void KinematicRestingOnFloor(PhysicsScene& t) {
    t.Listen(t.Floor());
    // Half the height is 0.5, so at 0.45 the box sinks 0.05 into the floor. They truly overlap,
    // and the silence comes from the kind of pair.
    GameObject* boss = t.Object("boss", Vec3(0, 0.45f, 0));
    t.Body(boss, true);
    t.Box(boss, Vec3(1));
    t.Listen(boss);
    t.Simulate(20);
}

// Solid and trigger shapes of one body overlap each other and touch nothing else.
void OneBodyManyShapes(PhysicsScene& t) {
    GameObject* body = t.Object("body", Vec3(0, 5, 0));
    t.Body(body, false, false);
    t.Box(body, Vec3(1));
    t.Sphere(body, 0.6f);
    t.Sphere(body, 0.4f, true);
    t.Listen(body);
    // Has no body of its own, so its shapes count as part of the parent's body.
    GameObject* arm = t.Object("arm", Vec3(0.3f, 5, 0), body->transform());
    t.Box(arm, Vec3(1), false);
    t.Capsule(arm, 0.2f, 1, true);
    t.Listen(arm);
    t.Simulate(10);
}

// A falling body with a solid box and a trigger glove above it drops through a zone onto the floor.
void MixedBodyThroughZone(PhysicsScene& t) {
    t.Listen(t.Floor());
    GameObject* zone = t.Object("zone", Vec3(0, 2.5f, 0));
    t.Box(zone, Vec3(4, 0.5f, 4), true);
    t.Listen(zone);
    GameObject* body = t.Object("body", Vec3(0, 4, 0));
    t.Body(body, false)->constraints(RigidbodyConstraints::FreezeRotation);
    t.Box(body, Vec3(1));
    t.Listen(body);
    GameObject* glove = t.Object("glove", Vec3(0, 5, 0), body->transform());
    t.Sphere(glove, 0.3f, true);
    t.Listen(glove);
    // The body hears two trigger enters, one for its box and one for the glove on its child, and
    // the glove hears its own. At rest the box's top is at 1 and the glove's at 1.8, both below
    // the zone's underside at 2.25, so both also leave.
    t.Simulate(120);
}

// A moving obstacle part (a static trigger moved by its animation) sweeps over a standing runner.
void MovingObstacleOverRunner(PhysicsScene& t) {
    GameObject* runner = t.Object("runner");
    t.Body(runner, true);
    t.Capsule(runner, 0.5f, 2, true);
    t.Listen(runner);
    GameObject* hammer = t.Object("hammer");
    GameObject* head = t.Object("head", Vec3(-4, 0, 0), hammer->transform());
    t.Box(head, Vec3(1), true);
    t.Listen(head);
    // Only the parent moves. The head goes from x -4 to 3.8 and overlaps the runner between -1 and
    // 1, so it passes over once.
    for (int i = 0; i < 40; ++i) {
        hammer->transform()->position(Vec3(0.2f * static_cast<float>(i), 0, 0));
        t.Simulate(1);
    }
}

void StaticPairs(PhysicsScene& t) {
    GameObject* a = t.Object("wall");
    t.Box(a, Vec3(1));
    t.Listen(a);
    GameObject* b = t.Object("zone");
    t.Box(b, Vec3(2), true);
    t.Listen(b);
    t.Simulate(5);
}

// Two friends, both kinematic triggers, walk into each other.
void TriggersOfTwoBodies(PhysicsScene& t) {
    for (const char* name : {"friendA", "friendB"}) {
        GameObject* f = t.Object(name, Vec3(name[6] == 'A' ? -2.0f : 2.0f, 0, 0));
        t.Body(f, true);
        t.Capsule(f, 0.5f, 2, true);
        t.Listen(f);
    }
    // No step has run yet, so the first one already finds the capsules overlapping, with centres
    // 0.4 apart and radii of 0.5.
    t.scene.GetRootGameObjects()[0]->transform()->position(Vec3(-0.2f, 0, 0));
    t.scene.GetRootGameObjects()[1]->transform()->position(Vec3(0.2f, 0, 0));
    t.Simulate(3);
}

void DisableAndEnableMidOverlap(PhysicsScene& t) {
    GameObject* zone = t.Object("zone");
    t.Box(zone, Vec3(4), true);
    t.Listen(zone);
    GameObject* ball = t.Object("ball");
    t.Body(ball, true);
    SphereCollider* shape = t.Sphere(ball, 0.5f);
    t.Listen(ball);
    // Three enters come from here on: the first overlap, the shape enabled again and the object
    // activated again. Switching off ends the pair without an exit.
    t.Simulate(2);
    shape->enabled(false);
    t.Simulate(2);
    shape->enabled(true);
    t.Simulate(2);
    ball->SetActive(false);
    t.Simulate(1);
    ball->SetActive(true);
    t.Simulate(1);
}

// On entering, the zone destroys whatever came in, at once; two come in on the same step.
class Shredder : public Component {
public:
    bool immediate = false;
    void OnTriggerEnter(Collider* other) override {
        if (immediate) DestroyImmediate(other->gameObject());
        else Destroy(other->gameObject());
    }
};

// Each coin brings two shapes into the zone, its own sphere and the sparkle's, yet the zone is to
// hear only 2 enters: once the first destroys the coin, nothing more may be delivered for it or
// its child.
void DestroyInsideCallback(PhysicsScene& t, bool immediate) {
    GameObject* zone = t.Object("zone");
    t.Box(zone, Vec3(4), true);
    t.Listen(zone);
    zone->AddComponent<Shredder>()->immediate = immediate;
    std::vector<GameObject*> coins;
    for (const char* name : {"coinA", "coinB"}) {
        // The coins wait at x 10 and 20, outside the zone's reach of 2, until both are placed
        // inside for the same step.
        GameObject* coin = t.Object(name, Vec3(10.0f * static_cast<float>(coins.size() + 1), 0, 0));
        t.Body(coin, true);
        t.Sphere(coin, 0.5f);
        t.Listen(coin);
        GameObject* child = t.Object("sparkle", coin->transform()->position(), coin->transform());
        t.Sphere(child, 0.2f, true);
        coins.push_back(coin);
    }
    t.Simulate(1);
    coins[0]->transform()->position(Vec3(-1, 0, 0));
    coins[1]->transform()->position(Vec3(1, 0, 0));
    t.Simulate(3);
    t.scene.Step(0.01f);
    // Further steps, so that an exit coming late for a destroyed coin would be heard.
    t.Simulate(2);
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const Scenario kScenarios[] = {
    {"KinematicCapsuleThroughTriggerBox", WalkThroughTrigger,
     {{"TriggerEnter", "runner", 1}, {"TriggerExit", "runner", 1}, {"TriggerEnter", "gate", 1}, {"TriggerExit", "gate", 1}}},
    {"BoxFallingOntoTaggedFloor", BoxOntoFloor,
     {{"CollisionEnter", "box", 1}, {"CollisionExit", "box", 0}, {"CollisionEnter", "Road", 1}},
     StaysEveryStepAfterLanding},
    {"FastSmallBodyDoesNotTunnel", FastBulletIntoTrigger, {{"TriggerEnter", "bullet", 1}, {"TriggerExit", "bullet", 1}}},
    {"KinematicOnStaticFloorMakesNoCollision", KinematicRestingOnFloor,
     {{"CollisionEnter", "", 0}, {"CollisionStay", "", 0}, {"TriggerEnter", "", 0}}},
    {"CollidersOfOneBodyNeverTouch", OneBodyManyShapes,
     {{"TriggerEnter", "", 0}, {"CollisionEnter", "", 0}, {"CollisionStay", "", 0}}},
    {"BodyWithSolidAndTriggerShapes", MixedBodyThroughZone,
     {{"CollisionEnter", "body", 1}, {"TriggerEnter", "body", 2}, {"TriggerExit", "body", 2}, {"TriggerEnter", "glove", 1},
      {"TriggerEnter", "zone", 2}, {"CollisionEnter", "glove", 0}, {"CollisionEnter", "Road", 1}}},
    {"MovingStaticTriggerMeetsStandingBody", MovingObstacleOverRunner,
     {{"TriggerEnter", "runner", 1}, {"TriggerExit", "runner", 1}, {"TriggerEnter", "head", 1}}},
    {"StaticCollidersMakeNoPairs", StaticPairs, {{"TriggerEnter", "", 0}, {"CollisionEnter", "", 0}}},
    {"TriggersOfTwoKinematicBodies", TriggersOfTwoBodies, {{"TriggerEnter", "friendA", 1}, {"TriggerEnter", "friendB", 1}}},
    {"DisablingMidOverlapGivesANewEnter", DisableAndEnableMidOverlap,
     {{"TriggerEnter", "ball", 3}, {"TriggerEnter", "zone", 3}, {"TriggerExit", "", 0}}},
    {"DestroyedInsideCallback", [](PhysicsScene& t) { DestroyInsideCallback(t, false); },
     {{"TriggerEnter", "zone", 2}, {"TriggerEnter", "coinA", 0}, {"TriggerEnter", "coinB", 0}, {"TriggerExit", "", 0}}},
    {"DestroyedImmediatelyInsideCallback", [](PhysicsScene& t) { DestroyInsideCallback(t, true); },
     {{"TriggerEnter", "zone", 2}, {"TriggerEnter", "coinA", 0}, {"TriggerEnter", "coinB", 0}, {"TriggerExit", "", 0}}},
};

// GoogleTest calls this to print a parameter; without it a failure would show the raw bytes.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class ContactScenario : public PhysicsTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ContactScenario, HeardAsExpected) {
    const Scenario& s = GetParam();
    s.play(*this);
    for (const Expect& e : s.expected)
        EXPECT_EQ(Count(e.what, e.self), e.count) << e.what << " heard by '" << e.self << "'";
    if (s.check) s.check(*this);
    // On a failure, every event heard is listed to show what happened instead.
    if (HasFailure())
        for (const Heard& h : heard) ADD_FAILURE() << h;
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::physics_test
