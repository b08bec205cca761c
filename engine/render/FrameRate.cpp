/*
 * Keeps one target for the whole program, starting at -1, which counts as not set.
 */
#include "engine/render/FrameRate.h"

namespace engine {
namespace {
int& Target() {
    static int target = -1;
    return target;
}
}  // namespace

int FrameRate::target() { return Target(); }
void FrameRate::target(int framesPerSecond) { Target() = framesPerSecond; }
int FrameRate::Effective(int fallback) { return Target() > 0 ? Target() : fallback; }

}  // namespace engine
