/*
 * Tests the boss prefab on its own, without a battle: how its colliders and bodies are set up, how
 * it punches, and how it turns from an animated figure into a thrown one with loose limbs. Attack
 * and OnFinalBlow report through callbacks, so the tests pass lambdas that count or record, then
 * step the scene and check what arrived. StopSliding comes after the flight and ends the paint.
 */
#include "game/battle/ZorvoBossManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/battle/GloveManager.h"
#include "game/presentation/drops/WaterDrop.h"
#include "game/presentation/drops/WaterDropCollisionManager.h"

namespace Duvevidi::Battle {
namespace {

constexpr float kDt = 1.0f / 60;

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* ground = scene.CreateGameObject("Ground");
        ground->tag("Road");
        // The top of the road is at y 0, where the boss stands and its limbs can scrape.
        ground->transform()->position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size({10, 1, 40});
        boss = engine::Instantiate(engine::Resources::Load<ZorvoBossManager>("Battle/ZorvoBoss"));
        ASSERT_TRUE(boss);
    }

    // Collects the components of one type from the boss and everything below it, afresh on each
    // call, so it also shows components that were removed since.
    template <class T> std::vector<T*> All() const {
        std::vector<T*> out;
        boss->GetComponentsInChildren(out, true);
        return out;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) scene.Step(kDt);
    }

    engine::Scene scene;
    ZorvoBossManager* boss = nullptr;
};

TEST_F(BossTest, ARigidFigureWhoseSolidCollidersOtherThanGlovesSprayPaint) {
    int solid = 0;
    for (engine::Collider* collider : All<engine::Collider>()) {
        const std::string name = collider->name();
        EXPECT_EQ(collider->material(), boss->physicMaterial.get()) << name;
        const bool sprays = collider->GetComponent<Plenko::Effects::WaterDropCollisionManager>() != nullptr;
        // Triggers have no solid contact and gloves are left out on purpose; every other collider
        // must spray.
        const bool exempt = collider->isTrigger() || collider->GetComponent<GloveManager>();
        EXPECT_EQ(sprays, !exempt) << name;
        solid += !exempt;
    }
    // Without a solid collider the checks in the loop would prove nothing.
    EXPECT_GT(solid, 0);
    EXPECT_EQ(static_cast<int>(boss->waterDropCollisionManagers.size()), solid);
    EXPECT_EQ(All<GloveManager>().size(), 2u);
    // Until the throw the animation moves the body parts, not physics.
    for (engine::Rigidbody* body : All<engine::Rigidbody>()) EXPECT_TRUE(body->isKinematic()) << body->name();
}

TEST_F(BossTest, PunchesLeftAndRightAndFollowsTheLastPunchToHalfway) {
    boss->Preparation();
    std::set<std::string> punches;
    // Thirty punches leave ample room for both sides to turn up. The short run after each lets the
    // animator enter the state whose name is collected.
    for (int i = 0; i < 30; ++i) {
        bool called = false;
        boss->Attack(false, [&](float) { called = true; }, [&] { called = true; });
        // Attack only starts the punch: neither callback may run before it returns.
        EXPECT_FALSE(called);
        Run(0.1f);
        punches.insert(boss->bossAnimator->GetCurrentStateName(0));
    }
    EXPECT_EQ(punches, (std::set<std::string>{"LeftAttack", "RightAttack"}));

    std::vector<float> seen;
    int landed = 0;
    // For the last punch the first callback follows the progress. Its values never fall, stay
    // below 0.5 and end on exactly 0.5, after which nothing more is reported; the second callback
    // comes once.
    boss->Attack(true, [&](float v) { seen.push_back(v); }, [&] { ++landed; });
    Run(2);
    ASSERT_EQ(landed, 1);
    // Guards back() and the loop below, and makes sure there are steps to compare.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 0.5f);
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_LT(seen[i], 0.5f);
        if (i > 0) {
            EXPECT_GE(seen[i], seen[i - 1]);
        }
    }
}

