// Who hears a contact: the collider's object and its body's object, every component of each.
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsFixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, ColliderObjectAndBodyObjectBothHearOnce) {
    GameObject* fighter = Object("fighter");
    Body(fighter, true);
    Listen(fighter);
    GameObject* glove = Object("glove", Vec3(0, 0, 1), fighter->transform());
    Sphere(glove, 0.3f, true);
    Listen(glove);
    Listen(glove)->enabled(false);  // disabled components are told too
    GameObject* target = Object("target", Vec3(0, 0, 1.2f));
    Box(target, Vec3(0.5f));
    Listen(target);
    Simulate(2);
    std::vector<Heard> expected = {{"TriggerEnter", "glove", "target", 1},
                                   {"TriggerEnter", "glove", "target", 1},
                                   {"TriggerEnter", "fighter", "target", 1},
                                   {"TriggerEnter", "target", "glove", 1}};
    EXPECT_EQ(heard, expected);
}

// Pairs are told in the order their colliders were registered, the earlier side first.
TEST_F(PhysicsTest, PairsAreToldInRegistrationOrder) {
    GameObject* zone = Object("zone");
    Box(zone, Vec3(10), true);
    Listen(zone);
    for (const char* name : {"c", "a", "b"}) {
        GameObject* go = Object(name, Vec3(0, 0, 20));
        Body(go, true);
        Sphere(go, 0.5f);
        Listen(go);
    }
    for (GameObject* root : scene.GetRootGameObjects()) root->transform()->position(Vec3(0));
    Simulate(1);
    std::vector<std::string> order;
    for (const Heard& h : heard) order.push_back(h.self + ">" + h.other);
    // The balls overlap each other as well, but kinematic solids make no contacts.
    std::vector<std::string> expected = {"zone>c", "c>zone", "zone>a", "a>zone", "zone>b", "b>zone"};
    EXPECT_EQ(order, expected);
}

// What a callback changes applies from the next step: a zone made during delivery is entered
// on the next step, not in the one that made it.
class Spawner : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider*) override {
        if (enters++ > 0) return;
        GameObject* zone = gameObject()->scene()->CreateGameObject("late");
        zone->AddComponent<BoxCollider>()->isTrigger(true);
    }
};

TEST_F(PhysicsTest, ObjectsMadeInCallbacksTakePartFromTheNextStep) {
    GameObject* zone = Object("zone");
    Box(zone, Vec3(2), true);
    GameObject* ball = Object("ball");
    Body(ball, true);
    Sphere(ball, 0.5f);
    auto* spawner = ball->AddComponent<Spawner>();
    Simulate(1);
    EXPECT_EQ(spawner->enters, 1);
    Simulate(1);
    EXPECT_EQ(spawner->enters, 2);
}

TEST_F(PhysicsTest, CallbackThatThrowsIsLoggedAndOthersStillHear) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
    };
    GameObject* zone = Object("zone");
    Box(zone, Vec3(2), true);
    zone->AddComponent<Thrower>();
    Listen(zone);
    GameObject* ball = Object("ball");
    Body(ball, true);
    Sphere(ball, 0.5f);
    Listen(ball);
    LogCapture capture;
    Simulate(1);
    EXPECT_TRUE(capture.Contains("OnTriggerEnter: boom"));
    EXPECT_EQ(Count("TriggerEnter"), 2);
}

}  // namespace
}  // namespace engine::physics_test
