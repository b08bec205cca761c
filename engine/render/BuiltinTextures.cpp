/*
 * Paints an alpha-only disc on the first request and hands out that same bitmap on later ones.
 */
#include "engine/render/BuiltinTextures.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Bitmap.h"

namespace engine {
namespace {

constexpr int kSize = 64;

Bitmap* DrawSoftDisc() {
    auto* bitmap = new Bitmap(kSize, kSize, Bitmap::Format::Alpha8);  // for the whole program: GPU caches key on it
    for (int y = 0; y < kSize; ++y) {
        std::uint8_t* row = bitmap->row(y);
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize - 0.5f, dy = (y + 0.5f) / kSize - 0.5f;
            // Falls from 1 at the centre to 0 at the edge of the square, and stays 0 in the
            // corners. Squaring fades it faster: halfway out, 0.5 becomes 0.25, stored as 64.
            const float edge = math::Clamp01(1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            row[x] = static_cast<std::uint8_t>(std::lround(edge * edge * 255.0f));
        }
    }
    bitmap->MarkChanged();
    return bitmap;
}

}  // namespace

const Bitmap& BuiltinTextures::SoftDisc() {
    static const Bitmap* disc = DrawSoftDisc();
    return *disc;
}

}  // namespace engine
