#pragma once
// The bot at the screen: before each frame it looks at what the game shows and moves its one
// finger as a player would — starts the level, steers along the road, taps in the battle,
// leaves the end screen and follows a forced tutorial — and notes how each level ended.
#include <cstdint>
#include <vector>

#include "app/autoplay/Finger.h"
#include "app/autoplay/LevelOutcome.h"
#include "app/autoplay/PersonNoise.h"
#include "app/autoplay/RoadPilot.h"
#include "app/autoplay/ScreenView.h"
#include "app/autoplay/Skill.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
namespace Duvevidi {
class GameManager;
}
namespace Duvevidi::Runner {
class IArenaManager;
}

namespace app::autoplay {

class BotPlayer {
public:
    // Stops after `levels` end screens, once the level after the last one has opened.
    // `sampleTime`: the step in seconds at which it keeps what it sees of the obstacles (a
    // headless run's frame time). `skill`: the limits it plays with.
    BotPlayer(engine::Scene& scene, float sampleTime, std::uint64_t seed, int levels, Skill skill = Skill::Expert);

    // Looks at the last frame and queues the pointer for the next one, which will last
    // `frameTime` seconds (the frames of a browser vary).
    void BeforeFrame(float frameTime);
    bool Done() const { return done_; }
    const std::vector<LevelOutcome>& outcomes() const { return outcomes_; }
    // Seconds of game time since the current level opened.
    double LevelSeconds() const;

private:
    // `elapsed`: seconds of game time since the bot last looked.
    void OnScreen(const ScreenView& view, Duvevidi::GameManager& game, float elapsed);
    void OpenedLevel(Duvevidi::GameManager& game);
    void TapBoss(Duvevidi::GameManager& game);
    // Notes how the level ended, as its end screen shows it.
    void EndShown(bool win, Duvevidi::GameManager& game);
    // Whether the bot has looked at the current screen long enough to act on it.
    bool AfterAMoment() const;
    double Now() const;
    int Coins(const Duvevidi::GameManager& game) const;

    engine::Scene& scene_;
    float frameTime_;  // of the coming frame
    int levels_;
    Skill skill_;
    engine::RandomGenerator random_;
    PersonNoise person_;
    Finger finger_;
    RoadPilot pilot_;
    engine::Ref<Duvevidi::Runner::IArenaManager> arena_;
    Screen screen_ = Screen::None;
    double screenSince_ = 0;
    float pause_ = 0;  // how long the bot looks at the current screen before it acts
    bool acted_ = false;
    bool recorded_ = false;  // the current end screen's outcome is noted
    double lastLook_ = 0;
    double levelOpened_ = 0;
    double tapped_ = 0;
    double lastPunch_ = -1e9;
    float tapGap_ = 0;  // seconds a person waits before the next battle tap
    int coinsAtOpen_ = 0;
    bool leaving_ = false;  // the N-th end screen was left; done once the next level opens
    bool done_ = false;
    std::vector<LevelOutcome> outcomes_;
};

}  // namespace app::autoplay
