#pragma once
// A TrueType font for UI texts: metrics for measuring and laying out text in any unit, and a
// glyph atlas (one coverage bitmap) that glyphs are rasterised into, at the pixel size they are
// shown at, when first drawn. JSON form: {"type": "Font", "file": "Fonts/DejaVuSans.ttf"}.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Asset.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine {

class TrueTypeFace;
class GlyphAtlas;

// A glyph rasterised at one pixel size.
struct Glyph {
    Rect atlasRect;  // pixels in the atlas (y down from the atlas top); empty for blank glyphs
    Rect box;        // raster pixels relative to the pen on the baseline, y up
};

class Font : public Asset {
public:
    std::string file;  // TTF, relative to the assets folder

    Font();
    ~Font() override;
    void Reflect(Reflector& r) override;
    void OnValidate() override;  // reads the file

    // A font read from a TTF file; null (with an error naming the file) when it cannot be read.
    static std::unique_ptr<Font> FromFile(const std::filesystem::path& path);
    // The engine's UI font (assets/Fonts/DejaVuSans), for texts without a font of their own;
    // null when it is missing (said once).
    static Font* Default();

    bool IsLoaded() const { return face_ != nullptr; }

    // Metrics at font size `size` (the em size) in the caller's unit.
    float Ascent(float size) const;   // above the baseline, positive
    float Descent(float size) const;  // below the baseline, negative
    float LineHeight(float size) const;
    float Advance(char32_t c, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;

    // Larger texts are drawn from glyphs of this size, stretched, so they fit the atlas.
    static constexpr int kMaxGlyphPixels = 256;
    // The glyph at `pixelSize` (em size in pixels, 1 to kMaxGlyphPixels), rasterised into the
    // atlas on first use. Good until the next call. A character the font has no glyph for is an
    // error, logged once (a font cut down to too few characters shows that way); it is drawn as
    // the font's missing-glyph box.
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    const Bitmap& atlas() const;

private:
    bool LoadFile(const std::filesystem::path& path);

    std::unique_ptr<TrueTypeFace> face_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_set<char32_t> missing_;  // reported already
};

}  // namespace engine
