#pragma once
// A text label in the world (the final road's "x 1.5"): glyph quads on the object's x-y plane,
// readable from a camera looking along +z, drawn see-through and two-sided. The anchor places
// the block on the object's origin and aligns its lines; fonts are the UI's.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Mesh;

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;  // the font's size in world units at scale 1
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Ref<Font> font;              // the engine's UI font when empty

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

    // The glyph quads in the object's own space, rebuilt when the text, its layout or the
    // font's atlas changed; null when there is no font to draw with.
    const Mesh* GlyphMesh();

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

    std::shared_ptr<Mesh> mesh_;
    Key built_{};
};

}  // namespace engine
