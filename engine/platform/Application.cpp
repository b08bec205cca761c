#include "engine/platform/Application.h"

#include "engine/persistence/Prefs.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kDisplayRate = 60;

struct State {
    int targetFrameRate = -1;
    bool paused = false;
    bool resumed = false;
    // Starts at 1/60 s, so a resume before any frame has run still has a usable time.
    float lastFrameTime = 1.0f / kDisplayRate;
};

State& Instance() {
    static State s;
    return s;
}

}  // namespace

int Application::targetFrameRate() { return Instance().targetFrameRate; }
void Application::targetFrameRate(int fps) { Instance().targetFrameRate = fps > 0 ? fps : -1; }

float Application::FrameInterval() {
    const int fps = Instance().targetFrameRate;
    return 1.0f / (fps > 0 ? static_cast<float>(fps) : kDisplayRate);
}

bool Application::isPaused() { return Instance().paused; }

void Application::Pause(bool paused) {
    State& s = Instance();
    if (s.paused == paused) return;
    s.paused = paused;
    if (!paused) s.resumed = true;
    if (Scene* scene = Scene::Current()) scene->SendApplicationPause(paused);
    // Whatever the scene saved on the way out is made safe too; no frame runs while paused, and a
    // paused phone game is often never resumed.
    if (paused) Prefs::Checkpoint();
}

bool Application::RunFrame(Scene& scene, float realDeltaTime) {
    State& s = Instance();
    if (s.paused) return false;
    if (s.resumed) {
        s.resumed = false;
        realDeltaTime = s.lastFrameTime;
    }
    s.lastFrameTime = realDeltaTime;
    scene.Step(realDeltaTime);
    return true;
}

}  // namespace engine
