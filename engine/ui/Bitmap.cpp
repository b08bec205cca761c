/*
 * Gives each bitmap its own id and keeps the places of recent pixel changes in a ring, which
 * MarkChanged fills and ChangedSince joins into one rectangle for a reader that remembers the
 * version it last took.
 */
#include "engine/ui/Bitmap.h"

#include <algorithm>

namespace engine {
namespace {
std::uint64_t NextBitmapId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Bitmap::Bitmap(int width, int height, Format format)
    : width_(width), height_(height), format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::RGBA8 ? 4 : 1), 0),
      id_(NextBitmapId()) {}

void Bitmap::MarkChanged(const PixelRect& place) {
    // Raised first, so the place lands in the slot of the version it produced.
    ++version_;
    changes_[version_ % kKeptChanges] = place;
}

std::optional<PixelRect> Bitmap::ChangedSince(std::uint32_t version) const {
    // At version 70, a reader at 7 still finds slots 8 to 63 and 0 to 6; for one at 6, slot 7 now
    // holds version 71's predecessor round or is about to be reused, so it gets nothing.
    if (version > version_ || version_ - version >= kKeptChanges) return std::nullopt;
    if (version == version_) return PixelRect{};
    int left = width_, top = height_, right = 0, bottom = 0;
    for (std::uint32_t v = version + 1; v <= version_; ++v) {
        const PixelRect& c = changes_[v % kKeptChanges];
        left = std::min(left, c.x);
        top = std::min(top, c.y);
        right = std::max(right, c.x + c.width);
        bottom = std::max(bottom, c.y + c.height);
    }
    return PixelRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace engine
