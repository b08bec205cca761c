// A body's lone shape that sits off the body's frame goes to Bullet as the plain shape, the Bullet
// frame moved onto it. Each case plays one scene twice: with the plain shape, and with the same
// body held by a joint that frees every axis (a joint keeps a dynamic body's Bullet frame on the
// body frame, so the shape becomes a compound) and pulls on nothing. Both must be heard, move and
// answer rays alike.
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/Records.h"

namespace engine::physics_test {
namespace {

struct Outcome {
    std::vector<Heard> heard;
    std::vector<Vec3> path;       // the body's position after each step
    std::vector<Vec3> contacts;   // every contact point the body was told of, in order
    std::string rayHit;           // the object a ray at the body's end pose meets
    Vec3 rayPoint{0};
    bool compound = false;        // how the body went to Bullet
};

struct Case {
    const char* name;
    Rigidbody* (*build)(PhysicsScene&);
    void (*beforeStep)(Rigidbody&, int step);
    int steps;
    Vec3 rayFrom;  // relative to the body's end position
    Vec3 rayDirection;
};

void FreeJoint(Rigidbody& body) { body.gameObject()->AddComponent<ConfigurableJoint>(); }

bool BuiltAsCompound(Rigidbody& body) {
    const physics_detail::BodyRecord* record = physics_detail::Access::Record(body);
    return record && record->mainCompound;
}

Outcome Play(const Case& c, bool compound) {
    PhysicsScene t;
    Rigidbody* body = c.build(t);
    ContactLog* log = t.Listen(body->gameObject());
    if (compound) FreeJoint(*body);
    Outcome out;
    for (int i = 0; i < c.steps; ++i) {
        c.beforeStep(*body, i);
        t.Simulate(1);
        out.path.push_back(body->transform()->position());
    }
    out.compound = BuiltAsCompound(*body);
    for (const Collision& collision : log->collisions)
        for (const ContactPoint& p : collision.contacts) out.contacts.push_back(p.point);
    RaycastHit hit;
    if (Physics::Raycast(body->transform()->position() + c.rayFrom, c.rayDirection, hit)) {
        out.rayHit = hit.collider->gameObject()->name();
        out.rayPoint = hit.point;
    }
    out.heard = t.heard;
    return out;
}

// A solid capsule whose centre of mass is set below it drops onto the floor, slides, and is
// lifted off slowly: how long contacts last as it rises depends on Bullet's breaking distance.
Rigidbody* SlidingCapsule(PhysicsScene& t) {
    t.Listen(t.Floor());
    GameObject* go = t.Object("capsule", Vec3(0, 0.3f, 0));
    Rigidbody* body = t.Body(go, false);
    body->constraints(RigidbodyConstraints::FreezeRotation);
    t.Capsule(go, 0.4f, 1.8f)->center(Vec3(0, 0.9f, 0));
    body->centerOfMass(Vec3(0));
    return body;
}

void SlideThenLift(Rigidbody& body, int step) {
    if (step == 60) body.velocity(Vec3(2, 0, 0));
    if (step == 90) {
        body.useGravity(false);
        body.velocity(Vec3(0, 0.3f, 0));
    }
}

// A friend of the crowd: a trigger capsule above its object, moved by velocity, through a zone,
// past a kinematic runner and over the road.
Rigidbody* RunningFriend(PhysicsScene& t) {
    t.Listen(t.Floor());
    GameObject* zone = t.Object("zone", Vec3(0, 1, 3));
    t.Box(zone, Vec3(2, 0.5f, 1), true);
    t.Listen(zone);
    GameObject* runner = t.Object("runner", Vec3(0.6f, 0, 6));
    t.Body(runner, true);
    t.Capsule(runner, 0.45f, 2.1f, true)->center(Vec3(0, 1.05f, 0));
    t.Listen(runner);
    GameObject* go = t.Object("friend");
    Rigidbody* body = t.Body(go, false, false);
    body->constraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    t.Capsule(go, 0.36f, 1.8f, true)->center(Vec3(0, 0.85f, 0));
    body->velocity(Vec3(0, 0, 8.5f));
    return body;
}

void Run(Rigidbody&, int) {}

// A body standing still whose only shape, on a child object, swings through a zone and back.
Rigidbody* SwingingArm(PhysicsScene& t) {
    GameObject* zone = t.Object("zone", Vec3(1.5f, 1, 0));
    t.Box(zone, Vec3(0.5f), true);
    t.Listen(zone);
    GameObject* go = t.Object("body");
    Rigidbody* body = t.Body(go, false, false);
    body->constraints(RigidbodyConstraints::FreezeRotation);
    GameObject* arm = t.Object("arm", Vec3(0, 1, 0), go->transform());
    t.Sphere(arm, 0.3f, true);
    t.Listen(arm);
    return body;
}

void Swing(Rigidbody& body, int step) {
    Transform* arm = body.transform()->GetChild(0);
    arm->localPosition(Vec3(0.2f * static_cast<float>(step < 10 ? step : 20 - step), 1, 0));
}

const Case kCases[] = {
    {"SolidCapsuleOffItsCentreOfMass", SlidingCapsule, SlideThenLift, 110, Vec3(3, 0.9f, 0), Vec3(-1, 0, 0)},
    {"TriggerCapsuleOfAFriend", RunningFriend, Run, 50, Vec3(3, 0.85f, 0), Vec3(-1, 0, 0)},
    {"LoneShapeMovingWithinItsBody", SwingingArm, Swing, 20, Vec3(0.2f, 3, 0), Vec3(0, -1, 0)},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void ExpectNear(const std::vector<Vec3>& a, const std::vector<Vec3>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_LT(glm::length(a[i] - b[i]), 1e-4f) << what << " " << i << ": " << a[i].x << "," << a[i].y << ","
                                                   << a[i].z << " against " << b[i].x << "," << b[i].y << "," << b[i].z;
}

class OffsetShape : public ::testing::TestWithParam<Case> {};

TEST_P(OffsetShape, PlainShapeActsAsItsCompound) {
    const Case& c = GetParam();
    const Outcome plain = Play(c, false);
    const Outcome compound = Play(c, true);
    ASSERT_FALSE(plain.compound);
    ASSERT_TRUE(compound.compound) << "a joint keeps the body frame, so the shape is a compound";
    ASSERT_FALSE(plain.heard.empty());
    EXPECT_EQ(plain.heard, compound.heard);
    ExpectNear(plain.path, compound.path, "position");
    ExpectNear(plain.contacts, compound.contacts, "contact");
    EXPECT_FALSE(plain.rayHit.empty());
    EXPECT_EQ(plain.rayHit, compound.rayHit);
    EXPECT_LT(glm::length(plain.rayPoint - compound.rayPoint), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, OffsetShape, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner: a kinematic trigger capsule above its object, swept by MovePosition through a thin
// slab that only the raised capsule reaches.
TEST_F(PhysicsTest, KinematicOffsetShapeSweepsWhereItStands) {
    GameObject* slab = Object("slab", Vec3(0, 1.9f, 5));
    Box(slab, Vec3(2, 0.2f, 0.1f), true);
    Listen(slab);
    GameObject* runner = Object("runner");
    Rigidbody* body = Body(runner, true);
    Capsule(runner, 0.45f, 2.1f, true)->center(Vec3(0, 1.05f, 0));
    Simulate(1);
    body->MovePosition(Vec3(0, 0, 10));
    Simulate(1);
    EXPECT_EQ(Count("TriggerEnter", "slab"), 1) << "swept through within one step";
    EXPECT_EQ(runner->transform()->position(), Vec3(0, 0, 10));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 1.5f, 10), Vec3(-1, 0, 0), hit));
    EXPECT_EQ(hit.collider->gameObject(), runner);
    EXPECT_NEAR(hit.point.x, 0.45f, 5e-3f);
    EXPECT_FALSE(Physics::Raycast(Vec3(3, -0.1f, 10), Vec3(-1, 0, 0), hit)) << "nothing at the object's origin";
}

}  // namespace
}  // namespace engine::physics_test
