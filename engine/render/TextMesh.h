#pragma once
// A text label in the world (the final road's "x 1.5"): glyph quads on the object's x-y plane,
// readable from a camera looking along +z, drawn see-through and two-sided.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
ENGINE_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")
enum class TextAlignment { Left, Center, Right };
ENGINE_ENUM_NAMES(TextAlignment, "Left", "Center", "Right")

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;  // world height of the font's size at scale 1
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Ref<Font> font;              // the default font when empty

    void Reflect(Reflector& r) override;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list) override;

    // The glyph quads in the object's own space, rebuilt when the text or its layout changed.
    const Mesh* GlyphMesh();

private:
    struct Key {
        std::string text;
        float characterSize, lineSpacing;
        TextAnchor anchor;
        TextAlignment alignment;
        const Font* font;
        bool operator==(const Key&) const = default;
    };
    Font& UsedFont() const;
    void Rebuild();

    std::shared_ptr<Mesh> mesh_;
    Key built_{};
};

}  // namespace engine
