/*
 * Lays a string out in the element's rect and turns it into textured quads. The measuring and
 * drawing methods start from ResolvedFont; without a usable font the layout is empty, the
 * preferred size is zero and no quads are added. Layout uses the drawn size, best-fit or fixed,
 * and Populate places its glyphs from the font's atlas.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

ENGINE_REGISTER_TYPE(engine::Text, "Text")

namespace engine {

Text::Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("alignment", alignment);
    r.Field("wrap", wrap);
    r.Field("lineSpacing", lineSpacing);
    r.Field("bestFit", bestFit);
    r.Field("minSize", minSize);
    r.Field("maxSize", maxSize);
}

Font* Text::ResolvedFont() const {
    Font* f = font ? font.get() : Font::Default();
    // A font that is set but not loaded yields null; the default steps in only when none is set.
    return f && f->IsLoaded() ? f : nullptr;
}

TextSettings Text::Settings(float size) const { return TextSettings{size, alignment, wrap, lineSpacing}; }

float Text::DrawnFontSize() const {
    Font* f = ResolvedFont();
    if (!bestFit || !f) return fontSize;
    return BestFitSize(*f, text, Settings(fontSize), rectTransform()->rect(), minSize, maxSize);
}

TextLayout Text::Layout() const {
    Font* f = ResolvedFont();
    if (!f) return {};
    return LayoutText(*f, text, Settings(DrawnFontSize()), rectTransform()->rect());
}

Vec2 Text::PreferredLayoutSize() const {
    Font* f = ResolvedFont();
    if (!f) return Vec2(0);
    TextSettings s = Settings(fontSize);
    // Wrapping is off for the width but follows `wrap` for the height, which therefore depends on
    // the rect's current width; best fit is ignored in both.
    float width = MeasureText(*f, text, TextSettings{fontSize, alignment, false, lineSpacing}, 0).x;
    float height = MeasureText(*f, text, s, rectTransform()->rect().width()).y;
    return Vec2(width, height);
}

// Glyphs are rasterised at the size they cover on screen, then placed in local units.
void Text::Populate(UIMesh& mesh) {
    Font* f = ResolvedFont();
    if (!f || text.empty()) return;
    const TextLayout layout = Layout();
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(layout.fontSize * mesh.pixelsPerUnit)), 1, Font::kMaxGlyphPixels);
    // Undoes the rounding and clamping above: size 15 at 1.5 pixels per unit is 22.5, rounded to
    // 23, and 15 / 23 units per pixel brings the glyph back to size 15.
    const float unitsPerPixel = layout.fontSize / static_cast<float>(pixelSize);
    const Bitmap& atlas = f->atlas();
    const Vec2 texels(static_cast<float>(atlas.width()), static_cast<float>(atlas.height()));
    mesh.texture = &atlas;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = f->GetGlyph(placed.codepoint, pixelSize);
        if (g.atlasRect.empty()) continue;
        Rect position{placed.pen + g.box.min * unitsPerPixel, placed.pen + g.box.max * unitsPerPixel};
        // The atlas rect's top row (min.y) is the glyph's top.
        Rect uv{Vec2(g.atlasRect.min.x, g.atlasRect.max.y) / texels, Vec2(g.atlasRect.max.x, g.atlasRect.min.y) / texels};
        mesh.AddQuad(position, uv);
    }
}

}  // namespace engine
