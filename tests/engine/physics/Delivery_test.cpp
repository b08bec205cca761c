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

// A kinematic ball inside a trigger box "zone" of the given size.
GameObject* BallInZone(PhysicsScene& t, float zoneSize) {
    t.Box(t.Object("zone"), Vec3(zoneSize), true);
    GameObject* ball = t.Object("ball");
    t.Body(ball, true);
    t.Sphere(ball, 0.5f);
    return ball;
}

// Trigger pairs nobody hears keep no contacts, so a lone listener must be found wherever it sits:
// on a trigger's object, on its body's object, on the second child of a body's triggers, on the
// other collider's object or on the other body's object.
struct ListenerPlace {
    const char* object;
    int pairs;  // of the two pairs (glove and cuff against the plate) that it hears of
};

void PrintTo(const ListenerPlace& place, std::ostream* out) { *out << place.object; }

class LoneListener : public PhysicsTest, public ::testing::WithParamInterface<ListenerPlace> {};

TEST_P(LoneListener, HearsEnterAndExit) {
    GameObject* walker = Object("walker");
    Body(walker, true);
    GameObject* glove = Object("glove", Vec3(0, 0, 0.5f), walker->transform());
    Sphere(glove, 0.3f, true);
    GameObject* cuff = Object("cuff", Vec3(0, 0, -0.5f), walker->transform());
    Sphere(cuff, 0.3f, true);
    GameObject* post = Object("post", Vec3(0, 0, 3));
    Body(post, true);
    GameObject* plate = Object("plate", Vec3(0, 0, 3), post->transform());
    Box(plate, Vec3(2, 2, 0.2f));
    for (GameObject* go : {walker, glove, cuff, post, plate})
        if (go->name() == GetParam().object) Listen(go);
    for (int i = 0; i < 30; ++i) {
        walker->transform()->position(Vec3(0, 0, 0.25f * static_cast<float>(i)));
        Simulate(1);
    }
    EXPECT_EQ(Count("TriggerEnter", GetParam().object), GetParam().pairs);
    EXPECT_EQ(Count("TriggerExit", GetParam().object), GetParam().pairs);
}

INSTANTIATE_TEST_SUITE_P(Physics, LoneListener,
                         ::testing::Values(ListenerPlace{"glove", 1}, ListenerPlace{"cuff", 1}, ListenerPlace{"walker", 2},
                                           ListenerPlace{"plate", 2}, ListenerPlace{"post", 2}),
                         [](const auto& info) { return std::string(info.param.object); });

// A component that starts to handle trigger contacts while its collider overlaps hears the
// overlap begin on the next step, for a lone shape and for each child of a compound.
TEST(PhysicsListeners, ListenerAddedMidOverlapHearsAnEnter) {
    for (bool compound : {false, true}) {
        PhysicsScene t;
        GameObject* ball = BallInZone(t, 4);
        if (compound) t.Sphere(t.Object("ball2", Vec3(0, 0.5f, 0), ball->transform()), 0.5f);
        t.Simulate(3);
        t.Listen(ball);
        t.Simulate(2);
        std::vector<Heard> expected(compound ? 2 : 1, Heard{"TriggerEnter", "ball", "zone", 4});
        EXPECT_EQ(t.heard, expected) << (compound ? "compound" : "lone shape");
    }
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
    GameObject* ball = BallInZone(*this, 2);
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
