/*
 * Keeps a picture as rows of RGB bytes and draws antialiased shapes into it. Rectangles and lines
 * work out how much of each pixel they cover and pass that to Blend, which does the mixing and the
 * bounds check. Dashes and discs are built from Line, and WritePng hands the bytes to
 * stb_image_write.
 */
#include "tools/chart/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace chart {

Image::Image(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
    // Three bytes per pixel, row by row from the top, without padding; At, Blend and WritePng rely
    // on this layout.
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = background.r;
        pixels_[i + 1] = background.g;
        pixels_[i + 2] = background.b;
    }
}

Rgb Image::At(int x, int y) const {
    // There is no bounds check here, so x and y must lie inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Image::Blend(int x, int y, Rgb color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    const float a = std::min(coverage, 1.0f);
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    auto mix = [a](std::uint8_t under, std::uint8_t over) {
        // Half coverage of 40 over 255 gives 147.5, rounded to 148. Full coverage gives exactly
        // the new colour.
        return static_cast<std::uint8_t>(std::lround(under + (over - under) * a));
    };
    p[0] = mix(p[0], color.r);
    p[1] = mix(p[1], color.g);
    p[2] = mix(p[2], color.b);
}

void Image::FillRect(float x0, float y0, float x1, float y1, Rgb color) {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int right = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)));
    for (int y = top; y < bottom; ++y) {
        // The covered share of this row, multiplied by the column's share below. A left edge at
        // 108.2 covers column 108 by 0.8.
        const float cy = std::min(y + 1.0f, y1) - std::max(static_cast<float>(y), y0);
        for (int x = left; x < right; ++x) {
            const float cx = std::min(x + 1.0f, x1) - std::max(static_cast<float>(x), x0);
            Blend(x, y, color, cx * cy);
        }
    }
}

// Coverage from the distance of each pixel centre to the segment: cheap and smooth enough for
// the few hundred segments a chart has.
void Image::Line(float x0, float y0, float x1, float y1, float thickness, Rgb color) {
    const float half = thickness / 2;
    const int left = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - half - 1)));
    const int right = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(x0, x1) + half + 1)));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - half - 1)));
    const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(y0, y1) + half + 1)));
    const float dx = x1 - x0, dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // The nearest point of the segment, as a fraction of its length. Clamping it gives the
            // round ends, and a segment of zero length becomes a dot, which Disc relies on.
            const float t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
            const float distance = std::hypot(px - t * dx, py - t * dy);
            // For thickness 1 this is full coverage at distance 0, half at 0.5 and none from 1 on;
            // Blend caps larger values.
            Blend(x, y, color, half + 0.5f - distance);
        }
}

void Image::DashedLine(float x0, float y0, float x1, float y1, float thickness, float dash, Rgb color) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    if (length <= 0 || dash <= 0) return;
    const float ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    for (float s = 0; s < length; s += 2 * dash) {
        // The last dash is cut at the end: 18 pixels with dash 4 gives 0-4, 8-12 and 16-18.
        const float e = std::min(s + dash, length);
        Line(x0 + ux * s, y0 + uy * s, x0 + ux * e, y0 + uy * e, thickness, color);
    }
}

void Image::Disc(float cx, float cy, float radius, Rgb color) { Line(cx, cy, cx, cy, 2 * radius, color); }

bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error) {
    if (image.width() <= 0 || image.height() <= 0) {
        error = file.string() + ": the picture is empty";
        return false;
    }
    // The last argument is the row stride in bytes, and a result of zero means failure.
    if (!stbi_write_png(file.string().c_str(), image.width(), image.height(), 3, image.pixels().data(),
                        image.width() * 3)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace chart
