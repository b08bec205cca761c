/*
 * Tests the pixel side of the UI: sprites drawn from shapes or read from PNG files, the glyph
 * atlas of fonts, and the change record that bitmaps keep. Sprite and font tests look at the
 * pixels, sizes and atlas rects that come out, and wrap bad input in a LogCapture to count the
 * errors it causes. The version number of a bitmap ties the parts together: rasterising a glyph
 * raises it, and ChangedSince turns an older version into the area to copy again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Font.h"
#include "engine/ui/PngDecoder.h"
#include "engine/ui/Sprite.h"
#include "support/TempAssets.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// Pixels lie row by row, four bytes each with alpha last, so this suits only four-channel bitmaps.
// In a bitmap 64 wide, (1, 2) is pixel 129 and its alpha is byte 519.
std::uint8_t Alpha(const Bitmap& b, int x, int y) { return b.pixels()[(static_cast<std::size_t>(y) * b.width() + x) * 4 + 3]; }

// The stream is a temporary, closed at the end of its statement, so the bytes are on disk before a
// test reads them. Binary mode keeps line ends in the data as they are.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SpriteTest, DrawnShapesCoverTheirArea) {
    struct Probe { int x, y; bool covered; };
    struct Case {
        SpriteShape shape;
        std::vector<Probe> probes;
    };
    // The circle keeps its proportions in the 64 by 32 area: centre (32, 16), radius 16. So (18,
    // 16), 14 from the centre, is covered, while (4, 16), 28 away, is not, though an ellipse
    // filling the area would cover it.
    const Case cases[] = {
        {SpriteShape::Square, {{0, 0, true}, {63, 31, true}}},
        {SpriteShape::Circle, {{32, 16, true}, {18, 16, true}, {4, 16, false}, {32, 1, true}, {47, 1, false}}},
        {SpriteShape::RoundedRect, {{0, 0, false}, {32, 0, true}, {0, 16, true}, {63, 31, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        auto sprite = Sprite::Generate(c.shape, Vec2(64, 32), 12);
        ASSERT_NE(sprite->bitmap(), nullptr);
        EXPECT_EQ(sprite->pixelSize(), Vec2(64, 32));
        // Edges may be smoothed, so a pixel counts as covered from half alpha up; the probes need
        // no exact edge values.
        for (const Probe& p : c.probes) EXPECT_EQ(Alpha(*sprite->bitmap(), p.x, p.y) > 127, p.covered) << p.x << "," << p.y;
    }
}

TEST(SpriteTest, SplashesDependOnlyOnTheirSeed) {
    auto a = Sprite::Generate(SpriteShape::Splash, Vec2(128, 128), 0, 7);
    auto b = Sprite::Generate(SpriteShape::Splash, Vec2(128, 128), 0, 7);
    auto c = Sprite::Generate(SpriteShape::Splash, Vec2(128, 128), 0, 8);
    EXPECT_EQ(a->bitmap()->pixels(), b->bitmap()->pixels());
    EXPECT_NE(a->bitmap()->pixels(), c->bitmap()->pixels());
    EXPECT_GT(Alpha(*a->bitmap(), 64, 64), 250);
    EXPECT_EQ(Alpha(*a->bitmap(), 0, 0), 0);
}

TEST(SpriteTest, ReadsPngFilesAndNamesTheFileItCannotRead) {
    testing_support::TempAssets assets;
    // The second pixel is half transparent with full green, so the comparison below also shows
    // that colour is not multiplied by alpha on the way through.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255};
    std::filesystem::create_directories(assets.folder() / "UI");
    // The last argument is the length of a row in bytes: 2 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png((assets.folder() / "UI/dots.png").string().c_str(), 2, 2, 4, pixels, 8));
    WriteFile(assets.folder() / "UI/broken.png", "not an image");
    assets.Write("UI/Dots", R"({"type": "Sprite", "file": "UI/dots.png", "border": [1, 0, 0, 0]})");
    assets.Write("UI/Broken", R"({"type": "Sprite", "file": "UI/broken.png"})");
    assets.Write("UI/Missing", R"({"type": "Sprite", "file": "UI/none.png"})");
    assets.Write("UI/Outside", R"({"type": "Sprite", "file": "../secret.png"})");
    assets.Write("UI/Huge", R"({"type": "Sprite", "shape": "Circle", "size": [100000, 4]})");

    auto* dots = Resources::Load<Sprite>("UI/Dots");
    ASSERT_NE(dots, nullptr);
    ASSERT_NE(dots->bitmap(), nullptr);
    EXPECT_EQ(dots->pixelSize(), Vec2(2, 2));
    EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + 16), dots->bitmap()->pixels());
    EXPECT_EQ(dots->border, Vec4(1, 0, 0, 0));
    auto direct = Sprite::FromFile(assets.folder() / "UI/dots.png");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->bitmap()->pixels(), dots->bitmap()->pixels());

    // The header holds up, the pixels do not: the sprite knows its size at once and says what
    // is wrong when its pixels are first wanted.
    std::string truncated;
    {
        std::ifstream in(assets.folder() / "UI/dots.png", std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The PNG signature takes 8 bytes and the header chunk 25, so a cut at 40 leaves the header
    // whole and ends inside the next chunk.
    WriteFile(assets.folder() / "UI/cut.png", truncated.substr(0, 40));
    assets.Write("UI/Cut", R"({"type": "Sprite", "file": "UI/cut.png"})");
    {
        LogCapture log;
        auto* cut = Resources::Load<Sprite>("UI/Cut");
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->pixelSize(), Vec2(2, 2));
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "decoding waits for the first use";
        EXPECT_EQ(cut->bitmap(), nullptr);
        // Asked twice on purpose: the failure is remembered, so the second call gives null again
        // without a second error.
        EXPECT_EQ(cut->bitmap(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, "cut.png"), 1);
    }

    // Sized from the header alone whatever the colour type: a palette image (type 3) too.
    for (const auto& [name, bytes, size] :
         {std::tuple{"palette.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\0\0\0\0\x80\x08\x03\0\0\0", 29), std::optional(std::pair(256, 128))},
          std::tuple{"gif.png", std::string("GIF89a\x01\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 24), std::optional<std::pair<int, int>>()},
          std::tuple{"empty.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x01\x08\x06\0\0\0", 29), std::optional<std::pair<int, int>>()}}) {
        // The byte strings above are built with explicit lengths because they contain zeros, at
        // which a plain literal would end. 29 bytes reach just to the end of the header fields, so
        // the size has to be found without the checksum or any pixel data.
        WriteFile(assets.folder() / name, bytes);
        std::string error;
        EXPECT_EQ(ReadPngSize(assets.folder() / name, error), size) << name;
        // An error text and a size exclude each other: exactly one of them comes back, also for a
        // well-formed header with a width of zero.
        EXPECT_EQ(error.empty(), size.has_value()) << name << ": " << error;
    }

    struct Bad { const char* path; const char* says; };
    const Bad cases[] = {
        {"UI/Broken", "broken.png"},
        {"UI/Missing", "none.png"},
        {"UI/Outside", "'file'"},
        {"UI/Huge", "'size'"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each case, opened before Load and read after bitmap(), so the error
        // counts whether it comes at loading or at the first use of the pixels.
        LogCapture log;
        auto* sprite = Resources::Load<Sprite>(c.path);
        ASSERT_NE(sprite, nullptr);  // still a sprite: images over it draw plain colour
        EXPECT_EQ(sprite->bitmap(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error, c.says), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.path), 1);
    }
}

TEST(FontTest, MeasuresAndRasterisesGlyphsOnce) {
    auto font = Font::FromFile(::engine::Resources::Root() / "Fonts/DejaVuSans.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Ascent(40), 0);
    EXPECT_LT(font->Descent(40), 0);
    // Advance scales in proportion to the size, so twice the size gives twice the width.
    EXPECT_NEAR(font->Advance(U'W', 80), 2 * font->Advance(U'W', 40), 1e-3f);
    // Descent is negative, so subtracting it adds the part below the baseline. The small slack
    // lets a font without extra line gap pass.
    EXPECT_GT(font->LineHeight(40), font->Ascent(40) - font->Descent(40) - 1e-3f);
    const std::uint32_t before = font->atlas().version();
    const Glyph first = font->GetGlyph(U'A', 32);
    EXPECT_FALSE(first.atlasRect.empty());
    EXPECT_GT(first.box.height(), 15);
    EXPECT_GT(font->atlas().version(), before);
    // The version stands for work done on the atlas: if it stays the same over the second request,
    // the glyph came from the cache. The size belongs to the cache key, so 64 gets a rect of its
    // own.
    const std::uint32_t drawn = font->atlas().version();
    EXPECT_EQ(font->GetGlyph(U'A', 32).atlasRect, first.atlasRect);
    EXPECT_EQ(font->atlas().version(), drawn);
    EXPECT_NE(font->GetGlyph(U'A', 64).atlasRect, first.atlasRect);
    EXPECT_TRUE(font->GetGlyph(U' ', 32).atlasRect.empty());
}

// The texture cache uploads only what changed since its copy, as long as the bitmap remembers.
TEST(BitmapTest, KnowsWhatChangedSinceAVersionWhileItKeepsTheChanges) {
    Bitmap bitmap(100, 50, Bitmap::Format::Alpha8);
    const std::uint32_t start = bitmap.version();
    bitmap.MarkChanged(PixelRect{10, 5, 4, 4});
    bitmap.MarkChanged(PixelRect{20, 1, 2, 2});
    // The result is one rect around all changes: x from 10 to 22 and y from 1 to 9, hence 12 by 8.
    EXPECT_EQ(bitmap.ChangedSince(start), (PixelRect{10, 1, 12, 8}));
    EXPECT_EQ(bitmap.ChangedSince(start + 1), (PixelRect{20, 1, 2, 2}));
    // An empty rect means that nothing changed; no value means that the bitmap cannot tell, as for
    // a version it has not reached, and the caller has to take the whole bitmap.
    EXPECT_EQ(bitmap.ChangedSince(bitmap.version()), PixelRect{});
    EXPECT_EQ(bitmap.ChangedSince(bitmap.version() + 1), std::nullopt);
    bitmap.MarkChanged();
    EXPECT_EQ(bitmap.ChangedSince(start + 2), (PixelRect{0, 0, 100, 50}));
    // The record has a limited length, and these 64 changes push the earliest ones out of it. The
    // newest three can still be asked for.
    for (int i = 0; i < 64; ++i) bitmap.MarkChanged(PixelRect{1, 1, 1, 1});
    EXPECT_EQ(bitmap.ChangedSince(start), std::nullopt) << "older than the changes kept";
    EXPECT_EQ(bitmap.ChangedSince(bitmap.version() - 3), (PixelRect{1, 1, 1, 1}));
}

TEST(FontTest, ACharacterTheFontLacksIsAnErrorOncePerCharacter) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    // The counts hold only if nobody asked this font for these characters before the capture
    // began, since each is reported once, whatever the size.
    LogCapture log;
    font->GetGlyph(U'A', 32);
    font->GetGlyph(U'\u4E00', 32);  // no CJK in the UI font
    font->GetGlyph(U'\u4E00', 48);
    font->GetGlyph(U'\u4E01', 32);
    EXPECT_EQ(log.Count(LogLevel::Error, "Fonts/DejaVuSans': no glyph for U+4E00"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "U+4E01"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no glyph"), 2);
}

TEST(FontTest, AFileThatIsNoFontIsReportedByName) {
    engine::testing::TempFolder folder;
    // Readable but no font, while absent.ttf cannot even be opened; both give null and one error.
    WriteFile(folder.Path() / "fake.ttf", std::string(200, 'x'));
    LogCapture log;
    EXPECT_EQ(Font::FromFile(folder.Path() / "fake.ttf"), nullptr);
    EXPECT_EQ(Font::FromFile(folder.Path() / "absent.ttf"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "fake.ttf"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "absent.ttf"), 1);
}

TEST(FontTest, TheUiFontLoadsFromTheAssets) {
    Font* font = Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsLoaded());
    EXPECT_EQ(font->path(), "Fonts/DejaVuSans");
}

}  // namespace
}  // namespace engine
