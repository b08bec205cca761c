/*
 * Reads a TrueType face and serves text metrics and rasterised glyphs from it. Loading replaces
 * the face and empties everything derived from the old one. Metrics scale the face's own units to
 * the asked size, while GetGlyph looks in the cache first and on a miss rasterises, finds room in
 * the atlas and stores the result. Without a face, metrics are 0 and glyphs are blank.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TrueTypeFace.h"

ENGINE_REGISTER_TYPE(engine::Font, "Font")

namespace engine {
namespace {
constexpr const char* kDefaultFontPath = "Fonts/DejaVuSans";

// "U+00E9", as a character table names it.
std::string CodepointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// The size fills the upper 32 bits and the character the lower 32, so no two pairs share a key.
std::uint64_t GlyphKey(char32_t c, int pixelSize) {
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(c);
}
}  // namespace

Font::Font() : atlas_(std::make_unique<GlyphAtlas>()) {}
Font::~Font() = default;

void Font::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("file", file);
}

void Font::OnValidate() {
    if (!Resources::IsValidPath(file)) {
        Log::Error("Font '", path(), "': field 'file' must be a path inside the assets folder, is '", file, "'");
        // Glyphs cached from an earlier file may remain, but GetGlyph returns the blank before it
        // looks at them.
        face_.reset();
        return;
    }
    LoadFile(Resources::Root() / file);
}

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& path) {
    auto font = std::make_unique<Font>();
    font->file = path.string();
    if (!font->LoadFile(path)) return nullptr;
    return font;
}

Font* Font::Default() {
    static Ref<Font> font;
    static std::filesystem::path failedRoot;
    if (font) return font.get();
    // After a failure the same assets root is not tried again, which keeps the error from
    // repeating for each text; a changed root gets a new try.
    if (!failedRoot.empty() && failedRoot == Resources::Root()) return nullptr;
    font = Resources::Load<Font>(kDefaultFontPath);
    if (!font || !font->IsLoaded()) {
        Log::Error("Font: the UI font '", kDefaultFontPath, "' is missing; texts without a font are not drawn");
        failedRoot = Resources::Root();
        font = nullptr;
    }
    return font.get();
}

bool Font::LoadFile(const std::filesystem::path& filePath) {
    std::string error;
    face_ = TrueTypeFace::Open(filePath, error);
    // Cached glyphs hold places in the atlas, so both are emptied together, even when the file
    // could not be opened. The reported characters go too, as another file may lack different
    // ones.
    glyphs_.clear();
    missing_.clear();
    atlas_->Clear();
    if (!face_) Log::Error("Font '", path(), "': cannot read '", filePath.string(), "': ", error);
    return face_ != nullptr;
}

float Font::Ascent(float size) const { return face_ ? face_->ascent() * face_->EmScale(size) : 0; }
float Font::Descent(float size) const { return face_ ? face_->descent() * face_->EmScale(size) : 0; }
float Font::LineHeight(float size) const {
    // Descent is negative, so subtracting it adds its depth: ascent 1900, descent -500 and gap 0
    // make 2400 face units.
    return face_ ? (face_->ascent() - face_->descent() + face_->lineGap()) * face_->EmScale(size) : 0;
}
float Font::Advance(char32_t c, float size) const { return face_ ? face_->Advance(c) * face_->EmScale(size) : 0; }
float Font::Kerning(char32_t left, char32_t right, float size) const {
    return face_ ? face_->Kerning(left, right) * face_->EmScale(size) : 0;
}

const Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    static const Glyph kBlank{};
    if (!face_) return kBlank;
    // Clamped before the key is made, so sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxGlyphPixels);
    const std::uint64_t key = GlyphKey(c, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Insertion succeeds only the first time, so a character is reported once whatever sizes it is
    // asked for in.
    if (!face_->HasGlyph(c) && missing_.insert(c).second)
        Log::Error("Font '", path().empty() ? file : path(), "': no glyph for ", CodepointName(c), "; it is drawn as a box");
    TrueTypeFace::Raster raster = face_->Rasterise(c, face_->EmScale(static_cast<float>(pixelSize)));
    Glyph glyph;
    // A glyph without coverage takes no atlas room, but is still cached with empty rectangles.
    if (!raster.coverage.empty()) {
        std::optional<Rect> place = atlas_->Allocate(raster.width, raster.height);
        if (!place) {
            // Full of sizes no longer shown, most likely: start again.
            Log::Warning("Font '", path(), "': glyph atlas full, cleared");
            // The cached glyphs must go with the atlas, or their rectangles would show whatever is
            // written there next. This also ends references returned by earlier calls.
            glyphs_.clear();
            atlas_->Clear();
            place = atlas_->Allocate(raster.width, raster.height);
        }
        // A glyph that does not fit even the emptied atlas is cached blank, so it is not
        // rasterised again on each call.
        if (place) {
            atlas_->Write(*place, raster.coverage.data(), raster.width, raster.height);
            glyph.atlasRect = *place;
            // Raster rows run down and the box runs up, so the signs flip: top -20 and height 24
            // give a box from -4 to 20.
            glyph.box = Rect{{static_cast<float>(raster.left), static_cast<float>(-(raster.top + raster.height))},
                             {static_cast<float>(raster.left + raster.width), static_cast<float>(-raster.top)}};
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

const Bitmap& Font::atlas() const { return atlas_->bitmap(); }

}  // namespace engine
