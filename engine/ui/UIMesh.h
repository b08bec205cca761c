#pragma once
// Geometry one graphic hands to the draw list: quads in the graphic's local units with texture
// coordinates, over one texture. The draw list moves them to the screen.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Bitmap;

struct UIVertex {
    Vec2 position;  // local units in a mesh; screen pixels in a draw list
    Vec2 uv;        // texture coordinates, v = 0 at the texture's first (top) row
};

// Corners bottom-left, bottom-right, top-right, top-left: triangles (0, 1, 2) and (0, 2, 3).
struct UIQuad {
    std::array<UIVertex, 4> v;
};

class UIMesh {
public:
    const Bitmap* texture = nullptr;  // null: plain colour
    float pixelsPerUnit = 1;          // screen pixels per local unit, for crisp text
    std::vector<UIQuad> quads;

    void AddQuad(const Rect& position, const Rect& uv);
    void AddQuad(const UIQuad& quad) { quads.push_back(quad); }
};

// Full texture: v runs from 1 at the bottom of a quad to 0 at its top.
inline constexpr Rect kFullUV{{0, 1}, {1, 0}};

}  // namespace engine
