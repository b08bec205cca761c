#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top. What textures hold and screenshots write.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = Color::White());
    bool empty() const { return width <= 0 || height <= 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, const Color& c);
    // Turns the rows upside down (GL reads from the bottom row up).
    void FlipRows();
};

// Reads a PNG (or any format stb_image knows); false with `error` set when it cannot.
bool LoadImageFile(const std::filesystem::path& file, Image& out, std::string& error);
// Writes a PNG; false with `error` naming the file when it cannot.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace engine
