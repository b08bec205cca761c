#pragma once
// The pause sign drawn over the frame in the window: two light bars on a dark square at the
// centre, in solid colours (scissored clears), so it needs no shader and no UI of the game's.
namespace app {

// Into the bound framebuffer of `width` × `height` pixels.
void DrawPauseSign(int width, int height);

}  // namespace app
