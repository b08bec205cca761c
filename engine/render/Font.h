#pragma once
// A TrueType font baked into a glyph atlas (printable ASCII and Latin-1) for 3D text. Reading
// and baking need no GPU; the atlas is an ordinary texture, white with coverage in alpha.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// One glyph placed by Layout: corners in em units (y up, the first line's baseline at 0, later
// lines below it) and the matching atlas coordinates.
struct GlyphQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<float> lineWidths;  // em units, one per line
    std::vector<int> lineOfGlyph;   // which line each glyph is on
    float ascent = 0.8f;            // em units above the baseline
    float lineHeight = 1.2f;        // em units from one baseline to the next
};

class Font : public Asset {
public:
    std::string file = "Fonts/DejaVuSans.ttf";  // under the assets folder
    int pixelHeight = 48;                       // size glyphs are baked at

    Font();
    ~Font() override;
    void Reflect(Reflector& r) override;
    void OnValidate() override;

    // The font text uses when it names none: the assets' DejaVu Sans, else the system's copy.
    static Font& Default();

    // Places UTF-8 text; characters the font lacks show as '?'. False (with an error naming the
    // file, logged once) when the font cannot be read.
    bool Layout(std::string_view utf8, float lineSpacing, TextLayout& out);
    const Texture& atlas();

private:
    struct Baked;
    bool EnsureBaked();

    std::unique_ptr<Baked> baked_;
    bool failed_ = false;
    Texture atlas_;
};

}  // namespace engine
