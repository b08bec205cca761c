#pragma once
// Lays text out in a rect: lines broken at explicit newlines and, when wrapping, between words;
// each line aligned left, centre or right, the block aligned top, middle or bottom. All in the
// rect's own units (font size is in those units too).
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

struct TextSettings {
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // false: lines run past the rect's width
    float lineSpacing = 1;    // multiple of the font's line height
};

struct PlacedGlyph {
    char32_t codepoint;
    Vec2 pen;  // origin on the baseline
    int line;
};

struct TextLine {
    float left;      // x of the line's first pen position
    float width;
    float baseline;  // y
};

struct TextLayout {
    float fontSize = 0;
    std::vector<PlacedGlyph> glyphs;  // spaces and newlines left out
    std::vector<TextLine> lines;
};

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextSettings& settings, const Rect& area);
// Width of the widest line and the height of the block, wrapped at `wrapWidth` when wrapping.
Vec2 MeasureText(const Font& font, std::string_view utf8, const TextSettings& settings, float wrapWidth);
// The largest whole font size in [minSize, maxSize] at which the text fits the area (minSize when
// none does).
float BestFitSize(const Font& font, std::string_view utf8, TextSettings settings, const Rect& area, int minSize,
                  int maxSize);

}  // namespace engine
