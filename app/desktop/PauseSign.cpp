/*
 * Paints the sign with three scissored clears of the default framebuffer: the square first, then
 * the two bars, since a later clear overwrites an earlier one.
 */
#include "app/desktop/PauseSign.h"

#include <algorithm>

#include "engine/render/gl/Gl.h"

namespace app {
namespace {

void FillRect(int x, int y, int width, int height, float r, float g, float b) {
    glScissor(x, y, width, height);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void DrawPauseSign(int width, int height) {
    const int side = std::min(width, height) / 4;
    const int x = (width - side) / 2, y = (height - side) / 2;
    // At 720 × 1280, side is 180, x is 270 and bar is 36; the bars span 306 to 342 and 378 to 414,
    // leaving a gap one bar wide around the centre at 360.
    const int bar = side / 5;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    FillRect(x, y, side, side, 0.10f, 0.12f, 0.18f);
    FillRect(x + side / 2 - bar - bar / 2, y + side / 5, bar, side * 3 / 5, 0.96f, 0.96f, 0.92f);
    FillRect(x + side / 2 + bar / 2, y + side / 5, bar, side * 3 / 5, 0.96f, 0.96f, 0.92f);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
