/*
 * Checks that renderers of registered objects are switched off beyond a distance from the camera
 * and on again within it. Setup gives the manager the camera, the nodes and a margin; each scene
 * step then compares distances with the fog end plus that margin. Without Setup the manager leaves
 * the renderers alone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/runner/fog/FogEffectManager.h"

namespace Duvevidi::Runner {
namespace {

class FogCullingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderSettings::fogEndDistance(50);
        camera = scene.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        auto* obstacle = scene.CreateGameObject("Obstacle");
        body = obstacle->AddComponent<engine::MeshRenderer>();
        // A renderer on a child, to show that culling reaches the whole object and not just its
        // root.
        blade = scene.CreateGameObject("Blade", obstacle->transform())->AddComponent<engine::MeshRenderer>();
        node = obstacle->transform();
        manager = scene.CreateGameObject("Fog")->AddComponent<FogEffectManager>();
    }
    // The fog settings are global, so they are put back for the tests that follow.
    void TearDown() override { engine::RenderSettings::Reset(); }

    void At(float distance) {
        node->position({0, 0, distance});
        scene.Step(0.02f);
    }
    bool Shown() const { return body->enabled() && blade->enabled(); }
    // Not the opposite of Shown: if the two renderers disagree, both helpers return false and the
    // test fails either way.
    bool Hidden() const { return !body->enabled() && !blade->enabled(); }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* blade = nullptr;
    engine::Transform* node = nullptr;
    FogEffectManager* manager = nullptr;
};

TEST_F(FogCullingTest, HidesBeyondTheFogEndPlusTheMargin) {
    // The limit is 50 + 7 = 57, so 56 shows and 58 hides.
    manager->Setup(camera, {node}, 7);
    At(56);
    EXPECT_TRUE(Shown());
    At(58);
    EXPECT_TRUE(Hidden());
    camera->transform()->position({0, 0, 1});  // 57 away: on the edge, which still shows
    scene.Step(0.02f);
    EXPECT_TRUE(Shown());
}

TEST_F(FogCullingTest, NothingIsCulledBeforeSetupOrForDestroyedObjects) {
    At(500);
    EXPECT_TRUE(Shown());
    manager->Setup(camera, {node}, 7);
    engine::Destroy(node->gameObject());
    scene.Step(0.02f);
    scene.Step(0.02f);
    // The entry of a destroyed object stays in the list, so the steps above must pass over it
    // without touching the object.
    EXPECT_EQ(manager->renderersList.size(), 1u);
}

}  // namespace
}  // namespace Duvevidi::Runner
