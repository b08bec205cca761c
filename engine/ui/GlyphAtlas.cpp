/*
 * Hands out places left to right along a shelf and starts a new shelf past the tallest place when
 * the row is full. Allocate only moves the cursors and Write copies the pixels, so a place has to
 * come from Allocate first; after Clear the same places are handed out again.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr int kPad = 1;
}  // namespace

GlyphAtlas::GlyphAtlas() = default;

Bitmap& GlyphAtlas::pixels() const {
    if (!bitmap_) bitmap_ = std::make_unique<Bitmap>(kSize, kSize, Bitmap::Format::Alpha8);
    return *bitmap_;
}

const Bitmap& GlyphAtlas::bitmap() const { return pixels(); }

std::optional<Rect> GlyphAtlas::Allocate(int width, int height) {
    const int w = width + kPad, h = height + kPad;
    // Without this test a glyph too wide for any row would wrap to a fresh shelf and run past its
    // end; 2047 is the widest that fits.
    if (w > kSize) return std::nullopt;
    if (cursorX_ + w > kSize) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + h > kSize) return std::nullopt;
    Rect place = Rect::FromMinSize(Vec2(static_cast<float>(cursorX_), static_cast<float>(shelfY_)),
                                   Vec2(static_cast<float>(width), static_cast<float>(height)));
    // A 10 by 12 glyph placed at x 0 moves the cursor to 11 and makes the shelf at least 13 high.
    cursorX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return place;
}

void GlyphAtlas::Write(const Rect& place, const std::uint8_t* coverage, int width, int height) {
    const int x = static_cast<int>(place.min.x), y = static_cast<int>(place.min.y);
    Bitmap& target = pixels();
    for (int row = 0; row < height; ++row)
        std::memcpy(target.row(y + row) + x, coverage + static_cast<std::size_t>(row) * width,
                    static_cast<std::size_t>(width));
    target.MarkChanged(PixelRect{x, y, width, height});
}

void GlyphAtlas::Clear() {
    shelfY_ = shelfHeight_ = cursorX_ = 0;
    if (!bitmap_) return;  // nothing written yet
    for (int y = 0; y < bitmap_->height(); ++y) std::memset(bitmap_->row(y), 0, static_cast<std::size_t>(kSize));
    bitmap_->MarkChanged();
}

}  // namespace engine
