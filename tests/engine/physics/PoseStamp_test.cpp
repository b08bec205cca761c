// Physics syncs only what moved: a transform's stamp changes with its own pose or parent, and
// the newest stamp along a chain tells whether a pose relative to some ancestor changed.
#include <gtest/gtest.h>

#include "engine/physics/bullet/PoseMath.h"
#include "engine/scene/Scene.h"

namespace engine::physics_detail {
namespace {

TEST(PoseStamp, OwnChangesMarkTheTransformAndChainsSeeTheirAncestors) {
    Scene scene;
    Transform* body = scene.CreateGameObject("body")->transform();
    Transform* arm = scene.CreateGameObject("arm", body)->transform();
    Transform* hand = scene.CreateGameObject("hand", arm)->transform();

    std::uint64_t whole = ChainStamp(*hand);
    std::uint64_t belowBody = ChainStamp(*hand, body);
    body->position(Vec3(1, 0, 0));
    EXPECT_GT(ChainStamp(*hand), whole) << "the hand moved in the world";
    EXPECT_EQ(ChainStamp(*hand, body), belowBody) << "but not within the body";

    std::uint64_t handOwn = hand->poseStamp();
    arm->localRotation(math::Euler(Vec3(0, 90, 0)));
    EXPECT_EQ(hand->poseStamp(), handOwn);
    EXPECT_GT(ChainStamp(*hand, body), belowBody);

    belowBody = ChainStamp(*hand, body);
    hand->SetParent(body);
    EXPECT_GT(ChainStamp(*hand, body), belowBody) << "a new parent counts as a change";
    EXPECT_EQ(ChainStamp(*body, body), 0u);
}

}  // namespace
}  // namespace engine::physics_detail
