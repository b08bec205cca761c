#include "app/web/WebGame.h"

#include "app/web/Page.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/BrowserVibrator.h"
#include "engine/render/gl/GlRenderer.h"

namespace app {

WebGame::WebGame() : clock_(60) {}

bool WebGame::Start(AppOptions options) {
    if (!CreateWebGl2Context()) {
        ShowStatus("This browser cannot show the game: it has no WebGL2.");
        return false;
    }
    TraceToPage();
    canvas_ = FitCanvas();
    options.width = canvas_.pixelWidth;
    options.height = canvas_.pixelHeight;
    if (!session_.Start(options)) {
        ShowStatus("The game could not start; the console says why.");
        return false;
    }
    renderer_ = &session_.scene().GetSubsystem<engine::GlRenderer>();
    if (!renderer_->ready()) {
        ShowStatus("The game cannot draw here: " + renderer_->error());
        return false;
    }
    renderer_->SetTarget({0, canvas_.pixelWidth, canvas_.pixelHeight});
    engine::AudioOutput::OpenSystemDevice();
    engine::UseBrowserVibrator();
    return true;
}

void WebGame::Frame() {
    if (paused_) return;
    const bool drawn = session_.Frame(clock_.BeginFrame());
    if (drawn && !firstFrameMarked_ && renderer_->framesDrawn() > 0) {
        firstFrameMarked_ = true;
        MarkFirstFrame();
    }
}

void WebGame::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) Queue(pointer_.Release());
    else clock_.Resume();
    engine::Application::Pause(paused);
}

void WebGame::Resize() {
    canvas_ = FitCanvas();
    session_.scene().input().SetScreenSize(canvas_.pixelWidth, canvas_.pixelHeight);
    renderer_->SetTarget({0, canvas_.pixelWidth, canvas_.pixelHeight});
}

void WebGame::Queue(const PrimaryPointer::Event& event) {
    if (event) session_.scene().input().Queue(*event);
}

}  // namespace app
