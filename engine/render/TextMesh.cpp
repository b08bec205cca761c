#include "engine/render/TextMesh.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"

ENGINE_REGISTER_TYPE(engine::TextMesh, "TextMesh")

namespace engine {
namespace {

// Where the block's origin sits: 0, 0.5 or 1 of its width and height.
Vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

void TextMesh::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("text", text);
    r.Field("color", color);
    r.Field("characterSize", characterSize);
    r.Field("lineSpacing", lineSpacing);
    r.Field("anchor", anchor);
    r.Field("alignment", alignment);
    r.Field("font", font);
}

Font& TextMesh::UsedFont() const { return font ? *font : Font::Default(); }

const Mesh* TextMesh::GlyphMesh() {
    const Key key{text, characterSize, lineSpacing, anchor, alignment, &UsedFont()};
    if (!mesh_ || !(key == built_)) {
        built_ = key;
        Rebuild();
    }
    return mesh_.get();
}

void TextMesh::Rebuild() {
    TextLayout layout;
    UsedFont().Layout(text, lineSpacing, layout);
    float width = 0;
    for (float w : layout.lineWidths) width = std::max(width, w);
    const float height = layout.lineHeight * static_cast<float>(layout.lineWidths.size() - 1) + 1.0f;
    // The block runs from the first line's ascent down by `height`; the anchor is a point of it.
    const Vec2 fraction = AnchorFraction(anchor);
    const Vec2 anchorAt{fraction.x * width, layout.ascent - height + fraction.y * height};
    const float align = static_cast<float>(alignment) * 0.5f;
    MeshBuilder b;
    const Vec3 n{0, 0, -1};
    for (std::size_t g = 0; g < layout.glyphs.size(); ++g) {
        const GlyphQuad& q = layout.glyphs[g];
        const float lineWidth = layout.lineWidths[static_cast<std::size_t>(layout.lineOfGlyph[g])];
        const Vec2 shift = Vec2((width - lineWidth) * align, 0) - anchorAt;
        auto corner = [&](float x, float y, float u, float v) {
            return b.Vertex(Vec3((Vec2(x, y) + shift) * characterSize, 0), n, {u, v});
        };
        b.Quad(corner(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y), corner(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y),
               corner(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y), corner(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y));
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
    request.look.texture = &UsedFont().atlas();
    request.look.color = color;
    request.pass = DrawPass::Transparent;
    request.cullBackFaces = false;
    list.Add(request, transform()->localToWorldMatrix());
}

}  // namespace engine
