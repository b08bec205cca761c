/*
 * Checks how a runner's look breaks apart, recovers and handles its materials. The fixture
 * instantiates a look, hangs a cap on its head anchor and calls HidePhysics; the tests then
 * trigger OnLastAttackComplited, which leaves the hidden physicsContent in place and sends a copy
 * of it flying. What happens later, such as pieces turning grey or objects disappearing, is seen
 * by stepping the scene's clock. A separate test covers an accessory that shares the body's joints
 * until it is frozen into a plain mesh.
 */
#include "game/player/PlayerSkinManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/render/MeshFilter.h"
#include "game/player/BreakUpPush.h"
#include "game/player/ChestSkinManager.h"
#include "game/player/ItemAssetID.h"
#include "game/player/ItemAssetManager.h"
#include "game/runner/friends/FriendPhysics.h"

namespace Duvevidi::Player {
namespace {

using engine::Vec3;
using Runner::Friends::FriendPhysics;

// Small against the timed checks below, which keep at least 0.1 s, or two steps, away from the
// moment they test.
constexpr float kDt = 0.05f;

TEST(BreakUpPush, LengthIsTwoOverTheDistanceCappedAtTwo) {
    const struct {
        Vec3 d;
        float length;
    } rows[] = {{{0.5f, 0, 0}, 2.0f}, {{0, 1, 0}, 2.0f}, {{0, 0, 4}, 0.5f}, {{3, 4, 0}, 0.4f}, {{0, 0, 0}, 0.0f}};
    // At distance 0.5 the formula gives 2 / 0.5 = 4, capped to 2; at 1 it gives exactly 2; at 4 it
    // gives 0.5; {3, 4, 0} is 5 long and gives 0.4. The zero vector has no direction, so its push
    // must be zero and not the result of a division by zero.
    for (const auto& row : rows) {
        const Vec3 push = BreakUpPush(row.d);
        EXPECT_NEAR(glm::length(push), row.length, 1e-5f) << row.d.x << "," << row.d.y << "," << row.d.z;
        // A positive dot product means the push leads away from the centre; a zero push has no
        // direction to test.
        if (row.length > 0) {
            EXPECT_GT(glm::dot(push, row.d), 0);
        }
    }
}

// The shipped Rookie look with a cap on its head.
class BreakUpTest : public ::testing::Test {
protected:
    // Puts the cap at the anchor's position and rotation and makes it the anchor's child, because
    // only items below an anchor count as worn. A failed ASSERT here ends the setup, and the test
    // body is then not run.
    void SetUp() override {
        auto* look = engine::Resources::Load<PlayerSkinManager>("Player/Skins/Rookie");
        ASSERT_TRUE(look);
        skin = engine::Instantiate(look, Vec3(0), engine::math::Identity());
        std::vector<ItemAssetID*> anchors;
        skin->GetComponentsInChildren(anchors);
        for (ItemAssetID* a : anchors)
            if (a->gameObject()->name() == "HeadTop") anchor = a;
        ASSERT_TRUE(anchor);
        auto* cap = engine::Resources::Load<engine::GameObject>("Player/Items/Cap");
        item = engine::Instantiate(cap, anchor->transform()->position(), anchor->transform()->rotation(), anchor->transform())
                   ->GetComponent<ItemAssetManager>();
        skin->HidePhysics();
    }

    // Finds the thrown copies among the direct children of the look's root. The hidden source
    // holds FriendPhysics pieces too, so it has to be left out by pointer, or each count would be
    // one too high.
    std::vector<engine::GameObject*> FlyingCopies() const {
        std::vector<engine::GameObject*> copies;
        const engine::Transform* root = skin->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* child = root->GetChild(i);
            if (child != skin->physicsContent.get() && child->GetComponentInChildren<FriendPhysics>(true))
                copies.push_back(child->gameObject());
        }
        return copies;
    }

    // Steps until the scene clock has advanced by the given time. The 1e-6 tolerance keeps
    // rounding from adding a step: 0.2 s is meant to take four steps, not five.
    void Wait(float seconds) {
        const double until = scene.time().timeExact + seconds;
        while (scene.time().timeExact < until - 1e-6) scene.Step(kDt);
    }

    engine::Scene scene;
    PlayerSkinManager* skin = nullptr;
    ItemAssetID* anchor = nullptr;
    // Destroyed by the look some time after the attack, so a test that waits that long must watch
    // it through an engine::Ref.
    ItemAssetManager* item = nullptr;
};

TEST_F(BreakUpTest, PiecesFlyFromTheirCentreWithTheCappedPushAndTurnGreyLater) {
    ASSERT_EQ(skin->GetItemAssetManagers(), std::vector<ItemAssetManager*>{item});
    EXPECT_TRUE(item->GetComponent<engine::Rigidbody>()->isKinematic());
    skin->OnLastAttackComplited();

    const auto copies = FlyingCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->activeInHierarchy());
    EXPECT_FALSE(skin->physicsContent->gameObject()->activeSelf()) << "the source stays hidden";
    EXPECT_FALSE(skin->GetAnimator()->gameObject()->activeSelf());

    std::vector<FriendPhysics*> pieces;
    copies[0]->GetComponentsInChildren(pieces);
    ASSERT_GT(pieces.size(), 4u);
    // No step has run since the attack, so the pieces are still where they were pushed from and
    // the expected push can be worked out again from their positions.
    const Vec3 centre = PlayerSkinManager::GetCenter(pieces);
    for (FriendPhysics* piece : pieces) {
        auto* body = piece->GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        const Vec3 expected = BreakUpPush(piece->transform()->position() - centre);
        // The push is an impulse, so velocity times mass must equal it. A piece of mass 2 at
        // distance 4 gets a push of 0.5 and a speed of 0.25.
        EXPECT_LT(glm::length(body->velocity() * body->mass() - expected), 1e-4f) << piece->gameObject()->name();
        EXPECT_LE(glm::length(body->velocity() * body->mass()), 2 + 1e-4f);
    }

