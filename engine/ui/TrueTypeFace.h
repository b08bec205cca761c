#pragma once
// One TrueType font file, read and ready for metrics and rasterising (behind stb_truetype).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TrueTypeFace {
public:
    // Null when the file cannot be read or is not a TrueType font; `error` then says why.
    static std::unique_ptr<TrueTypeFace> Open(const std::filesystem::path& file, std::string& error);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    // Scale from font units to an em of `size`.
    float EmScale(float size) const;
    // Vertical metrics in font units.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }
    // False when the font has no glyph of its own for `c` (it would draw its missing-glyph box).
    bool HasGlyph(char32_t c) const;
    int Advance(char32_t c) const;
    int Kerning(char32_t left, char32_t right) const;

    struct Raster {
        int width = 0, height = 0;
        int left = 0, top = 0;  // offset of the bitmap's top-left from the pen, y down
        std::vector<std::uint8_t> coverage;
    };
    Raster Rasterise(char32_t c, float scale) const;

private:
    struct Impl;
    explicit TrueTypeFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
