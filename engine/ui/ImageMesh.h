#pragma once
// The geometry of an image's three kinds: stretched, nine-sliced and partly filled.
#include "engine/ui/Image.h"
#include "engine/ui/UIMesh.h"

namespace engine {

// Borders (left, bottom, right, top) in sprite pixels, one pixel per local unit, shrunk when the
// rect is smaller than they are.
void AddSliced(UIMesh& mesh, const Rect& rect, Vec2 spritePixels, Vec4 border);
void AddFilled(UIMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
               bool clockwise);
// The largest rect of the sprite's aspect centred in `rect`.
Rect FitAspect(const Rect& rect, Vec2 spritePixels);

}  // namespace engine
