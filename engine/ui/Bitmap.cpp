/*
 * Gives each bitmap zeroed pixels and an id from one process-wide counter that starts at 1 and
 * never repeats.
 */
#include "engine/ui/Bitmap.h"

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

}  // namespace engine
