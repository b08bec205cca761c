/*
 * Calls the gloves' trigger handler directly with chosen colliders and checks what a hit leaves in
 * the scene. A hit on the other fighter's marked body must create one short-lived effect and a few
 * drops in the paint of the one who was hit. Hits on the glove's own wearer or on a collider
 * without the marker must leave nothing. Since no physical contact is needed, the fighters can
 * stand still.
 */
#include "game/battle/GloveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/battle/GloveHitTrigger.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/WaterDrop.h"
#include "tests/game/battle/BattleFixture.h"

namespace Duvevidi::Battle {
namespace {

constexpr float kDt = 1.0f / 60;

// The game's boss facing a runner whose body collider carries its marker and who wears the
// game's glove.
class GloveTest : public ::testing::Test {
protected:
    void SetUp() override {
        boss = engine::Instantiate(engine::Resources::Load<ZorvoBossManager>("Battle/ZorvoBoss"));
        auto* runner = scene.CreateGameObject("Runner");
        runner->transform()->position({0, 0, -2});
        fighter = runner->AddComponent<testing::Fighter>();
        fighter->paint = engine::Resources::Load<Plenko::Effects::DropConfig>("Drops/Red");
        // A kinematic body is not moved by gravity or collisions, so the runner stays in place
        // while frames pass.
        runner->AddComponent<engine::Rigidbody>()->isKinematic(true);
        runnerBody = runner->AddComponent<engine::BoxCollider>();
        // This marker makes the runner's body count as a target; the boss's head has a collider
        // but is not accepted as one.
        runner->AddComponent<GloveHitTrigger>();
        auto* hand = scene.CreateGameObject("Hand", runner->transform());
        // The glove hangs below the runner in the hierarchy, as a worn one does, which the test of
        // hitting one's own body depends on.
        runnerGlove = engine::Instantiate(engine::Resources::Load<GloveManager>("Battle/Glove"), hand->transform());
    }

    engine::Collider* BossBody() const { return boss->GetComponent<engine::Collider>(); }
    engine::Collider* BossHead() const { return boss->transform()->Find("Torso/Head")->GetComponent<engine::Collider>(); }
    GloveManager* BossGlove() const { return boss->GetComponentInChildren<GloveManager>(); }

    std::vector<Plenko::Effects::WaterDrop*> Drops() const {
        return scene.FindObjectsOfType<Plenko::Effects::WaterDrop>();
    }
    int Effects() const {
        int n = 0;
        // Matches the start of the name, so an instance whose name has something added still
        // counts. Only root objects are searched.
        for (auto* root : scene.GetRootGameObjects()) n += root->name().find("GloveHit") == 0;
        return n;
    }

    engine::Scene scene;
    ZorvoBossManager* boss = nullptr;
    testing::Fighter* fighter = nullptr;
    engine::Collider* runnerBody = nullptr;
    GloveManager* runnerGlove = nullptr;
};

TEST_F(GloveTest, HittingTheOtherFighterShowsOneEffectAndSplashesItsPaint) {
    struct Case {
        std::string what;
        GloveManager* glove;
        engine::Collider* target;
        const Plenko::Effects::DropConfig* paint;
    };
    for (const Case& c : {Case{"runner hits boss", runnerGlove, BossBody(), boss->GetDropConfig()},
                          Case{"boss hits runner", BossGlove(), runnerBody, fighter->paint}}) {
        SCOPED_TRACE(c.what);
        // Drops of the first case may still be there in the second, so only those beyond this
        // count belong to the current hit. This relies on new drops coming last in the list.
        const std::size_t before = Drops().size();
        c.glove->OnTriggerEnter(c.target);
        const auto drops = Drops();
        const std::size_t made = drops.size() - before;
        EXPECT_GE(made, 2u);
        EXPECT_LE(made, 4u);
        // The paint must be that of the fighter who was hit, not of the one who punches.
        for (std::size_t i = before; i < drops.size(); ++i) EXPECT_EQ(drops[i]->dropConfig.get(), c.paint);
        EXPECT_EQ(Effects(), 1);
        // 20 frames are a third of a second, enough for an effect of a quarter second to vanish
        // and for the next case to start from none.
        for (int i = 0; i < 20; ++i) scene.Step(kDt);
        EXPECT_EQ(Effects(), 0) << "gone after a quarter of a second";
    }
}

TEST_F(GloveTest, OwnBodyAndUnmarkedLimbsAreNotHits) {
    // The first two pairs are each fighter's glove on its own body; the third is the other
    // fighter, but a part without the marker.
    for (auto [glove, target] : {std::pair{runnerGlove, runnerBody}, std::pair{BossGlove(), BossBody()},
                                 std::pair{runnerGlove, BossHead()}}) {
        glove->OnTriggerEnter(target);
        EXPECT_TRUE(Drops().empty()) << target->name();
        EXPECT_EQ(Effects(), 0) << target->name();
    }
}

}  // namespace
}  // namespace Duvevidi::Battle
