/*
 * Bakes a TrueType file into one atlas on first use and lays text out from the baked glyph
 * metrics. Layout and atlas both go through EnsureBaked, which does the work once and remembers
 * success or failure until OnValidate clears both. Glyphs are measured in pixels at the baked
 * height, then divided by that height, so callers get em units whatever size was baked.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Font, "Font")

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kFirstAscii = 32, kAsciiCount = 95;     // ' ' .. '~'
constexpr int kFirstLatin = 160, kLatinCount = 96;    // no-break space .. 'ÿ'
const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool ReadFile(const std::filesystem::path& file, std::vector<unsigned char>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !out.empty();
}

// Next code point of UTF-8 text; malformed bytes come out as '?'.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The number of bytes that follow the lead byte, or -1 when it cannot start a character. For
    // é, the bytes C3 A9: C3 means one more byte and leaves 3 after masking; shifted by six bits
    // and joined with 29 hex, that makes E9.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return U'?';
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that does not fit is left unread, so the next call starts with it and no valid
        // character after a broken one is lost.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

struct Font::Baked {
    stbtt_packedchar ascii[kAsciiCount];
    stbtt_packedchar latin[kLatinCount];
    float ascent = 0, lineGap = 0;

    const stbtt_packedchar* Find(char32_t cp) const {
        if (cp >= kFirstAscii && cp < kFirstAscii + kAsciiCount) return &ascii[cp - kFirstAscii];
        if (cp >= kFirstLatin && cp < kFirstLatin + kLatinCount) return &latin[cp - kFirstLatin];
        return nullptr;
    }
};

Font::Font() { atlas_.name("Font Atlas"); }
Font::~Font() = default;

void Font::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("file", file);
    r.Field("pixelHeight", pixelHeight);
}

void Font::OnValidate() {
    // Dropping the glyphs and the failure mark makes the next use bake again with the current file
    // and height.
    baked_.reset();
    failed_ = false;
}

Font& Font::Default() {
    static Font* font = [] {
        auto* f = new Font();  // for the whole program: GPU caches key on its atlas
        f->name("Default Font");
        return f;
    }();
    return *font;
}

bool Font::EnsureBaked() {
    if (baked_) return true;
    if (failed_) return false;
    std::vector<unsigned char> data;
    // Only the default font falls back to the system's copy; another font whose file is missing
    // fails.
    const bool found = (Resources::IsValidPath(file) && ReadFile(Resources::Root() / file, data)) ||
                       (this == &Default() && ReadFile(kSystemFont, data));
    stbtt_fontinfo info;
    if (!found || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        // Remembered so that later calls return at once instead of reading the file and logging
        // again.
        failed_ = true;
        Log::Error("font '", name(), "': '", file, "' under ", Resources::Root().string(), " cannot be read as a TrueType font");
        return false;
    }
    auto baked = std::make_unique<Baked>();
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // Two pixels of padding keep texture filtering from picking up a neighbouring glyph.
    stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    const auto px = static_cast<float>(std::clamp(pixelHeight, 8, 96));
    stbtt_PackFontRange(&pack, data.data(), 0, px, kFirstAscii, kAsciiCount, baked->ascii);
    stbtt_PackFontRange(&pack, data.data(), 0, px, kFirstLatin, kLatinCount, baked->latin);
    stbtt_PackEnd(&pack);

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, px);
    baked->ascent = static_cast<float>(ascent) * scale / px;
    baked->lineGap = static_cast<float>(ascent - descent + gap) * scale / px;

    Image image(kAtlasSize, kAtlasSize, Color::Clear());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // White even where nothing is covered, so filtered glyph edges fade in alpha only and do
        // not darken.
        image.rgba[i * 4 + 0] = image.rgba[i * 4 + 1] = image.rgba[i * 4 + 2] = 255;
        image.rgba[i * 4 + 3] = coverage[i];
    }
    atlas_.SetImage(std::move(image));
    baked_ = std::move(baked);
    return true;
}

const Texture& Font::atlas() {
    EnsureBaked();
    return atlas_;
}

bool Font::Layout(std::string_view utf8, float lineSpacing, TextLayout& out) {
    out = {};
    if (!EnsureBaked()) return false;
    // Must be the same clamped height as in EnsureBaked, since the glyph offsets and advances are
    // in pixels of that size.
    const float px = static_cast<float>(std::clamp(pixelHeight, 8, 96));
    out.ascent = baked_->ascent;
    out.lineHeight = baked_->lineGap * lineSpacing;
    out.lineWidths.push_back(0);
    float x = 0, y = 0;  // pixels, y down as stb places glyphs
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == U'\n') {
            out.lineWidths.push_back(0);
            x = 0;
            y += out.lineHeight * px;
            continue;
        }
        const stbtt_packedchar* glyph = baked_->Find(cp);
        // The question mark is in the ASCII range, so this second search cannot return null.
        if (!glyph) glyph = baked_->Find(U'?');
        stbtt_aligned_quad q;
        // Moves x on by the glyph's advance, so the pen is ready for the next character.
        stbtt_GetPackedQuad(glyph, kAtlasSize, kAtlasSize, 0, &x, &y, &q, 0);
        // A blank such as a space has no area: it widens the line but adds no quad.
        if (q.x1 > q.x0) {
            // Flips y, so top and bottom swap roles. At 48 pixels, y0 = -36 and y1 = 12 become a
            // top of 0.75 and a bottom of -0.25. The v coordinates are flipped in the same way.
            out.glyphs.push_back({{q.x0 / px, -q.y1 / px}, {q.x1 / px, -q.y0 / px}, {q.s0, 1.0f - q.t1}, {q.s1, 1.0f - q.t0}});
            out.lineOfGlyph.push_back(static_cast<int>(out.lineWidths.size()) - 1);
        }
        out.lineWidths.back() = x / px;
    }
    return true;
}

}  // namespace engine
