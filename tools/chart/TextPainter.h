#pragma once
// Draws labels in one TrueType font at any pixel size, across or up the picture.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tools/chart/Image.h"

namespace chart {

enum class Align { Start, Centre, End };

class TextPainter {
public:
    // Null with `error` naming the file when it is missing or not a TrueType font.
    static std::unique_ptr<TextPainter> Open(const std::filesystem::path& font, std::string& error);
    ~TextPainter();

    float Width(std::string_view text, float size) const;
    // Text on the line through `y` (its middle at `y`), placed along x by `align`.
    void Draw(Image& image, std::string_view text, float x, float y, float size, Rgb color, Align align) const;
    // Text reading upwards with its middle line at `x`, placed along y by `align` (Start = bottom).
    void DrawUp(Image& image, std::string_view text, float x, float y, float size, Rgb color, Align align) const;

private:
    struct Face;
    struct Mask;
    explicit TextPainter(std::unique_ptr<Face> face);
    Mask Render(std::string_view text, float size) const;

    std::unique_ptr<Face> face_;
};

}  // namespace chart
