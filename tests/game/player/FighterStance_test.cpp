// The shipped fighter looks take their stance when the battle begins, through the game's own
// animation driver and controller, whatever state the fresh fighter is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/player/PlayerSkinManager.h"
#include "game/player/SimplePlayerAnimationManager.h"
#include "game/store/SkinsConfig.h"

namespace Duvevidi::Player {
namespace {

constexpr float kDt = 1.0f / 60;

struct FighterLook {
    std::string name;
    engine::GameObject* look;
};

std::vector<FighterLook> ShippedFighters() {
    std::vector<FighterLook> looks;
    auto* skins = engine::Resources::Load<Store::SkinsConfig>("Configs/SkinsConfig");
    // A config that fails to load gives an empty list. The test asserts that the list is not
    // empty, otherwise its loops would run zero times and pass.
    if (!skins) return looks;
    for (const auto& skin : skins->GetItems()) looks.push_back({skin.name, skin.boxersSkinManager.get()});
    for (const auto& boss : skins->GetBossItems()) looks.push_back({boss.name, boss.boxersSkinManager.get()});
    return looks;
}

TEST(FighterStanceTest, EveryShippedFighterTakesTheStanceFromTheStateItIsIn) {
    const std::vector<FighterLook> fighters = ShippedFighters();
    ASSERT_FALSE(fighters.empty());
    for (bool ranBefore : {false, true}) {
        for (const FighterLook& fighter : fighters) {
            SCOPED_TRACE(fighter.name + (ranBefore ? ", running" : ", fresh"));
            ASSERT_NE(fighter.look, nullptr);
            engine::Scene scene;
            auto* look = engine::Instantiate(fighter.look->GetComponent<PlayerSkinManager>());
            ASSERT_NE(look, nullptr);
            ASSERT_NE(look->GetAnimator(), nullptr);
            auto* driver = scene.CreateGameObject("Runner")->AddComponent<SimplePlayerAnimationManager>();
            // The driver sits on an object of its own and is tied to the look's animator through
            // Init, so this has to precede the run and stance calls.
            driver->Init(look->GetAnimator());
            scene.Step(kDt);
            // The running variant gets half a second (30 frames of 1/60 s) to get into the run, so
            // the stance is also reached from there and not just from the state after one frame.
            if (ranBefore) {
                driver->StartRun();
                for (int i = 0; i < 30; ++i) scene.Step(kDt);
            }
            driver->Prepate();
            for (int i = 0; i < 30; ++i) scene.Step(kDt);
            // The state name alone would not show that the blend has ended, so the transition is
            // checked as well: after 30 frames, half a second, the fighter must have settled.
            EXPECT_EQ(look->GetAnimator()->GetCurrentStateName(0), "Fight");
            EXPECT_FALSE(look->GetAnimator()->IsInTransition(0));
        }
    }
}

}  // namespace
}  // namespace Duvevidi::Player
