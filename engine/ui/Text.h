#pragma once
// A text label over the element's rect, laid out with its font at its font size (canvas units),
// aligned at one of nine anchors, wrapped between words unless wrapping is off, and optionally
// sized to fit (best fit: the largest whole size between minSize and maxSize that fits).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutSource {
public:
    std::string text;
    Ref<Font> font;  // unset: the engine's UI font
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    Text();
    void Reflect(Reflector& r) override;
    void Populate(UIMesh& mesh) override;

    Font* ResolvedFont() const;
    // The size the text is drawn at (the best-fit one when fitting).
    float DrawnFontSize() const;
    // The text laid out in the rect, in the rect's local units.
    TextLayout Layout() const;
    // Width of the unwrapped text and the height of the text wrapped at the rect's width.
    Vec2 PreferredLayoutSize() const override;

private:
    TextSettings Settings(float size) const;
};

}  // namespace engine
