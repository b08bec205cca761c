#include "app/desktop/Window.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/autoplay/BotPlayer.h"
#include "app/autoplay/LevelOutcome.h"
#include "app/desktop/KeyboardControls.h"
#include "app/desktop/PauseSign.h"
#include "app/desktop/PointerTranslator.h"
#include "engine/audio/AudioOutput.h"
#include "engine/persistence/DataDirectory.h"
#include "engine/platform/Application.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {
namespace {

constexpr const char* kTitle = "Duvevidi";
constexpr const char* kPausedTitle = "Duvevidi (paused: P plays on)";
constexpr float kBotSampleTime = 1.0f / 60.0f;

// The system's sound for as long as the window is open; silent, with one warning, without one.
struct SystemSound {
    SystemSound() { engine::AudioOutput::OpenSystemDevice(); }
    ~SystemSound() { engine::AudioOutput::Use(nullptr); }
};

// The game in the window: input, pauses, sizes and the paced frame loop.
class WindowLoop {
public:
    WindowLoop(GameWindow& window, GameSession& session, engine::GlRenderer& renderer, const AppOptions& options)
        : window_(window), session_(session), renderer_(renderer), clock_(TargetRate()),
          safeTop_(options.safeTop), safeBottom_(options.safeBottom) {}

    // Closes the window after `frames` frames (none: until it is closed).
    void StopAfter(int frames) {
        framesLeft_ = frames;
        if (frames == 0) running_ = false;
    }

    // The bot plays `levels` levels in view, one summary line each, then the window closes.
    void LetTheBotPlay(const AppOptions& options) {
        botLevels_ = options.levels;
        // Past its last level the bot stops only once the next opens; the window closes sooner.
        bot_.emplace(session_.scene(), kBotSampleTime, options.seed, botLevels_ + 1);
    }

    void Run() {
        UpdateSizes();
        while (running_) {
            SDL_Event e;
            if (Paused()) {
                if (SDL_WaitEvent(&e)) Handle(e);  // no frames and no time while paused
                continue;
            }
            while (SDL_PollEvent(&e)) Handle(e);
            if (!running_ || Paused()) continue;
            clock_.SetRate(TargetRate());
            const float seconds = clock_.BeginFrame();
            keys_.Frame(seconds, session_.scene(), pointer_.pointer());
            if (bot_) bot_->BeforeFrame(seconds);
            session_.Frame(seconds);
            if (bot_) ReportBot();
            if (framesLeft_ > 0 && --framesLeft_ == 0) running_ = false;
            SDL_GL_SwapWindow(window_.get());
            if (auto notice = session_.TakeSaveNotice()) ShowSaveNotice(*notice);
            clock_.WaitForNextFrame();
        }
    }

private:
    // Waits for the player to read it; the time spent reading is not played.
    void ShowSaveNotice(const std::string& notice) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Progress cannot be saved", notice.c_str(), window_.get());
        clock_.Resume();
    }

    // The game's target frame rate, or the display's usual 60.
    static int TargetRate() {
        const int fps = engine::Application::targetFrameRate();
        return fps > 0 ? fps : 60;
    }

    bool Paused() const { return away_ || pausedByKey_; }

    void ReportBot() {
        const auto& outcomes = bot_->outcomes();
        for (; botReported_ < outcomes.size(); ++botReported_) std::printf("%s\n", SummaryLine(outcomes[botReported_]).c_str());
        std::fflush(stdout);
        if (static_cast<int>(outcomes.size()) >= botLevels_) running_ = false;
    }

    void Handle(const SDL_Event& e) {
        if (e.type == SDL_QUIT) running_ = false;
        else if (e.type == SDL_WINDOWEVENT) HandleWindow(e.window.event);
        else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) HandleKey(e.key);
        else if (auto pointer = pointer_.Translate(e)) session_.scene().input().Queue(*pointer);
    }

    void HandleKey(const SDL_KeyboardEvent& key) {
        switch (keys_.Handle(key, Paused(), session_.scene(), pointer_.pointer())) {
            case WindowCommand::ToggleFullScreen: window_.ToggleFullScreen(); break;
            case WindowCommand::TogglePause:
                pausedByKey_ = !pausedByKey_;
                ApplyPause();
                break;
            case WindowCommand::None: break;
        }
    }

    void HandleWindow(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: SetAway(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: SetAway(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSizes(); [[fallthrough]];
            case SDL_WINDOWEVENT_MOVED: window_.Moved(); break;
            case SDL_WINDOWEVENT_EXPOSED: ShowPauseSign(); break;
            default: break;
        }
    }

    void SetAway(bool away) {
        if (away == away_) return;
        away_ = away;
        ApplyPause();
    }

    // Focus lost and the pause key stop the game alike: no frames, no sound, the ads told.
    void ApplyPause() {
        const bool paused = Paused();
        if (paused == engine::Application::isPaused()) return;
        if (paused) {
            keys_.Forget();
            if (auto up = pointer_.Release()) session_.scene().input().Queue(*up);
        } else {
            clock_.Resume();
        }
        engine::Application::Pause(paused);
        window_.SetTitle(pausedByKey_ ? kPausedTitle : kTitle);
        ShowPauseSign();
    }

    // The last frame again with the pause sign over it, while the pause key holds the game.
    void ShowPauseSign() {
        if (!pausedByKey_) return;
        renderer_.Render();
        DrawPauseSign(renderer_.target().width, renderer_.target().height);
        SDL_GL_SwapWindow(window_.get());
    }

    void UpdateSizes() {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        SDL_GL_GetDrawableSize(window_.get(), &dw, &dh);
        pointer_.SetSizes(w, h, dw, dh);
        session_.scene().input().SetScreenSize(dw, dh);
        // The insets are window pixels, as the size is; the drawable may have more.
        if (h > 0) session_.scene().input().SetSafeArea(safeTop_ * dh / h, safeBottom_ * dh / h);
        renderer_.SetTarget({0, dw, dh});
        ShowPauseSign();
    }

    GameWindow& window_;
    GameSession& session_;
    engine::GlRenderer& renderer_;
    FrameClock clock_;
    PointerTranslator pointer_;
    KeyboardControls keys_;
    std::optional<autoplay::BotPlayer> bot_;
    int botLevels_ = 0;
    int framesLeft_ = -1;
    std::size_t botReported_ = 0;
    bool running_ = true;
    bool away_ = false;         // focus lost or minimised
    bool pausedByKey_ = false;  // the P key
    int safeTop_;
    int safeBottom_;
};

}  // namespace

int RunWindow(const AppOptions& options) {
    const auto folder = engine::DataDirectory::Resolve(options.dataDir);
    GameWindow window;
    if (!window.Open(options, folder ? LoadWindowPlace(folder->Path()) : std::nullopt)) return 1;
    const SystemSound sound;
    {
        GameSession session;
        if (!session.Start(options)) return 1;
        auto& renderer = session.scene().GetSubsystem<engine::GlRenderer>();
        if (!renderer.ready()) return 1;
        WindowLoop loop(window, session, renderer, options);
        if (options.autoplay) loop.LetTheBotPlay(options);
        if (options.frames >= 0) loop.StopAfter(options.frames);
        loop.Run();
    }
    if (folder) SaveWindowPlace(folder->Path(), window.place());
    return 0;
}

}  // namespace app
