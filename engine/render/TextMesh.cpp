#include "engine/render/TextMesh.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/TextLayout.h"

ENGINE_REGISTER_TYPE(engine::TextMesh, "TextMesh")

namespace engine {
namespace {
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

const Mesh* TextMesh::GlyphMesh() {
    Font* f = UsedFont();
    if (!f) return nullptr;
    const Key key{text, characterSize, lineSpacing, anchor, f, f->atlas().height()};
    if (!mesh_ || !(key == built_)) {
        Rebuild(*f);
        built_ = {text, characterSize, lineSpacing, anchor, f, f->atlas().height()};
    }
    return mesh_.get();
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
    MeshBuilder b;
    const Vec3 n{0, 0, -1};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = *glyphs[i];
        if (g.atlasRect.empty()) continue;
        const Vec2 pen = layout.glyphs[i].pen;
        const Vec2 lo = pen + g.box.min * unitsPerPixel, hi = pen + g.box.max * unitsPerPixel;
        // Mesh uvs count v up from the picture's bottom; the atlas rect counts rows down.
        const float u0 = g.atlasRect.min.x / texels.x, u1 = g.atlasRect.max.x / texels.x;
        const float vBottom = 1.0f - g.atlasRect.max.y / texels.y, vTop = 1.0f - g.atlasRect.min.y / texels.y;
        b.Quad(b.Vertex({lo.x, lo.y, 0}, n, {u0, vBottom}), b.Vertex({hi.x, lo.y, 0}, n, {u1, vBottom}),
               b.Vertex({hi.x, hi.y, 0}, n, {u1, vTop}), b.Vertex({lo.x, hi.y, 0}, n, {u0, vTop}));
    }
    mesh_ = b.Build("Text '" + text + "'");
}

Bounds TextMesh::bounds() const {
    const Mat4& model = transform()->localToWorldMatrix();
    return mesh_ ? mesh_->bounds().Transformed(model) : Bounds{Vec3(model[3]), Vec3(0)};
}

void TextMesh::CollectDraws(DrawList& list) {
    const Mesh* mesh = GlyphMesh();
    if (!mesh || mesh->subMeshCount() == 0 || mesh->indices(0).empty()) return;
    DrawRequest request;
    request.mesh = mesh;
    request.look.texture = &UsedFont()->atlas();
    request.look.color = color;
    request.pass = DrawPass::Transparent;
    request.cullBackFaces = false;
    list.Add(request, transform()->localToWorldMatrix());
}

}  // namespace engine
