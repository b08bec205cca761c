// The fight as a player sees it on phones of every shape: from the battle's first frame to the
// last punch both fighters are inside the picture and below the health bars, and the runner
// hides at most a quarter of the boss. The bot plays the level up to the battle; then a slow
// player taps, so the boss punches back several times.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "app/autoplay/BotPlayer.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/ScreenView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/battle/ZorvoBossManager.h"
#include "game/player/IPlayerManager.h"
#include "game/ui/BattleUI.h"
#include "support/TempFolder.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSlowTaps = 1.6f;  // seconds between the slow player's taps
constexpr float kMostHidden = 0.25f;

struct Shape {
    const char* name;
    int width, height;
};

// Portrait phones from the classic 16:9 to the tallest, a tablet and a landscape window.
constexpr Shape kShapes[] = {{"9x16", 1080, 1920}, {"9x19_5", 1080, 2340}, {"9x20", 1080, 2400}, {"9x21", 1080, 2520},
                             {"3x4", 1536, 2048},   {"landscape", 1280, 720}};

std::string Describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
    return s.str();
}

// The screen areas of the parts a fighter draws (its meshes and its body's parts, not its
// shadow or effects); none when a part lies behind the camera.
std::optional<std::vector<engine::Rect>> Parts(const engine::GameObject& fighter, const engine::Camera& camera) {
    std::vector<engine::Bounds> boxes;
    std::vector<engine::Renderer*> renderers;
    fighter.GetComponentsInChildren(renderers);
    for (engine::Renderer* r : renderers) {
        if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
        if (auto* body = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) {
            for (std::size_t i = 0; i < body->parts.size(); ++i)
                if (body->parts[i].mesh) boxes.push_back(body->PartBounds(i));
        } else if (dynamic_cast<engine::MeshRenderer*>(r)) {
            boxes.push_back(r->bounds());
        }
    }
    std::vector<engine::Rect> rects;
    for (const engine::Bounds& b : boxes) {
        engine::Rect rect{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const engine::Vec3 s = camera.WorldToScreenPoint(b.center + b.extents * sign);
            if (s.z <= camera.nearClipPlane) return std::nullopt;
            rect.min = glm::min(rect.min, engine::Vec2(s));
            rect.max = glm::max(rect.max, engine::Vec2(s));
        }
        rects.push_back(rect);
    }
    return rects;
}

engine::Rect Around(const std::vector<engine::Rect>& rects) {
    engine::Rect all{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Rect& r : rects) {
        all.min = glm::min(all.min, r.min);
        all.max = glm::max(all.max, r.max);
    }
    return all;
}

// The share of `area` under any of `parts`, sampled on a fine grid.
float Covered(const engine::Rect& area, const std::vector<engine::Rect>& parts) {
    constexpr int kSteps = 40;
    int covered = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            const engine::Vec2 p = area.min + area.size() * engine::Vec2((i + 0.5f) / kSteps, (j + 0.5f) / kSteps);
            covered += std::any_of(parts.begin(), parts.end(), [&](const engine::Rect& r) { return r.Contains(p); });
        }
    }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

// The health bars' area: the overlay's child that holds both bars.
engine::Rect BarsOf(const Duvevidi::UI::BattleUI& ui) {
    const engine::Transform* bars = ui.mainHealt.colorImage->transform();
    while (bars->parent() && bars->parent() != ui.transform()) bars = bars->parent();
    return static_cast<const engine::RectTransform*>(bars)->ScreenRect();
}

class BattleFraming : public ::testing::TestWithParam<Shape> {
protected:
    // A fault seen in one frame of the fight; empty when the frame reads well.
    std::string Fault(Duvevidi::Battle::ZorvoBattleManager& battle, const Duvevidi::UI::BattleUI& ui) {
        const engine::Camera& camera = *engine::Camera::MainOf(session.scene());
        const auto runnerParts = Parts(*battle.playerManager->gameObject(), camera);
        const auto bossParts = Parts(*battle.zorvoBoss->gameObject(), camera);
        if (!runnerParts || !bossParts) return "a fighter is behind the camera";
        const engine::Rect runner = Around(*runnerParts), boss = Around(*bossParts);
        const engine::Rect screen{{0, 0}, {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
        const engine::Rect bars = BarsOf(ui);
        for (const auto& [name, box] : {std::pair{"runner", runner}, std::pair{"boss", boss}}) {
            if (screen.Intersect(box).size() != box.size()) return std::string(name) + " leaves the picture " + Describe(box);
            if (box.max.y > bars.min.y)
                return std::string(name) + " " + Describe(box) + " reaches the health bars " + Describe(bars);
        }
        const float hidden = Covered(boss, *runnerParts);
        if (hidden > kMostHidden)
            return "the runner " + Describe(runner) + " covers " + std::to_string(hidden) + " of the boss " + Describe(boss);
        return {};
    }

    engine::testing::TempFolder folder;
    GameSession session;
};

TEST_P(BattleFraming, BothFightersStayInViewBelowTheBarsUntilTheLastPunch) {
    AppOptions options;
    options.headless = true;
    options.seed = 11;
    options.date = "2026-03-14";
    options.dataDir = folder.Path();
    options.startLevel = 1;
    options.width = GetParam().width;
    options.height = GetParam().height;
    ASSERT_TRUE(session.Start(options)) << session.failure();
    engine::Scene& scene = session.scene();

    autoplay::BotPlayer bot(scene, kFrame, 11, 1);
    Duvevidi::Battle::ZorvoBattleManager* battle = nullptr;
    for (int frame = 0; frame < 120 * 60 && !(battle && battle->playerManager); ++frame) {
        bot.BeforeFrame(kFrame);
        session.Frame(kFrame);
        if (!battle) battle = scene.FindObjectOfType<Duvevidi::Battle::ZorvoBattleManager>();
    }
    ASSERT_TRUE(battle && battle->playerManager) << "the bot never reached the battle";
    const auto* ui = scene.FindObjectOfType<Duvevidi::UI::BattleUI>();
    ASSERT_NE(ui, nullptr);

    autoplay::Finger finger(scene.input(), kFrame);
    int frames = 0;
    std::string firstFault;
    for (float since = kSlowTaps; !battle->isFinished && frames < 20 * 60; ++frames, since += kFrame) {
        scene.GetSubsystem<engine::UISystem>().UpdateLayout();
        const std::string fault = Fault(*battle, *ui);
        if (!fault.empty() && firstFault.empty())
            firstFault = "at " + std::to_string(static_cast<float>(frames) * kFrame) + " s: " + fault;
        finger.Lift();
        if (since >= kSlowTaps) {
            finger.Tap(autoplay::LookAtScreen(scene).target);
            since = 0;
        }
        session.Frame(kFrame);
    }
    EXPECT_TRUE(battle->isFinished) << "the fight ended";
    EXPECT_GT(frames, 4 * 60) << "the slow taps made a long fight";
    EXPECT_EQ(firstFault, "");
}

INSTANTIATE_TEST_SUITE_P(Phones, BattleFraming, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
