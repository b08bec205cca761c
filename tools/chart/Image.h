#pragma once
// An RGB picture with the few antialiased primitives charts are made of.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace chart {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Mixes `color` over the pixel by `coverage` in [0, 1]; pixels outside are ignored.
    void Blend(int x, int y, Rgb color, float coverage);
    void FillRect(float x0, float y0, float x1, float y1, Rgb color);
    // A line `thickness` pixels wide with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgb color);
    void DashedLine(float x0, float y0, float x1, float y1, float thickness, float dash, Rgb color);
    void Disc(float cx, float cy, float radius, Rgb color);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// False with `error` naming the file when it cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace chart
