/*
 * Keeps pixels as packed rows of four bytes, red, green, blue and alpha, and moves them to and
 * from image files. Colours are floats from 0 to 1 outside and bytes inside.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {
// Rounds instead of cutting off, so a byte read by At and written back by Set stays the same.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }
}  // namespace

Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill);
}

Color Image::At(int x, int y) const {
    // x and y must lie inside the image. The index is widened before multiplying, so large images
    // do not overflow an int.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, const Color& c) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Image::FlipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Stops at the middle: with 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
}

bool LoadImageFile(const std::filesystem::path& file, Image& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds. On failure the image passed in
    // is left as it was.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be read");
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error) {
    if (image.empty()) {
        error = file.string() + ": the image is empty";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
