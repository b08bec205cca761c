/*
 * Drives one game session from the page's callbacks. Start has to succeed before anything else is
 * called, because it sets renderer_, which Frame and Resize use unchecked. Frame turns the
 * browser's elapsed time into game steps and lets the bot act before each. canvas_ is the shared
 * size behind the draw target, the input's screen size and the safe area. bot_ decides who steers:
 * while it is set, Queue drops the page's pointer events.
 */
#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>

#include "app/FrameSteps.h"
#include "app/web/Page.h"
#include "app/web/SafeArea.h"
#include "app/web/ScreenWakeLock.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/BrowserVibrator.h"

namespace app {

namespace {
// The bot keeps what it sees of the obstacles at this step, whatever the browser's frame rate.
constexpr float kBotSampleTime = 1.0f / 60.0f;
}  // namespace

WebGame::WebGame() : clock_(60) {}

bool WebGame::Start(AppOptions options) {
    if (!CreateWebGl2Context()) {
        ShowStatus("This browser cannot show the game: it has no WebGL2.");
        return false;
    }
    TraceToPage();
    // The canvas is fitted before the session starts, because the screen size and the insets in
    // options are both computed from it.
    canvas_ = FitCanvas();
    options.width = canvas_.pixelWidth;
    options.height = canvas_.pixelHeight;
    const SafeInsets insets = ReadSafeInsets(canvas_);
    options.safeTop = insets.top;
    options.safeBottom = insets.bottom;
    if (!session_.Start(options)) {
        ShowStatus("The game could not start; the console says why.");
        return false;
    }
    // Borrowed from the session's scene, not owned; session_ has to keep that scene while
    // renderer_ is in use.
    renderer_ = &session_.scene().GetSubsystem<engine::GlRenderer>();
    if (!renderer_->ready()) {
        ShowStatus("The game cannot draw here: " + renderer_->error());
        return false;
    }
    renderer_->SetTarget(CanvasTarget());
    engine::AudioOutput::OpenSystemDevice();
    engine::UseBrowserVibrator();
    if (!KeepScreenOnWhileLevelsRun(session_.scene()))
        engine::Log::Warning("web: the scene has no runner; the screen is not kept on during levels");
    if (options.autoplay) {
        botLevels_ = options.levels;
        // Past its last level the bot stops only once the next opens; the page hands back sooner.
        bot_.emplace(session_.scene(), kBotSampleTime, options.seed, botLevels_ + 1);
        engine::Log::Info("autoplay: the bot plays ", botLevels_, botLevels_ == 1 ? " level" : " levels");
    }
    return true;
}

void WebGame::Frame() {
    // Returning before BeginFrame leaves the clock unread while hidden; SetPaused calls Resume on
    // it before frames go on.
    if (paused_) return;
    const double started = emscripten_get_now();
    const float measured = clock_.BeginFrame();
    const float longest = session_.scene().time().maximumDeltaTime;
    const FrameSteps steps = frameTime_ > 0 ? FixedRateFrames(owed_, measured, longest, frameTime_)
                                            : SplitFrame(measured, longest, kLongestStep);
    bool drawn = false;
    double botTime = 0;
    for (int i = 1; i <= steps.count; ++i) {
        // Only the last step draws: a zero-sized target draws nothing.
        renderer_->SetTarget(i == steps.count ? CanvasTarget() : engine::RenderTarget{0, 0, 0});
        // Tested on each step, since ReportBot can reset bot_ partway through a frame's steps.
        if (bot_) {
            const double botStarted = emscripten_get_now();
            bot_->BeforeFrame(steps.step);
            ReportBot();
            botTime += emscripten_get_now() - botStarted;
        }
        // Overwritten by each step, so after the loop it tells of the last one, which has the
        // canvas as its target. With no steps it stays false.
        drawn = session_.Frame(steps.step);
    }
    // The bot stands in for the player's finger: its looking and planning are no cost of the
    // game's, while the input it queues is handled, and counted, in the game's step.
    ReportFrameCost(emscripten_get_now() - started - botTime);
    if (auto notice = session_.TakeSaveNotice()) ShowNotice(*notice);
    if (drawn && !firstFrameMarked_ && renderer_->framesDrawn() > 0) {
        firstFrameMarked_ = true;
        MarkFirstFrame();
    }
}

void WebGame::ReportBot() {
    const auto& outcomes = bot_->outcomes();
    // botReported_ persists between frames, so each outcome is logged once.
    for (; botReported_ < outcomes.size(); ++botReported_) engine::Log::Info("autoplay: ", SummaryLine(outcomes[botReported_]));
    // The bot was built for one level more than asked: with 3 levels it is set up for 4 and
    // dropped here at the third outcome.
    if (static_cast<int>(outcomes.size()) < botLevels_) return;
    engine::Log::Info("autoplay: done; the pointer is the page's again");
    bot_.reset();
}

void WebGame::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Lets go of a held touch before the application pauses, so it does not carry over to when the
    // tab shows again.
    if (paused) Queue(pointer_.Release());
    else clock_.Resume();
    engine::Application::Pause(paused);
}

// FitCanvas comes first: the input's size, the insets and the draw target are all taken from the
// new canvas_.
void WebGame::Resize() {
    canvas_ = FitCanvas();
    session_.scene().input().SetScreenSize(canvas_.pixelWidth, canvas_.pixelHeight);
    const SafeInsets insets = ReadSafeInsets(canvas_);
    session_.scene().input().SetSafeArea(insets.top, insets.bottom);
    renderer_->SetTarget(CanvasTarget());
}

engine::RenderTarget WebGame::CanvasTarget() const { return {0, canvas_.pixelWidth, canvas_.pixelHeight}; }

void WebGame::Queue(const PrimaryPointer::Event& event) {
    if (event && !bot_) session_.scene().input().Queue(*event);
}

}  // namespace app
