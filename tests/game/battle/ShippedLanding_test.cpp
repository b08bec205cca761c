// The thrown boss on the game's own arena and levels: it lands in the middle of the place whose
// multiplier it pays, and the trace says where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/diagnostics/EventTrace.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/finalroad/PlaceLadder.h"
#include "game/runner/level/LevelTemplates.h"
#include "game/runner/level/SimpleLevelManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace Duvevidi::Battle::testing {
namespace {

struct LandingCase {
    int level;
    float lastForce;  // with full health and no friends saved the multiplier is 1 + lastForce
    // As the place's label shows it, with one decimal; also parsed as the number expected in the
    // trace.
    std::string multiplier;
};

class ShippedLandingTest : public BattleTest, public ::testing::WithParamInterface<LandingCase> {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that battle lines traced while the scene is built would be
        // counted too. Lines of other kinds are dropped.
        engine::EventTrace::SetSink([this](const std::string& line) {
            auto json = nlohmann::json::parse(line);
            if (json["kind"] == "battle") battleLines.push_back(json);
        });
        BattleTest::SetUp();
        battle->startFightTime = 100;  // the boss never punches
        // Needs the battle, hence after the base SetUp. The body's position is taken inside the
        // callback, at the landing itself, because the body may still move in later frames.
        battle->OnBossLanded.Add([this](float multiplier, Runner::FinalPlaceItem* place) {
            ++landings;
            paid = multiplier;
            under = place;
            bodyZ = battle->zorvoBoss->GetBpdy()->position().z;
        });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        engine::EventTrace::SetSink({});
        BattleTest::TearDown();
    }

    // The arena with the level inside it, as a run builds them.
    ZorvoBattleManager* MakeBattle() override {
        auto* arena = engine::Instantiate(engine::Resources::Load<Runner::IArenaManager>("Game/ZorvoArena"));
        auto* level = engine::Resources::Load<Runner::SimpleLevelManager>(Runner::LevelPath(GetParam().level));
        if (!arena || !level) return nullptr;
        // The level is hung into the arena before the battle is looked up. No MakeRoad here: the
        // final road that SetUp finds is the one these assets bring along.
        arena->SetLevel(engine::Instantiate(level)->transform());
        return arena->GetComponentInChildren<ZorvoBattleManager>();
    }

    std::vector<nlohmann::json> battleLines;
    int landings = 0;
    float paid = 0;
    engine::Ref<Runner::FinalPlaceItem> under;
    float bodyZ = 0;
};

TEST_P(ShippedLandingTest, TheBossLandsInTheMiddleOfThePlaceItPays) {
    config.lastForce = GetParam().lastForce;
    Begin();
    DealLastPunch();
    ASSERT_TRUE(RunUntil([&] { return landings > 0; }, 10));
    EXPECT_EQ(landings, 1);
    // Labels are compared, not floats, so tiny rounding differences in the multiplier do not
    // matter.
    EXPECT_EQ(Runner::PlaceLabel(paid), "x " + GetParam().multiplier);
    ASSERT_TRUE(under) << "the boss lies on the road";
    EXPECT_EQ(Runner::PlaceLabel(under->GetValue()), Runner::PlaceLabel(paid));
    EXPECT_NEAR(bodyZ, under->cube->position().z, 0.05f) << "the middle of the place";

    ASSERT_EQ(battleLines.size(), 1u);
    const double value = std::stod(GetParam().multiplier);
    EXPECT_EQ(battleLines[0]["event"], "landed");
    // Comparing the written text shows that the number is traced in its short form: 1.2 as a float
    // widened to double would be written 1.2000000476837158.
    EXPECT_EQ(battleLines[0]["multiplier"].dump(), nlohmann::json(value).dump());
    EXPECT_EQ(battleLines[0]["place"].dump(), nlohmann::json(value).dump());
}

// A lastForce of 0.25 gives 1.25, which has to be paid as 1.2, the tenth a place stands for.
INSTANTIATE_TEST_SUITE_P(SeveralLevelsAndMultipliers, ShippedLandingTest,
                         ::testing::Values(LandingCase{1, 0, "1.0"}, LandingCase{4, 0.25f, "1.2"},
                                           LandingCase{9, 1.5f, "2.5"}, LandingCase{20, 4, "5.0"}),
                         [](const auto& info) {
                             std::string name = "Level" + std::to_string(info.param.level) + "_x" + info.param.multiplier;
                             // Test names may hold only letters, digits and underscores, so level
                             // 4 becomes Level4_x1_2. Each multiplier text needs its dot for this
                             // line to work.
                             name[name.find('.')] = '_';
                             return name;
                         });

}  // namespace
}  // namespace Duvevidi::Battle::testing
