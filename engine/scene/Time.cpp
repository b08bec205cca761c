/*
 * Answers the static time queries from the TimeState of whichever scene is current at the call, so
 * one must exist.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {
TimeState& Current() { return Scene::Current()->time(); }
}  // namespace

float Time::deltaTime() { return Current().deltaTime; }
float Time::unscaledDeltaTime() { return Current().unscaledDeltaTime; }
// Summed as a double and narrowed only here, so small frame times are not lost in a long run.
float Time::time() { return static_cast<float>(Current().timeExact); }
float Time::unscaledTime() { return static_cast<float>(Current().unscaledTimeExact); }
float Time::timeScale() { return Current().timeScale; }
// Step reads the scale when a frame begins, so a change made during a frame shows from the next
// one.
void Time::timeScale(float value) { Current().timeScale = std::max(0.0f, value); }
float Time::fixedDeltaTime() { return Current().fixedDeltaTime; }
int Time::frameCount() { return static_cast<int>(Current().frameCount); }
float Time::maximumDeltaTime() { return Current().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) { Current().maximumDeltaTime = std::max(0.0f, value); }

}  // namespace engine
