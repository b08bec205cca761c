/*
 * Produces a texture's pixels on demand, either read from an image file or drawn as a shape in
 * alpha. The first call of image() fills image_ and sets loaded_, and later calls return the kept
 * picture. OnValidate throws the kept picture away, SetImage puts another in its place, and both
 * raise version_ so that holders of copies can tell theirs are stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::Texture, "Texture")

namespace engine {
namespace {

// Alpha of a shape at a point of the unit square, centre (0.5, 0.5).
float ShapeAlpha(TextureShape shape, float x, float y, const float* lobes) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy) * 2.0f;  // 1 at the edge of the square
    switch (shape) {
        // The factor 32 makes a narrow soft rim: alpha is 1 up to r = 31/32 and falls to 0 at r =
        // 1, about two pixels on a 128-pixel image.
        case TextureShape::Disc: return math::Clamp01((1.0f - r) * 32.0f);
        case TextureShape::SoftDisc: return math::Clamp01(1.0f - r) * math::Clamp01(1.0f - r);
        case TextureShape::Blot: {
            const float a = std::atan2(dy, dx);
            float edge = 0.7f;
            // Waves of 3, 4 and 5 lobes bend the outline. Whole numbers are needed for it to close
            // where atan2 jumps from pi to -pi. With amplitudes up to 0.1 the edge stays at or
            // below 1, inside the square.
            for (int k = 0; k < 3; ++k) edge += lobes[k * 2] * std::sin(static_cast<float>(k + 3) * a + lobes[k * 2 + 1]);
            return math::Clamp01((edge - r) * 24.0f);
        }
        case TextureShape::File: break;
    }
    return 1.0f;
}

}  // namespace

Image DrawShape(TextureShape shape, int size, int seed) {
    // A size of zero or less becomes one pixel, so the divisions below never meet a zero.
    size = std::clamp(size, 1, 2048);
    RandomGenerator rng(static_cast<std::uint64_t>(seed));
    float lobes[6];
    // Each lobe takes its amplitude first and its phase second. Changing the order of these draws
    // changes the blot a seed gives.
    for (int k = 0; k < 3; ++k) {
        lobes[k * 2] = rng.Range(0.03f, 0.1f);
        lobes[k * 2 + 1] = rng.Range(0.0f, 2.0f * math::kPi);
    }
    Image image(size, size, Color::Clear());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at pixel centres keeps the shape symmetric: at size 2 the samples lie at
            // 0.25 and 0.75.
            const float a = ShapeAlpha(shape, (x + 0.5f) / size, (y + 0.5f) / size, lobes);
            image.Set(x, y, {1, 1, 1, a});
        }
    return image;
}

void Texture::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("shape", shape);
    r.Field("file", file);
    r.Field("size", size);
    r.Field("seed", seed);
    r.Field("smooth", smooth);
}

void Texture::OnValidate() {
    // Pixels given by SetImage are dropped here too; the next image() makes them from the fields.
    loaded_ = false;
    ++version_;
}

const Image& Texture::image() const {
    if (loaded_) return image_;
    // Set before the attempt, so a file that fails is tried and logged once, not on each call.
    loaded_ = true;
    if (shape != TextureShape::File) {
        image_ = DrawShape(shape, size, seed);
        return image_;
    }
    std::string error;
    if (!Resources::IsValidPath(file)) error = "texture '" + name() + "': file '" + file + "' is not a path inside the assets folder";
    else if (LoadImageFile(Resources::Root() / file, image_, error)) return image_;
    Log::Error("texture '", name(), "' (", path(), "): ", error);
    image_ = Image(1, 1);
    return image_;
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    loaded_ = true;
    ++version_;
}

}  // namespace engine
