/*
 * Wraps one font in stb_truetype: Open loads the whole file and parses it, and the other methods
 * then query the parsed font for glyphs, advances, kerning and coverage bitmaps. The info in Impl
 * points into the data buffer without copying it, so that buffer must stay unchanged for the life
 * of the face. Advance and Kerning are const yet fill caches in Impl, so threads sharing a face
 * must take turns. Both return unscaled font units, to be multiplied by a scale such as EmScale
 * gives.
 */
#include "engine/ui/TrueTypeFace.h"

#include <cstdint>
#include <fstream>
#include <unordered_map>

// Kept private to this file so no other part of the program can clash with these symbols.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

struct TrueTypeFace::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    // Looking a character or a pair up in the font's tables is slow, and the labels laid out
    // every frame ask for the same few.
    std::unordered_map<std::uint64_t, int> kerning;
    std::unordered_map<char32_t, int> advances;
};

TrueTypeFace::TrueTypeFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    stbtt_GetFontVMetrics(&impl_->info, &ascent_, &descent_, &lineGap_);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TrueTypeFace::~TrueTypeFace() = default;

std::unique_ptr<TrueTypeFace> TrueTypeFace::Open(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // The file was opened at its end, so this is its size, or -1 on failure, which is caught after
    // the read.
    const std::streamoff size = in.tellg();
    if (size > 0) {
        impl->data.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(impl->data.data()), size);
    }
    if (size < 0 || !in) {
        error = "cannot read the file";
        return nullptr;
    }
    // stb_truetype trusts the tables it reads, so check the header before handing it the data.
    const int offset = impl->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->data.data(), 0) : -1;
    // An empty file gets this far and is refused here, since under 12 bytes the offset is -1.
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<TrueTypeFace>(new TrueTypeFace(std::move(impl)));
}

float TrueTypeFace::EmScale(float size) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, size); }

// Index 0 is the font's missing-glyph entry.
bool TrueTypeFace::HasGlyph(char32_t c) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)) != 0; }

int TrueTypeFace::Advance(char32_t c) const {
    // The 0 is a placeholder, filled in below on the first request for this character.
    auto [it, added] = impl_->advances.try_emplace(c, 0);
    if (added) {
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(c), &it->second, &bearing);
    }
    return it->second;
}

int TrueTypeFace::Kerning(char32_t left, char32_t right) const {
    // The left character takes the high 32 bits, so order matters: A then V gives 0x4100000056, V
    // then A another key.
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    auto [it, added] = impl_->kerning.try_emplace(pair, 0);
    if (added)
        it->second = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
    return it->second;
}

TrueTypeFace::Raster TrueTypeFace::Rasterise(char32_t c, float scale) const {
    Raster r;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen origin with y down, so a glyph rising above the baseline has
    // a negative top.
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(c), scale, scale, &x0, &y0, &x1, &y1);
    r.width = x1 - x0;
    r.height = y1 - y0;
    r.left = x0;
    r.top = y0;
    // A character without an outline, such as a space, yields a blank Raster with no coverage.
    if (r.width <= 0 || r.height <= 0) return Raster{};
    r.coverage.resize(static_cast<std::size_t>(r.width) * r.height);
    stbtt_MakeCodepointBitmap(&impl_->info, r.coverage.data(), r.width, r.height, r.width, scale, scale,
                              static_cast<int>(c));
    return r;
}

}  // namespace engine
