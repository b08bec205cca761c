/*
 * Plays level after level by looking at the scene between frames and moving one finger.
 * BeforeFrame drives it all: it notices a new arena, a changed screen or an end screen, lets the
 * pilot watch, and leaves the action to OnScreen. Waits and durations are measured in the scene's
 * game time, through Now. A run finishes in two steps: EndShown sets leaving_ at the last wanted
 * outcome, and OpenedLevel turns that into done_ when another arena appears.
 */
#include "app/autoplay/BotPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleConfig.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/core/GameManager.h"
#include "game/runner/arena/IArenaManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"

namespace app::autoplay {
namespace {

// How long a player looks at a new screen before pressing, in seconds.
constexpr float kLookFrom = 0.3f, kLookTo = 0.8f;
constexpr float kRetryStart = 1.0f;     // a start press that did not start the run is tried again
constexpr float kTapHeight = 0.3f;      // share of the screen height where the battle taps land
constexpr float kTapJitter = 20.0f;     // pixels
// The bot's own stream: the same seed never hands it the game's numbers.
constexpr std::uint64_t kBotStream = 0x6a09e667f3bcc909ULL;

// Null until the game has its container and runner. BeforeFrame returns early in that case, which
// is why OpenedLevel, OnScreen and TapBoss use the result untested.
Duvevidi::Runner::IRunnerManager* RunnerOf(Duvevidi::GameManager& game) {
    return game.container ? game.container->runnerManager.get() : nullptr;
}

}  // namespace

// pilot_ is built from finger_ and person_, so both must stay declared before it in the class.
BotPlayer::BotPlayer(engine::Scene& scene, float sampleTime, std::uint64_t seed, int levels, Skill skill)
    : scene_(scene),
      frameTime_(sampleTime),
      levels_(levels),
      skill_(skill),
      random_(seed, kBotStream),
      person_(LimitsOf(skill), seed),
      finger_(scene.input(), sampleTime),
      pilot_(finger_, sampleTime, person_) {}

double BotPlayer::Now() const { return scene_.time().timeExact; }
double BotPlayer::LevelSeconds() const { return Now() - levelOpened_; }

int BotPlayer::Coins(const Duvevidi::GameManager& game) const {
    const auto* profile = game.container ? game.container->playerProfileManager.get() : nullptr;
    return profile && profile->GetPlayerData() ? profile->GetPlayerData()->coins : 0;
}

void BotPlayer::BeforeFrame(float frameTime) {
    frameTime_ = frameTime;
    finger_.SetFrameTime(frameTime);
    const auto elapsed = static_cast<float>(Now() - lastLook_);
    // Updated ahead of the early returns, so that `elapsed` covers a single look even after frames
    // without a runner.
    lastLook_ = Now();
    auto* game = scene_.FindObjectOfType<Duvevidi::GameManager>();
    Duvevidi::Runner::IRunnerManager* runner = game ? RunnerOf(*game) : nullptr;
    if (!runner) return;
    if (runner->arenaManager && runner->arenaManager.get() != arena_.get()) OpenedLevel(*game);
    if (done_) return;
    const ScreenView view = LookAtScreen(scene_);
    // A changed screen draws a new pause and clears acted_, which gives each visit to a screen its
    // own wait and its own single tap.
    if (view.screen != screen_) {
        screen_ = view.screen;
        screenSince_ = Now();
        pause_ = random_.Range(kLookFrom, kLookTo);
        acted_ = false;
    }
    // An end screen stays up for many frames; recorded_ lets only the first add an outcome and is
    // cleared once no end screen shows.
    if (view.end == EndScreen::None) recorded_ = false;
    else if (!recorded_) EndShown(view.end == EndScreen::Won, *game);
    if (runner->arenaManager) pilot_.Watch(scene_);
    OnScreen(view, *game, elapsed);
}

void BotPlayer::OpenedLevel(Duvevidi::GameManager& game) {
    arena_ = RunnerOf(game)->arenaManager;
    pilot_.NewLevel();
    levelOpened_ = Now();
    coinsAtOpen_ = Coins(game);
    // Stopping here and not at the last end screen lets the bot still tap that screen and the game
    // move on.
    if (leaving_) done_ = true;
}

void BotPlayer::OnScreen(const ScreenView& view, Duvevidi::GameManager& game, float elapsed) {
    switch (view.screen) {
        case Screen::Start:
            // The start press is held, not tapped, because the pilot goes on steering with the
            // same finger on the road. If the start screen is still there after kRetryStart, the
            // finger lifts so that it can press again.
            if (finger_.down() && Now() - tapped_ > kRetryStart) finger_.Lift();
            if (!finger_.down() && AfterAMoment()) {
                finger_.Press(view.target);
                tapped_ = Now();
            }
            return;
        case Screen::Road: pilot_.Drive(*RunnerOf(game), elapsed, Now()); return;
        case Screen::Battle:
            finger_.Lift();
            TapBoss(game);
            return;
        case Screen::Finish:
        case Screen::Lose:
        case Screen::Tutorial:
            finger_.Lift();
            if (!acted_ && AfterAMoment()) {
                finger_.Tap(view.target);
                acted_ = true;
            }
            return;
        case Screen::Video:
        case Screen::None: finger_.Lift(); return;
    }
}

bool BotPlayer::AfterAMoment() const { return Now() - screenSince_ >= pause_; }

// The expert taps at the cooldown, counted in game time as the battle counts it; a person taps at
// a rhythm of their own, and a tap within the cooldown is lost.
void BotPlayer::TapBoss(Duvevidi::GameManager& game) {
    const auto* arena = RunnerOf(game)->arenaManager.get();
    const auto* battle = arena ? arena->GetComponentInChildren<Duvevidi::Battle::ZorvoBattleManager>() : nullptr;
    if (!battle || !battle->battleConfig) return;
    const float cooldown = battle->battleConfig->GetPlayerParams().frequency;
    // A tapRateTo of zero means no rhythm of the player's own, and the battle's cooldown sets the
    // pace.
    const bool person = person_.limits().tapRateTo > 0;
    // The half frame puts the tap past the end of the wait and not on its edge: with a cooldown of
    // 0.5 s and frames of 0.02 s the bot waits for 0.51 s, reached at 0.52 s. lastPunch_ starts
    // far in the past, so the first tap does not wait.
    if (Now() - lastPunch_ < (person ? tapGap_ : cooldown) + 0.5f * frameTime_) return;
    if (person) tapGap_ = person_.TapGap();
    const float width = static_cast<float>(scene_.input().screenWidth());
    const float height = static_cast<float>(scene_.input().screenHeight());
    // A screen of 1000 by 2000 pixels gets taps at x 480 to 520 and y 580 to 620.
    finger_.Tap({width / 2 + random_.Range(-kTapJitter, kTapJitter), kTapHeight * height + random_.Range(-kTapJitter, kTapJitter)});
    lastPunch_ = Now();
}

void BotPlayer::EndShown(bool win, Duvevidi::GameManager& game) {
    recorded_ = true;
    // With another kind of runner the level and friend fields keep their defaults, while coins and
    // seconds are still filled in.
    const auto* runner = dynamic_cast<const Duvevidi::Runner::SimpleRunnerManager*>(RunnerOf(game));
    LevelOutcome outcome;
    outcome.win = win;
    outcome.skill = skill_;
    if (runner) {
        const Duvevidi::RunnerRestult run = runner->GetRunnerRestult();
        outcome.level = runner->levelData.number;
        outcome.friendsCollected = run.cFriends;
        outcome.friendsSaved = run.sFriends;
        outcome.friendsPlaced = runner->levelData.friends;
        if (win) outcome.multiplier = runner->GetBattleRestult().multiplier;
    }
    // The change in the balance since the level opened, not the balance itself.
    outcome.coins = Coins(game) - coinsAtOpen_;
    // Counted from the latest start press, so time spent on the start screen before it is left
    // out.
    outcome.seconds = static_cast<float>(Now() - tapped_);
    outcomes_.push_back(outcome);
    if (static_cast<int>(outcomes_.size()) >= levels_) leaving_ = true;
}

}  // namespace app::autoplay
