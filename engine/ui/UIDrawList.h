#pragma once
// What the UI draws this frame, in order, ready for the renderer: screen-space quads grouped in
// commands (one texture, one colour, one clip rect each) and the model views' areas. Screen
// pixels with the origin at the bottom-left; texture coordinates with v = 0 at a bitmap's first
// row. A command without texture draws plain colour; an Alpha8 texture gives coverage of white.
// Fills, slices and glyph placement are already cut into the quads; their winding varies, so draw
// them without face culling, blended (straight alpha), in list order.
#include <span>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Bitmap;
class Graphic;
class ModelView;
class Scene;

enum class UIDrawKind { Quads, Model };

struct UIDrawCommand {
    UIDrawKind kind = UIDrawKind::Quads;
    const Graphic* graphic = nullptr;   // what made it
    const Bitmap* texture = nullptr;    // Quads: null for plain colour
    Color color;                        // the graphic's colour × its tint × the groups' alpha
    Rect clip;                          // draw only inside (the screen when nothing clips)
    int firstQuad = 0;
    int quadCount = 0;
    const ModelView* modelView = nullptr;  // Model: the view to draw
    Rect viewport;                         // Model: the element's area on screen
};

struct UIDrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<UIQuad> quads;
    std::vector<UIDrawCommand> commands;
    // The first this many commands come from background canvases and go behind the world.
    std::size_t backgroundCommands = 0;

    std::span<const UIQuad> QuadsOf(const UIDrawCommand& c) const {
        return std::span<const UIQuad>(quads).subspan(static_cast<std::size_t>(c.firstQuad),
                                                      static_cast<std::size_t>(c.quadCount));
    }
    // The bounds of a command's quads on screen.
    Rect Bounds(const UIDrawCommand& c) const;
};

// Lays the UI out and lists every canvas's graphics in draw order.
UIDrawList BuildDrawList(Scene& scene);

}  // namespace engine
