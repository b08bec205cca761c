#pragma once
// Pixels the renderer uploads as a texture: sprite images and the glyph atlases of fonts.
// The id tells bitmaps apart for a texture cache; the version grows whenever the pixels change
// (a font atlas gains glyphs), so the renderer knows to upload again, and the last changes'
// places are kept so that it can upload only those. The size never changes.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A rectangle of pixels, rows from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    // RGBA8: straight (not premultiplied) alpha. Alpha8: coverage only, drawn as white with that alpha.
    enum class Format { RGBA8, Alpha8 };

    Bitmap(int width, int height, Format format);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::RGBA8 ? 4 : 1; }
    // Rows from the top of the image down, as image files store them; texture coordinate v = 0
    // is the first row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_ * bytesPerPixel(); }

    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    // Call after writing pixels: all of them, or those of `place`.
    void MarkChanged() { MarkChanged(PixelRect{0, 0, width_, height_}); }
    void MarkChanged(const PixelRect& place);
    // The pixels changed since `version` (one rectangle holding every change), or nothing when
    // those changes are too many to be kept (the whole bitmap is then to be taken again).
    std::optional<PixelRect> ChangedSince(std::uint32_t version) const;

private:
    const int width_;
    const int height_;
    const Format format_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
    // The place of each of the last changes, by version modulo the count: an atlas gains a
    // few glyphs a frame at most.
    static constexpr std::uint32_t kKeptChanges = 64;
    std::array<PixelRect, kKeptChanges> changes_{};
};

}  // namespace engine
