/*
 * Draws UTF-8 text into an image with a TrueType font read through stb_truetype. Open loads the
 * font file and keeps its bytes for the painter's lifetime. Draw and DrawUp both have Render turn
 * the text into a coverage mask, then blend that mask into the picture, level or turned upwards.
 * Width measures text by the same steps as Render, so that the mask is wide enough and callers can
 * lay out text before drawing it.
 */
#include "tools/chart/TextPainter.h"

#include <stb_truetype.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace chart {
namespace {

// Code points of UTF-8 text; a malformed byte is drawn as '?' so a bad label never stops a chart.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow; -1 marks a byte that cannot
        // start a character.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        // The whole sequence must fit in the text, so a character cut off at the end is malformed.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next >> 6) == 2;
            // Each following byte adds six bits. C3 A9 starts with 3, and (3 << 6) | 0x29 gives
            // E9, an e with an acute accent.
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : U'?');
        // After a malformed byte only that byte is skipped, so decoding picks up again at the next
        // valid character.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

float Offset(Align align, float length) {
    // For a length of 40 the shift is 0, -20 or -40.
    return align == Align::Start ? 0 : align == Align::Centre ? -length / 2 : -length;
}

}  // namespace

struct TextPainter::Face {
    // `info` points into these bytes, so they must stay unchanged for as long as it is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// The text's coverage, one byte per pixel, with its line's middle at `middle` rows from the top.
struct TextPainter::Mask {
    int width = 0, height = 0;
    float middle = 0;
    std::vector<std::uint8_t> coverage;
};

TextPainter::TextPainter(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defined here, where Face is complete, because deleting the unique_ptr needs the full type.
TextPainter::~TextPainter() = default;

std::unique_ptr<TextPainter> TextPainter::Open(const std::filesystem::path& font, std::string& error) {
    std::ifstream in(font, std::ios::binary);
    if (!in) {
        error = font.string() + ": cannot open the font";
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stb_truetype trusts the tables it reads, so check the header first.
    const int offset = face->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(face->data.data(), 0) : -1;
    // A file under 12 bytes has offset -1 and never reaches stbtt_InitFont.
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        error = font.string() + ": not a TrueType font";
        return nullptr;
    }
    return std::unique_ptr<TextPainter>(new TextPainter(std::move(face)));
}

float TextPainter::Width(std::string_view text, float size) const {
    // `size` is the height of the font's em square in pixels, not that of its capitals.
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, size);
    const std::u32string codes = Decode(text);
    float width = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(codes[i]), &advance, &bearing);
        width += advance * scale;
        // Kerning applies between two characters, so the last one has none.
        if (i + 1 < codes.size())
            width += scale * stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(codes[i]),
                                                           static_cast<int>(codes[i + 1]));
    }
    return width;
}

TextPainter::Mask TextPainter::Render(std::string_view text, float size) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    Mask mask;
    // The 2 extra pixels leave a margin of one on each side, which is why the pen and the baseline
    // start at 1.
    mask.width = static_cast<int>(std::ceil(Width(text, size))) + 2;
    mask.height = static_cast<int>(std::ceil((ascent - descent) * scale)) + 2;
    const float baseline = 1 + ascent * scale;
    // Digits and capitals look centred when the middle of their height is on the line.
    mask.middle = baseline - 0.36f * size;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    const std::u32string codes = Decode(text);
    float pen = 1;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int c = static_cast<int>(codes[i]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The fraction of the pen position goes into the glyph's shape, so spacing is not rounded
        // to whole pixels.
        stbtt_GetCodepointBitmapBoxSubpixel(&face_->info, c, scale, scale, pen - std::floor(pen), 0, &x0, &y0, &x1, &y1);
        const int left = static_cast<int>(std::floor(pen)) + x0;
        const int top = static_cast<int>(std::lround(baseline)) + y0;
        // Cuts a glyph at the mask's right and bottom edges. One that would start left of or above
        // the mask is left out, as its index would be wrong.
        const int w = std::min(x1 - x0, mask.width - left), h = std::min(y1 - y0, mask.height - top);
        if (w > 0 && h > 0 && left >= 0 && top >= 0)
            stbtt_MakeCodepointBitmapSubpixel(&face_->info, &mask.coverage[static_cast<std::size_t>(top) * mask.width + left],
                                              w, h, mask.width, scale, scale, pen - std::floor(pen), 0, c);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, c, &advance, &bearing);
        // Must advance as Width does, or the text would outgrow the mask.
        pen += advance * scale;
        if (i + 1 < codes.size())
            pen += scale * stbtt_GetCodepointKernAdvance(&face_->info, c, static_cast<int>(codes[i + 1]));
    }
    return mask;
}

void TextPainter::Draw(Image& image, std::string_view text, float x, float y, float size, Rgb color, Align align) const {
    const Mask mask = Render(text, size);
    // Centred on x = 100, a mask 40 wide starts at 80. Blend ignores whatever falls outside the
    // picture.
    const int left = static_cast<int>(std::lround(x + Offset(align, static_cast<float>(mask.width))));
    const int top = static_cast<int>(std::lround(y - mask.middle));
    for (int row = 0; row < mask.height; ++row)
        for (int col = 0; col < mask.width; ++col)
            image.Blend(left + col, top + row, color, mask.coverage[static_cast<std::size_t>(row) * mask.width + col] / 255.0f);
}

void TextPainter::DrawUp(Image& image, std::string_view text, float x, float y, float size, Rgb color, Align align) const {
    const Mask mask = Render(text, size);
    // Turned a quarter left: the mask's row becomes the picture's column, its column runs upwards.
    const int bottom = static_cast<int>(std::lround(y - Offset(align, static_cast<float>(mask.width))));
    // Puts the line's middle on x, with the tops of the letters facing left.
    const int left = static_cast<int>(std::lround(x - mask.middle));
    for (int row = 0; row < mask.height; ++row)
        for (int col = 0; col < mask.width; ++col)
            image.Blend(left + row, bottom - col, color, mask.coverage[static_cast<std::size_t>(row) * mask.width + col] / 255.0f);
}

}  // namespace chart
