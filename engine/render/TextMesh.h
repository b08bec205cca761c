#pragma once
// A text label in the world (the final road's "x 1.5"): glyph quads on the object's x-y plane,
// readable from a camera looking along +z, drawn see-through and two-sided. The anchor places
// the block on the object's origin and aligns its lines; fonts are the UI's.
//
// Each glyph is drawn as an instance of the shared quad with its own part of the font's atlas,
// so all labels of one font and pass go out in one instanced draw, however many there are.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;  // the font's size in world units at scale 1
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Ref<Font> font;              // the engine's UI font when empty

    // One glyph in the object's own space: the quad's placement and its part of the atlas.
    struct GlyphQuad {
        Mat4 local{1.0f};
        Vec4 uvRect{0, 0, 1, 1};
    };

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

    // The glyph quads, laid out again when the text, its layout or the font's atlas changed;
    // empty when there is no font to draw with.
    const std::vector<GlyphQuad>& Glyphs();

private:
    struct Key {
        std::string text;
        float characterSize, lineSpacing;
        TextAnchor anchor;
        const Font* font;
        int atlasHeight;
        bool operator==(const Key&) const = default;
    };
    Font* UsedFont() const;
    void Rebuild(Font& font);

    std::vector<GlyphQuad> glyphs_;
    Bounds localBounds_;
    bool built_ = false;
    Key key_{};
};

}  // namespace engine