TEST_F(BossTest, TheThrownBossHangsItsLimbsOnALooseningJointAndStopsSprayingOnceLanded) {
    // Drops are remembered by id, so one that has vanished since still counts. The size can only
    // grow, and a constant size means that no new drop appeared.
    std::set<int> drops;
    const auto countDrops = [&] {
        for (auto* d : scene.FindObjectsOfType<Plenko::Effects::WaterDrop>()) drops.insert(d->GetInstanceID());
        return drops.size();
    };
    std::vector<float> springs;
    int moved = 0, completed = 0;
    // Read before the throw, as OnFinalBlow loosens this very spring.
    const float spring = boss->configurableJoint->yDrive().positionSpring;
    ASSERT_GT(spring, 0);
    boss->OnFinalBlow(
        1.5f, 0.5f, 8, {0, 0, 1}, [&] { ++moved; }, [&] { ++completed; },
        [&](float) { springs.push_back(boss->configurableJoint->yDrive().positionSpring); }, 0.5f);

    EXPECT_EQ(boss->jointSpring, spring);
    // An enabled animator would go on posing the limbs that physics is to move now. The main body
    // stays kinematic and without gravity because the path moves it; the other bodies are released
    // to hang from it.
    EXPECT_FALSE(boss->bossAnimator->enabled());
    EXPECT_TRUE(boss->GetBpdy()->isKinematic());
    EXPECT_FALSE(boss->GetBpdy()->useGravity());
    EXPECT_EQ(boss->GetBpdy()->centerOfMass(), boss->center->localPosition());
    for (engine::Rigidbody* body : All<engine::Rigidbody>()) {
        if (body != boss->GetBpdy()) {
            EXPECT_FALSE(body->isKinematic()) << body->name();
        }
    }

    // Counting in each frame catches drops that live for only a short time.
    while (!moved) {
        scene.Step(kDt);
        countDrops();
    }
    ASSERT_GE(springs.size(), 2u);
    EXPECT_EQ(springs.back(), 0) << "loose by the end of the path";
    EXPECT_EQ(boss->configurableJoint->yDrive().maximumForce, 100000);
    EXPECT_GT(countDrops(), 0u) << "the hanging limbs scrape the road";

    boss->StopSliding();
    EXPECT_TRUE(boss->waterDropCollisionManagers.empty());
    // A drop that still appears in this step goes into the baseline instead of counting as a new
    // one.
    scene.Step(kDt);
    const std::size_t before = countDrops();
    // 90 frames, or 1.5 seconds, in which a limb that still sprayed would show.
    for (int i = 0; i < 90; ++i) {
        scene.Step(kDt);
        EXPECT_EQ(countDrops(), before);
    }
    // The components themselves are gone from the boss, not just the entries in its list.
    EXPECT_TRUE(All<Plenko::Effects::WaterDropCollisionManager>().empty());
    EXPECT_EQ(completed, 1);
}

// Each limb is a body of its own on a limited joint to the torso, so the thrown boss flops: the
// angle between every limb and the torso changes along the flight, which still ends where the
// path says.
TEST_F(BossTest, TheThrownBossFlopsItsLimbsAboutTheTorso) {
    engine::Rigidbody* torso = boss->configurableJoint->GetComponent<engine::Rigidbody>();
    ASSERT_NE(torso, nullptr);
    std::vector<engine::ConfigurableJoint*> limbs;
    for (engine::ConfigurableJoint* joint : All<engine::ConfigurableJoint>()) {
        // The torso's own joint ties it to the thrown body and is not a limb.
        if (joint == boss->configurableJoint.get()) continue;
        EXPECT_EQ(joint->connectedBody(), torso) << joint->name();
        // Locked positions keep the limb attached, limited angles let it swing within bounds.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(joint->motion(axis), engine::ConfigurableJointMotion::Locked) << joint->name();
            EXPECT_EQ(joint->angularMotion(axis), engine::ConfigurableJointMotion::Limited) << joint->name();
        }
        limbs.push_back(joint);
    }
    ASSERT_GE(limbs.size(), 4u) << "arms and legs";

    boss->Preparation();  // thrown from its stance, as the battle throws it
    Run(0.5f);
    // The limb's rotation as seen from the torso. Turning the whole boss leaves it unchanged, so
    // only real flopping counts.
    const auto relative = [&](engine::ConfigurableJoint* limb) {
        return glm::inverse(torso->transform()->rotation()) * limb->transform()->rotation();
    };
    std::vector<engine::Quat> atThrow;
    for (auto* limb : limbs) atThrow.push_back(relative(limb));
    std::vector<float> swing(limbs.size(), 0);
    bool landed = false;
    // Taken after the stance has settled, since the flight is measured from here.
    const engine::Vec3 start = boss->GetBpdy()->position();
    // Goes 30 units along z from where the body is. The two empty callbacks show that the last
    // ones may be left out.
    boss->OnFinalBlow(1.5f, 2, 30, {0, 0, 1}, [&] { landed = true; }, {}, {}, 0.5f);
    // Stops after 600 frames, 10 seconds, so a flight that never lands fails the assertion below
    // instead of hanging.
    for (int frame = 0; frame < 600 && !landed; ++frame) {
        scene.Step(kDt);
        // Keeps the largest angle each limb has turned from its pose at the throw. A limb bent by
        // 30 degrees at first and by 45 about the same axis later has swung 15, enough for the
        // limit of 10.
        for (std::size_t i = 0; i < limbs.size(); ++i)
            swing[i] = std::max(swing[i], glm::degrees(glm::angle(glm::inverse(atThrow[i]) * relative(limbs[i]))));
    }
    ASSERT_TRUE(landed);
    for (std::size_t i = 0; i < limbs.size(); ++i) EXPECT_GT(swing[i], 10.0f) << limbs[i]->name() << " stays as it was";
    // The swinging limbs must not drag the body off its path.
    EXPECT_NEAR(glm::distance(boss->GetBpdy()->position(), start + engine::Vec3(0, 0, 30)), 0, 0.01f);
}

}  // namespace
}  // namespace Duvevidi::Battle
