/*
 * Draws a text in the world as one textured quad per visible glyph, all taken from the font's
 * atlas. CollectDraws asks Glyphs() for the quads, which lays the text out again only when a value
 * in its key differs from the last build. The quads are kept in the object's own space, so moving
 * the object needs no new layout. Bounds come from that same build.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Primitives.h"
#include "engine/ui/TextLayout.h"

ENGINE_REGISTER_TYPE(engine::TextMesh, "TextMesh")

namespace engine {
namespace {
// The raster size stays fixed whatever characterSize is; Rebuild scales the quads instead.
constexpr int kGlyphPixels = 64;  // raster size of world text glyphs
}

void TextMesh::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("text", text);
    r.Field("color", color);
    r.Field("characterSize", characterSize);
    r.Field("lineSpacing", lineSpacing);
    r.Field("anchor", anchor);
    r.Field("font", font);
}

Font* TextMesh::UsedFont() const {
    Font* f = font ? font.get() : Font::Default();
    return f && f->IsLoaded() ? f : nullptr;
}

const std::vector<TextMesh::GlyphQuad>& TextMesh::Glyphs() {
    Font* f = UsedFont();
    if (!f) {
        glyphs_.clear();
        // With no usable font the old build is forgotten, so bounds() shrinks to a point and the
        // text is laid out anew once a font is there.
        built_ = false;
        return glyphs_;
    }
    // The atlas height is part of the key because uvs are fractions of it: row 256 is at v = 0.5
    // in an atlas 512 high, but at 0.75 once it is 1024.
    const Key key{text, characterSize, lineSpacing, anchor, f, f->atlas().height()};
    if (!built_ || !(key == key_)) {
        Rebuild(*f);
        // The height is read again, as Rebuild may have grown the atlas; keeping the earlier key
        // would cause a needless second build.
        key_ = {text, characterSize, lineSpacing, anchor, f, f->atlas().height()};
        built_ = true;
    }
    return glyphs_;
}

// Lays the text out around a zero-size area at the origin, so the anchor is the origin.
void TextMesh::Rebuild(Font& f) {
    TextSettings settings;
    settings.fontSize = characterSize;
    settings.alignment = anchor;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    const TextLayout layout = LayoutText(f, text, settings, Rect{});
    std::vector<const Glyph*> glyphs;
    for (const PlacedGlyph& placed : layout.glyphs) glyphs.push_back(&f.GetGlyph(placed.codepoint, kGlyphPixels));
    // Read the atlas only now: rasterising the glyphs may have grown it.
    const Vec2 texels(static_cast<float>(f.atlas().width()), static_cast<float>(f.atlas().height()));
    const float unitsPerPixel = characterSize / static_cast<float>(kGlyphPixels);
    glyphs_.clear();
    localBounds_ = {};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = *glyphs[i];
        // Glyphs with nothing to draw get no quad and do not widen the bounds.
        if (g.atlasRect.empty()) continue;
        const Vec2 pen = layout.glyphs[i].pen;
        const Vec2 lo = pen + g.box.min * unitsPerPixel, hi = pen + g.box.max * unitsPerPixel;
        // The quad's uvs count v up from the picture's bottom; the atlas rect counts rows down.
        const float u0 = g.atlasRect.min.x / texels.x, u1 = g.atlasRect.max.x / texels.x;
        // In an atlas 512 high, a glyph in rows 0 to 64 gets vTop = 1 and vBottom = 0.875.
        const float vBottom = 1.0f - g.atlasRect.max.y / texels.y, vTop = 1.0f - g.atlasRect.min.y / texels.y;
        const Vec2 middle = (lo + hi) * 0.5f, size = hi - lo;
        GlyphQuad quad;
        // The shared quad is 1×1 about its centre, so scaling by size and moving to the middle
        // fits it to lo and hi.
        quad.local = glm::scale(glm::translate(Mat4(1.0f), Vec3(middle, 0)), Vec3(size, 1));
        quad.uvRect = {u0, vBottom, u1 - u0, vTop - vBottom};
        const Bounds box = Bounds::FromMinMax(Vec3(lo, 0), Vec3(hi, 0));
        if (glyphs_.empty()) localBounds_ = box;
        else localBounds_.Encapsulate(box);
        glyphs_.push_back(quad);
    }
}

Bounds TextMesh::bounds() const {
    const Mat4& model = transform()->localToWorldMatrix();
    // Being const, this cannot build the glyphs: before the first build it gives a point at the
    // object's position.
    return built_ ? localBounds_.Transformed(model) : Bounds{Vec3(model[3]), Vec3(0)};
}

void TextMesh::CollectDraws(DrawList& list) {
    const std::vector<GlyphQuad>& glyphs = Glyphs();
    if (glyphs.empty()) return;
    const Mat4& model = transform()->localToWorldMatrix();
    const Vec3 origin(model[3]);
    DrawRequest request;
    request.mesh = PrimitiveMesh(PrimitiveType::Quad).get();
    // Glyphs are there only when a font was usable, so UsedFont() is not null here.
    request.look.texture = &UsedFont()->atlas();
    request.look.color = color;
    request.pass = DrawPass::Transparent;
    request.cullBackFaces = false;
    request.sortPoint = &origin;  // the label sorts as one piece
    for (const GlyphQuad& g : glyphs) list.Add(request, model * g.local, Color::White(), g.uvRect);
}

}  // namespace engine