    EXPECT_EQ(item->transform()->parent(), skin->transform()) << "knocked off its anchor";
    EXPECT_FALSE(item->GetComponent<engine::Rigidbody>()->isKinematic());

    const engine::Material* normal = pieces[0]->skins[0].normalMaterials[0].get();
    const engine::Material* grey = pieces[0]->skins[0].grayMaterials[0].get();
    engine::Ref<engine::MeshRenderer> look = pieces[0]->skins[0].renderer.get()->GetComponent<engine::MeshRenderer>();
    // A Ref turns false once its object is destroyed, which the last checks depend on; a raw
    // pointer would be left dangling.
    engine::Ref<FriendPhysics> first = pieces[0];
    engine::Ref<ItemAssetManager> flyingItem = item;
    // The waits add up, so the checks fall 1.4, 1.6, 3.6, 11.3 and 11.6 s after the attack. They
    // bracket the change to grey between the first two and the end of the pieces between the last
    // two.
    Wait(1.4f);
    EXPECT_EQ(look->sharedMaterial(), normal);
    Wait(0.2f);
    EXPECT_EQ(look->sharedMaterial(), grey);
    Wait(2.0f);
    EXPECT_FALSE(flyingItem) << "items last 3.5 s";
    Wait(7.7f);
    EXPECT_TRUE(first);
    Wait(0.3f);
    EXPECT_FALSE(first) << "pieces last 11.5 s";
}

TEST_F(BreakUpTest, BreakingTwiceMakesTwoCopiesAndResetBringsBackTheModelWithoutItsItem) {
    skin->OnLastAttackComplited();
    skin->HidePhysics();
    skin->RessetSkin();
    EXPECT_TRUE(skin->GetAnimator()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(skin->GetItemAssetManagers().empty()) << "the thrown item is no longer on an anchor";
    skin->OnLastAttackComplited();
    // No scene time passes between the two attacks, so the first copy has not expired and both are
    // counted.
    EXPECT_EQ(FlyingCopies().size(), 2u);
    EXPECT_FALSE(skin->physicsContent->gameObject()->activeSelf());
}

TEST_F(BreakUpTest, ItemsOutsideAnAnchorAreNotWorn) {
    auto* cap = engine::Resources::Load<engine::GameObject>("Player/Items/Cap");
    engine::Instantiate(cap, skin->transform());
    EXPECT_EQ(skin->GetItemAssetManagers(), std::vector<ItemAssetManager*>{item});
}

TEST_F(BreakUpTest, MainMaterialIsTheBodysFirstMaterial) {
    auto* blue = engine::Resources::Load<engine::Material>("Player/Colors/Blue");
    skin->SetMainMaterial(blue);
    EXPECT_EQ(skin->GetSkinRenderer()->sharedMaterial(), blue);
    skin->skinnedMeshRenderer = nullptr;
    skin->SetMainMaterial(blue);  // a look without a skinned body ignores it
}

TEST_F(BreakUpTest, TransparencyWorksOnOwnCopiesAndOffRestoresTheirColours) {
    auto* body = skin->GetSkinRenderer();
    const auto shared = body->sharedMaterials();
    skin->TriggerTransparency(true);
    std::vector<engine::Material*> copies = body->materials();
    ASSERT_EQ(copies.size(), shared.size());
    EXPECT_NE(copies[0], shared[0].get());
    // Written to the copy only; the shared material keeps its colour and serves as the reference
    // for the last check.
    copies[0]->color = engine::Color::Clear();
    skin->TriggerTransparency(false);
    EXPECT_EQ(body->materials()[0]->color, shared[0]->color);
}

TEST(ChestSkinManager, FollowsTheBodysJointsAndFreezesInItsPose) {
    engine::Scene scene;
    auto* look = engine::Instantiate(engine::Resources::Load<PlayerSkinManager>("Player/Skins/Rookie"), Vec3(0),
                                     engine::math::Identity());
    auto* chest = scene.CreateGameObject("Chest", look->transform());
    auto* accessory = chest->AddComponent<engine::SkinnedMeshRenderer>();
    // The accessory borrows the body's mesh parts and material, so it needs no asset of its own.
    accessory->parts = look->GetSkinRenderer()->parts;
    accessory->sharedMaterial(look->GetSkinRenderer()->sharedMaterial());
    auto* manager = chest->AddComponent<ChestSkinManager>();
    manager->SetSkin(look->GetSkinRenderer());
    ASSERT_EQ(manager->skinnedMeshRenderers.size(), 1u);
    EXPECT_EQ(accessory->rootBone(), look->GetSkinRenderer()->rootBone());

    // Freezing swaps the skinned renderer for a MeshRenderer and a MeshFilter on the same object.
    // The skinned one must be gone, or the accessory would be drawn twice, and the material must
    // carry over.
    manager->RemoveSkin();
    EXPECT_FALSE(chest->GetComponent<engine::SkinnedMeshRenderer>());
    auto* frozen = chest->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(frozen);
    EXPECT_EQ(frozen->sharedMaterial(), look->GetSkinRenderer()->sharedMaterial());
    ASSERT_TRUE(chest->GetComponent<engine::MeshFilter>());
    EXPECT_TRUE(chest->GetComponent<engine::MeshFilter>()->mesh());
}

}  // namespace
}  // namespace Duvevidi::Player
