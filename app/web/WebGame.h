#pragma once
// The game in the page: one session drawn into the canvas, one frame per animation frame of the
// length the browser gave it (a long one played as several short steps, drawn once), paused
// while the tab is hidden. Every animation frame is played, at whatever rate the screen
// refreshes: the game moves by each frame's time, so a 120 Hz screen shows the same game twice
// as smoothly. Each frame's own cost is measured for the page, less the bot's turns. With the
// autoplay flag the bot holds the pointer (the page's touches are ignored) until it has played
// its levels to their end screens, then hands it back.
#include <optional>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/PrimaryPointer.h"
#include "app/autoplay/BotPlayer.h"
#include "app/web/Canvas.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {

class WebGame {
public:
    WebGame();

    // Opens the save, loads the scene, readies the renderer and the browser's services, and with
    // options.autoplay gives the bot the pointer for options.levels levels; false (logged, and
    // shown on the page) when the game cannot run here.
    bool Start(AppOptions options);
    // One animation frame: the game's frame unless paused; the first frame drawn raises the flag.
    void Frame();
    // From now on the animation frames' real time is played as game frames of exactly `seconds`
    // each, as a screen of that rate gives them (0: one game frame per animation frame).
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    // The tab was hidden (true) or shown again (false).
    void SetPaused(bool paused);
    // The page's layout changed: refits the drawing buffer and tells the game and the renderer.
    void Resize();
    const CanvasSize& canvas() const { return canvas_; }
    PrimaryPointer& pointer() { return pointer_; }
    // A pointer event from the page, if the pointer made one (and the bot does not hold it).
    void Queue(const PrimaryPointer::Event& event);

private:
    engine::RenderTarget CanvasTarget() const;
    // Logs each level the bot ended; once it has seen its last end screen the page's touches
    // steer again.
    void ReportBot();

    GameSession session_;
    engine::GlRenderer* renderer_ = nullptr;
    FrameClock clock_;
    PrimaryPointer pointer_;
    CanvasSize canvas_;
    std::optional<autoplay::BotPlayer> bot_;
    int botLevels_ = 0;
    std::size_t botReported_ = 0;
    float frameTime_ = 0;
    float owed_ = 0;  // real time not yet played at frameTime_
    bool paused_ = false;
    bool firstFrameMarked_ = false;
};

}  // namespace app
