/*
 * Each shape becomes a function giving the signed distance from a point to its edge; DrawShape
 * samples it at every pixel centre and turns the distance into alpha over plain white. Splash and
 * Cloud make their random choices up front, and the lambdas they return hold copies, so sampling
 * draws no more random numbers. The order of the random calls decides what a seed looks like:
 * reordering them changes existing pictures.
 */
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Signed distance in pixels from a pixel centre (relative to the image centre) to the shape's
// edge: negative inside.
using Distance = std::function<float(Vec2)>;

// Measures the distance to a box shrunk by the radius, then takes the radius off. The length term
// counts outside that inner box, the min term inside it. With half (50, 50) and radius 10, the
// point (50, 0) gives q (10, -40) and 10 - 10 = 0, on the edge.
float RoundedBox(Vec2 p, Vec2 half, float radius) {
    Vec2 q = glm::abs(p) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A paint splash: a wobbly blob with droplets around it, the same for the same seed.
Distance Splash(Vec2 half, int seed) {
    RandomGenerator random(static_cast<uint64_t>(seed));
    const float extent = std::min(half.x, half.y);
    struct Wave { float amplitude, phase; int frequency; };
    std::vector<Wave> waves;
    // Whole-number frequencies let the outline close smoothly where atan2 jumps from π to -π.
    // Amplitudes up to 0.09 over five waves keep the blob within 0.55 * 1.45, about 0.8 of extent.
    for (int k = 3; k <= 7; ++k) waves.push_back({random.Range(0.02f, 0.09f), random.Range(0.0f, 6.2832f), k});
    struct Drop { Vec2 centre; float radius; };
    std::vector<Drop> drops;
    const int dropCount = random.Range(4, 8);
    for (int i = 0; i < dropCount; ++i) {
        float angle = random.Range(0.0f, 6.2832f);
        // With the largest radius a droplet reaches 0.88 + 0.08 = 0.96 of extent, still inside the
        // picture.
        float distance = random.Range(0.75f, 0.88f) * extent;
        drops.push_back({Vec2(std::cos(angle), std::sin(angle)) * distance, random.Range(0.03f, 0.08f) * extent});
    }
    const float base = 0.55f * extent;
    return [waves, drops, base](Vec2 p) {
        float angle = std::atan2(p.y, p.x);
        float wobble = 1;
        for (const Wave& w : waves) wobble += w.amplitude * std::sin(static_cast<float>(w.frequency) * angle + w.phase);
        float d = glm::length(p) - base * wobble;
        for (const Drop& drop : drops) d = std::min(d, glm::length(p - drop.centre) - drop.radius);
        return d;
    };
}

// A cloud: round puffs side by side, largest in the middle, cut flat underneath, the same for
// the same seed. The puffs stay inside the picture whatever its size.
Distance Cloud(Vec2 half, int seed) {
    RandomGenerator random(static_cast<uint64_t>(seed));
    const float bottom = -0.55f * half.y;
    struct Puff { Vec2 centre; float radius; };
    std::vector<Puff> puffs;
    const int count = random.Range(4, 7);
    for (int i = 0; i < count; ++i) {
        const float across = 2.0f * static_cast<float>(i) / static_cast<float>(count - 1) - 1;  // −1 … 1
        float radius = half.y * (0.75f - 0.4f * std::abs(across)) * random.Range(0.8f, 1.1f);
        // Keeps the diameter to 0.9 of the height above the flat base. With half.y 100 the base is
        // at -55 and the cap 69.75, while a middle puff could ask for 82.5.
        radius = std::min(radius, 0.45f * (half.y - bottom));
        const float x = across * (half.x * 0.95f - radius);
        const float y = std::min(bottom + radius * random.Range(0.7f, 1.1f), half.y * 0.95f - radius);
        puffs.push_back({Vec2(x, y), radius});
    }
    return [puffs, bottom](Vec2 p) {
        float d = 1e9f;
        for (const Puff& puff : puffs) d = std::min(d, glm::length(p - puff.centre) - puff.radius);
        // Below the base, bottom - p.y is positive and wins the max, which cuts the puffs flat.
        return std::max(d, bottom - p.y);
    };
}

Distance ShapeDistance(SpriteShape shape, Vec2 half, float cornerRadius, int seed) {
    switch (shape) {
        case SpriteShape::Circle: {
            float r = std::min(half.x, half.y);
            return [r](Vec2 p) { return glm::length(p) - r; };
        }
        case SpriteShape::RoundedRect: {
            // A larger radius would turn the inner box in RoundedBox negative. Half (48, 20) with
            // radius 32 is held to 20, giving fully round ends.
            float r = math::Clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
            return [half, r](Vec2 p) { return RoundedBox(p, half, r); };
        }
        case SpriteShape::Splash: return Splash(half, seed);
        case SpriteShape::Cloud: return Cloud(half, seed);
        // A constant -1 clamps to full coverage, so the whole picture is opaque.
        default: return [](Vec2) { return -1.0f; };
    }
}

}  // namespace

std::unique_ptr<Bitmap> DrawShape(SpriteShape shape, int width, int height, float cornerRadius, int seed) {
    auto bitmap = std::make_unique<Bitmap>(width, height, Bitmap::Format::RGBA8);
    const Vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    const Distance distance = ShapeDistance(shape, half, cornerRadius, seed);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bitmap->row(y);
        for (int x = 0; x < width; ++x) {
            // Flips y, as row 0 is the top: in a 4 by 4 picture the first pixel is at (-1.5, 1.5).
            Vec2 p(static_cast<float>(x) + 0.5f - half.x, half.y - (static_cast<float>(y) + 0.5f));
            // A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 (alpha
            // 128), 0.5 gives 0.
            float coverage = math::Clamp01(0.5f - distance(p));
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return bitmap;
}

}  // namespace engine
