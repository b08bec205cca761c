#pragma once
// What line and bar charts share: the plot area, value axes with round ticks, the title, the
// axis labels and the legend strip under the title.
#include <string>
#include <vector>

#include "tools/chart/Chart.h"
#include "tools/chart/TextPainter.h"

namespace chart {

struct LegendEntry {
    std::string name;
    Rgb color;
    bool dashed = false;
};

// A value range with round tick values covering it.
struct Axis {
    double min = 0, max = 1;
    std::vector<double> ticks;
};

// The finite values' range widened to round ticks; `fromZero` keeps zero inside it.
Axis NiceAxis(double lo, double hi, bool fromZero);
std::string TickLabel(double value, const Axis& axis);

Rgb SeriesColor(std::size_t index);
Rgb GuideColor();

// False with `error` naming the series when it has not `count` values.
bool CheckLengths(const std::vector<Series>& series, std::size_t count, const char* what, std::string& error);
// Lowest and highest finite value of the series and guides; false when there is none.
bool ValueRange(const std::vector<Series>& series, const std::vector<Guide>& guides, double& lo, double& hi);
std::vector<LegendEntry> Legend(const std::vector<Series>& series, const std::vector<Guide>& guides);

// The picture with its title, legend, value axis and grid drawn; the rest is filled in by the chart.
class Plot {
public:
    // False with `error` when the font cannot be read or the picture is too small.
    bool Begin(const Picture& picture, const std::string& title, const std::vector<LegendEntry>& legend,
               std::string& error);
    void ValueAxis(const Axis& axis, const std::string& label);
    void XAxisLabel(const std::string& label);
    void Guides(const std::vector<Guide>& guides);

    float Y(double value) const;
    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    Image& image() { return image_; }
    const TextPainter& text() const { return *text_; }
    Image Take() { return std::move(image_); }

    static constexpr float kTextSize = 13;

private:
    float LegendHeight(const std::vector<LegendEntry>& legend, float width) const;
    void DrawLegend(const std::vector<LegendEntry>& legend, float y);

    std::unique_ptr<TextPainter> text_;
    Image image_;
    Axis axis_;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace chart
