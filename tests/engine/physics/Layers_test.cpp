// Layers whose colliders never meet: the world's matrix, the scene's settings that fill it, and
// objects that change layer.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsSettings.h"
#include "support/TempAssets.h"

namespace engine::physics_test {
namespace {

// The pair that gets ignored in these tests. Layers 0, 7 and 9 stand outside it and serve as
// controls.
constexpr int kFloorLayer = 4;
constexpr int kBoxLayer = 3;

// Kept apart from the gtest fixture so that a test can also build a fresh scene of its own for
// each case in a loop.
struct LayerScene : PhysicsScene {
    PhysicsWorld& world() { return scene.GetSubsystem<PhysicsWorld>(); }
    GameObject* FloorOn(int layer) {
        GameObject* floor = Floor();
        floor->layer(layer);
        Listen(floor);
        return floor;
    }
    // A unit cube centred at y = 1.5 has its underside at 1, so it drops one unit and comes to
    // rest with its centre at 0.5.
    GameObject* FallingBox(int layer, const std::string& name = "box") {
        GameObject* box = Object(name, Vec3(0, 1.5f, 0));
        box->layer(layer);
        Body(box, false);
        Box(box, Vec3(1));
        Listen(box);
        return box;
    }
    // A trigger walking through a static gate on its own layer, one step per position.
    void WalkThroughGate(int walkerLayer, int gateLayer) {
        GameObject* walker = Object("walker");
        walker->layer(walkerLayer);
        Body(walker, true);
        Capsule(walker, 0.5f, 2, true);
        Listen(walker);
        GameObject* gate = Object("gate", Vec3(0, 0, 3));
        gate->layer(gateLayer);
        Box(gate, Vec3(2, 2, 1));
        // The walker goes from z = 0 to 5.8. The gate spans z = 2.5 to 3.5 and the capsule's
        // radius is 0.5, so they overlap from about z = 2 to 4: one enter and one exit both fall
        // inside the walk. Steps of 0.2 are too short to jump over the gate.
        for (int i = 0; i < 30; ++i) {
            walker->transform()->position(Vec3(0, 0, 0.2f * static_cast<float>(i)));
            Simulate(1);
        }
    }
};

class LayersTest : public ::testing::Test, public LayerScene {};

TEST_F(LayersTest, IgnoredLayersMakeNoContactsAndOthersStillDo) {
    struct Case {
        const char* name;
        int walker, gate;
        int enters;
    };
    // The ignore call always names box then floor, so the second case shows that the order of the
    // two layers does not matter. The last two each share a layer with the ignored pair and must
    // still be heard.
    for (const Case& c : {Case{"ignored pair", kBoxLayer, kFloorLayer, 0}, Case{"ignored the other way round", kFloorLayer, kBoxLayer, 0},
                          Case{"a layer and itself, not ignored", kBoxLayer, kBoxLayer, 1},
                          Case{"a third layer", 7, kFloorLayer, 1}}) {
        LayerScene t;
        t.world().IgnoreLayerCollision(kBoxLayer, kFloorLayer);
        t.WalkThroughGate(c.walker, c.gate);
        // Only the walker listens, so one overlap counts once and not once per side.
        EXPECT_EQ(t.Count("TriggerEnter"), c.enters) << c.name;
        EXPECT_EQ(t.Count("TriggerExit"), c.enters) << c.name;
    }
}

TEST_F(LayersTest, AnIgnoredFloorLetsABodyFallThrough) {
    world().IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(kFloorLayer, kBoxLayer)) << "the matrix is symmetric";
    FloorOn(kFloorLayer);
    GameObject* box = FallingBox(kBoxLayer);
    GameObject* resting = FallingBox(0, "resting");
    // Both boxes are made at the same spot. This one moves aside before the first step, so they
    // never touch each other.
    resting->transform()->position(Vec3(3, 1.5f, 0));
    Simulate(90);
    EXPECT_LT(box->transform()->position().y, -2.0f);
    EXPECT_NEAR(resting->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(Count("CollisionEnter", "box"), 0);
    EXPECT_EQ(Count("CollisionEnter", "resting"), 1);
}

// One body, two boxes side by side: only the child on a layer that meets the floor touches it.
TEST_F(LayersTest, ACompoundsChildrenKeepTheirOwnLayers) {
    world().IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    FloorOn(kFloorLayer);
    GameObject* body = Object("body", Vec3(0, 1.5f, 0));
    Body(body, false);
    GameObject* left = Object("left", Vec3(-1, 1.5f, 0), body->transform());
    left->layer(kBoxLayer);
    Box(left, Vec3(1));
    GameObject* right = Object("right", Vec3(1, 1.5f, 0), body->transform());
    Box(right, Vec3(1));
    Simulate(90);
    EXPECT_GT(Count("CollisionEnter", "Road"), 0);
    // Only the floor listens here, and it must be told of the child that owns the collider, not of
    // the body's object. A single entry naming the left child would mean its layer was lost in the
    // compound.
    for (const Heard& h : heard) EXPECT_EQ(h.other, h.self == "Road" ? "right" : "Road") << h;
    EXPECT_LT(left->transform()->position().y, right->transform()->position().y - 0.5f)
        << "held up on the right alone, the body tips over to the left";
}

TEST_F(LayersTest, ChangesApplyToPairsAlreadyFoundAndToObjectsChangingLayer) {
    FloorOn(kFloorLayer);
    GameObject* box = FallingBox(kBoxLayer);
    // One second at 60 steps a second. The one-unit drop takes about 0.45 s, so the box is resting
    // in contact before the matrix changes.
    Simulate(60);
    ASSERT_NEAR(box->transform()->position().y, 0.5f, 0.05f);

    world().IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    // Half a second of free fall is about 1.2 units, which takes the centre from 0.5 to roughly
    // -0.7.
    Simulate(30);
    EXPECT_EQ(Count("CollisionExit", "box"), 1);
    EXPECT_LT(box->transform()->position().y, 0.0f) << "the resting pair went with the change";

    // Passing false lets the two layers meet again. The second box starts on layer 9, which was
    // never ignored, and needs about 27 of the next 30 steps to land.
    world().IgnoreLayerCollision(kBoxLayer, kFloorLayer, false);
    GameObject* other = FallingBox(9, "other");
    other->transform()->position(Vec3(4, 1.5f, 0));
    Simulate(30);
    other->layer(kBoxLayer);
    world().IgnoreLayerCollision(kBoxLayer, kFloorLayer);
    Simulate(30);
    EXPECT_LT(other->transform()->position().y, 0.0f) << "an object moved onto an ignored layer falls through";
}

TEST_F(LayersTest, LayersOutOfRangeAreRefusedAndNamed) {
    LogCapture log;
    world().IgnoreLayerCollision(32, 0);
    EXPECT_FALSE(world().GetIgnoreLayerCollision(-1, 0));
    EXPECT_TRUE(log.Contains("Physics.IgnoreLayerCollision: layer 32 is not between 0 and 31"));
    EXPECT_TRUE(log.Contains("Physics.GetIgnoreLayerCollision: layer -1 is not between 0 and 31"));
    // A bad layer must not be clamped or wrapped onto a real one: 32 taken as 0 or 31 would show
    // up in this row.
    for (int a = 0; a < kLayerCount; ++a) EXPECT_FALSE(world().GetIgnoreLayerCollision(a, 0)) << a;
}

struct SettingsScene {
    // The settings are JSON fields without enclosing braces, spliced in after the component's
    // type. Loading must succeed even when they hold bad entries, which are reported in the log
    // instead.
    PhysicsWorld& Load(const std::string& settings) {
        assets.Write("Scenes/Layers", R"({"objects": [{"name": "Physics", "components": [{"type": "PhysicsSettings", )" +
                                          settings + "}]}]}");
        EXPECT_TRUE(LoadScene(scene, "Scenes/Layers"));
        return scene.GetSubsystem<PhysicsWorld>();
    }
    // Declared before the scene, so it is destroyed after it.
    testing_support::TempAssets assets;
    Scene scene;
};

class PhysicsSettingsTest : public ::testing::Test, public SettingsScene {};

constexpr const char* kLayers = R"("layers": [{"name": "Road", "layer": 8}, {"name": "Friend", "layer": 9}, {"name": "Coin", "layer": 10}])";

TEST_F(PhysicsSettingsTest, NamedPairsAreIgnoredWhenTheSceneLoads) {
    PhysicsWorld& w = Load(std::string(kLayers) + R"(, "ignoreCollisions": [{"a": "Friend", "b": "Road"}])");
    EXPECT_TRUE(w.GetIgnoreLayerCollision(8, 9));
    // Friend and Coin both have names but are not listed as a pair. Naming a layer ignores nothing
    // by itself, nor does pairing it with another stop it from meeting itself.
    EXPECT_FALSE(w.GetIgnoreLayerCollision(9, 10));
    EXPECT_FALSE(w.GetIgnoreLayerCollision(9, 9));
}

TEST(PhysicsSettings, BadEntriesAreReportedByFieldAndValue) {
    struct Case {
        const char* name;
        std::string settings;
        const char* message;
        bool friendRoadIgnored;
    };
    // The misspelt pair comes first, so the good one after it shows whether a bad entry stops the
    // rest. An unknown name costs only its own pair, while a fault in the layer list drops every
    // pair.
    const std::string pairs = R"(, "ignoreCollisions": [{"a": "Friend", "b": "Rod"}, {"a": "Friend", "b": "Road"}])";
    for (const Case& c : {
             Case{"unknown name", std::string(kLayers) + pairs,
                  "PhysicsSettings on 'Physics': ignoreCollisions[0].b names no layer: 'Rod'", true},
             Case{"layer out of range", R"("layers": [{"name": "Road", "layer": 8}, {"name": "Friend", "layer": 40}])" + pairs,
                  "layers[1] ('Friend', 40) is not between 0 and 31; no layer collisions are ignored", false},
             Case{"one name, two layers", R"("layers": [{"name": "Road", "layer": 8}, {"name": "Friend", "layer": 9}, {"name": "Road", "layer": 3}])" + pairs,
                  "layers[2] ('Road', 3) has a name taken by an earlier layer", false},
         }) {
        SettingsScene t;
        // The capture must exist before Load, since the messages are logged during loading.
        LogCapture log;
        PhysicsWorld& w = t.Load(c.settings);
        EXPECT_TRUE(log.Contains(c.message)) << c.name;
        EXPECT_EQ(w.GetIgnoreLayerCollision(8, 9), c.friendRoadIgnored) << c.name;
    }
}

TEST_F(PhysicsSettingsTest, AnObjectsLayerMustBeALayer) {
    LogCapture log;
    // One past the highest layer, 31. The whole load fails and gives null, with no object left on
    // some other layer.
    assets.Write("Things/Bad", R"({"name": "Bad", "layer": 32})");
    EXPECT_EQ(Resources::Load<GameObject>("Things/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("expected 'layer' to be an integer from 0 to 31, got 32")) << "named in the error";
}

}  // namespace
}  // namespace engine::physics_test
