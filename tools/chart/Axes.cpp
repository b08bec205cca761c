/*
 * Holds what both chart kinds need before their data can be drawn: length checks, value ranges,
 * round axes, tick labels, colours and the frame around the plot. A chart checks its series, takes
 * their range and turns it into an Axis. Plot::Begin then opens the font, creates the image and
 * fixes the plot's edges, and ValueAxis stores the scale that Y uses from then on. Begin has to
 * succeed before anything else is drawn, since the other drawing steps use its painter and edges.
 */
#include "tools/chart/Axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace chart {
namespace {

constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kGrid{225, 225, 225};
constexpr float kTitleSize = 16;
constexpr float kMargin = 12;
constexpr float kSwatch = 18;
// At 240x180 with a title and one legend row, the plot is still 144 wide and 56 high.
constexpr int kMinWidth = 240, kMinHeight = 180;

// A step of 1, 2 or 5 times a power of ten giving about `target` intervals.
double NiceStep(double span, int target) {
    // `span` must be above zero for the logarithm. A span of 1.9 with target 5 gives raw 0.38,
    // power 0.1 and fraction 3.8, which rounds up to 5, so the step is 0.5.
    const double raw = span / target;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    return (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
}

}  // namespace

// Rounds both ends outwards to whole steps, so the ticks enclose the range. 12 to 47 without zero
// gives step 10 and an axis from 10 to 50.
Axis NiceAxis(double lo, double hi, bool fromZero) {
    if (fromZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    // An empty span would break NiceStep and later divide by zero in Y. A lone 500 becomes 250 to
    // 750; 0 and 0 with `fromZero` becomes 0 to 1.
    if (hi <= lo) {
        // One value: a band around it (or above zero) so it sits inside the plot.
        const double pad = lo == 0 ? 1 : std::abs(lo) / 2;
        hi = lo + pad;
        if (!fromZero || lo != 0) lo -= pad;
    }
    const double step = NiceStep(hi - lo, 5);
    Axis axis;
    axis.min = std::floor(lo / step) * step;
    axis.max = std::ceil(hi / step) * step;
    // The half step of slack keeps the last tick when repeated adding drifts past axis.max. Values
    // that are almost zero become 0, so no label reads "-0.0".
    for (double v = axis.min; v <= axis.max + step / 2; v += step) axis.ticks.push_back(std::abs(v) < step / 1e6 ? 0 : v);
    return axis;
}

std::string TickLabel(double value, const Axis& axis) {
    const double step = axis.ticks.size() > 1 ? axis.ticks[1] - axis.ticks[0] : 1;
    // Step 0.5 gives one decimal and step 20 gives none. The 1e-9 keeps a step a hair under 0.1
    // from getting a second decimal.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Rgb SeriesColor(std::size_t index) {
    static constexpr std::array<Rgb, 8> palette{{{31, 119, 180}, {255, 127, 14}, {44, 160, 44}, {148, 103, 189},
                                                {140, 86, 75}, {227, 119, 194}, {23, 190, 207}, {188, 189, 34}}};
    // The ninth series starts again at the first colour. The guide red is not in the palette, so a
    // guide never looks like a series.
    return palette[index % palette.size()];
}

Rgb GuideColor() { return {214, 39, 40}; }

// The charts index every series by category or x position without further checks, so this has to
// run first. It stops at the first mismatch and leaves `error` alone on success.
bool CheckLengths(const std::vector<Series>& series, std::size_t count, const char* what, std::string& error) {
    for (const Series& s : series)
        if (s.values.size() != count) {
            error = "series \"" + s.name + "\" has " + std::to_string(s.values.size()) + " values for " +
                    std::to_string(count) + " " + what;
            return false;
        }
    return true;
}

bool ValueRange(const std::vector<Series>& series, const std::vector<Guide>& guides, double& lo, double& hi) {
    // The reversed infinities survive when no finite value is taken, which makes the final
    // comparison false. Callers must then replace `lo` and `hi`.
    lo = INFINITY;
    hi = -INFINITY;
    auto take = [&](double v) {
        if (!std::isfinite(v)) return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const Series& s : series)
        for (double v : s.values) take(v);
    // Guides widen the range too, so a limit above all the values still falls inside the plot.
    for (const Guide& g : guides) take(g.value);
    return lo <= hi;
}

std::vector<LegendEntry> Legend(const std::vector<Series>& series, const std::vector<Guide>& guides) {
    std::vector<LegendEntry> legend;
    // The charts colour their series by this same index; the two must agree for the legend to be
    // right.
    for (std::size_t i = 0; i < series.size(); ++i) legend.push_back({series[i].name, SeriesColor(i), false});
    for (const Guide& g : guides) legend.push_back({g.name, GuideColor(), true});
    return legend;
}

bool Plot::Begin(const Picture& picture, const std::string& title, const std::vector<LegendEntry>& legend,
                 std::string& error) {
    if (picture.width < kMinWidth || picture.height < kMinHeight) {
        error = "picture " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                " is smaller than " + std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight);
        return false;
    }
    text_ = TextPainter::Open(picture.font, error);
    if (!text_) return false;
    image_ = Image(picture.width, picture.height, kBackground);
    float y = kMargin;
    if (!title.empty()) {
        text_->Draw(image_, title, picture.width / 2.0f, y + kTitleSize / 2, kTitleSize, kInk, Align::Centre);
        y += kTitleSize + kMargin;
    }
    // DrawLegend reads both edges, so they are set before it is called. The 72 pixels on the left
    // hold the tick labels and the upright axis label.
    left_ = 72;
    right_ = picture.width - 2 * kMargin;
    DrawLegend(legend, y);
    // With a title and one legend row this is 40 + 21 + 12 = 73. For a height of 500 the bottom is
    // 500 - 39 - 12 = 449.
    top_ = y + LegendHeight(legend, right_ - left_) + kMargin;
    bottom_ = picture.height - 3 * kTextSize - kMargin;
    return true;
}

// Must wrap exactly as DrawLegend does, or the plot would overlap the legend or leave a gap. An
// entry with a 100 pixel name takes 148, so four fit in a width of 704 and the fifth starts a new
// row.
float Plot::LegendHeight(const std::vector<LegendEntry>& legend, float width) const {
    if (legend.empty()) return 0;
    int rows = 1;
    float x = 0;
    for (const LegendEntry& e : legend) {
        const float w = kSwatch + 6 + text_->Width(e.name, kTextSize) + 2 * kMargin;
        // The x > 0 test lets an entry wider than the whole row keep a row to itself.
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w;
    }
    return rows * (kTextSize + 8);
}

void Plot::DrawLegend(const std::vector<LegendEntry>& legend, float y) {
    float x = left_;
    const float middle = kTextSize / 2;
    for (const LegendEntry& e : legend) {
        const float w = kSwatch + 6 + text_->Width(e.name, kTextSize) + 2 * kMargin;
        if (x > left_ && x + w > right_) {
            x = left_;
            y += kTextSize + 8;
        }
        if (e.dashed)
            image_.DashedLine(x, y + middle, x + kSwatch, y + middle, 2, 4, e.color);
        else
            image_.FillRect(x, y + middle - 5, x + kSwatch, y + middle + 5, e.color);
        text_->Draw(image_, e.name, x + kSwatch + 6, y + middle, kTextSize, kInk, Align::Start);
        x += w;
    }
}

void Plot::ValueAxis(const Axis& axis, const std::string& label) {
    // Stored first because Y reads it, here and in everything drawn later.
    axis_ = axis;
    for (double tick : axis.ticks) {
        const float y = Y(tick);
        image_.Line(left_, y, right_, y, 1, kGrid);
        image_.Line(left_ - 4, y, left_, y, 1, kInk);
        text_->Draw(image_, TickLabel(tick, axis), left_ - 7, y, kTextSize, kInk, Align::End);
    }
    image_.Line(left_, top_, left_, bottom_, 1, kInk);
    image_.Line(left_, bottom_, right_, bottom_, 1, kInk);
    if (!label.empty())
        text_->DrawUp(image_, label, kMargin + kTextSize / 2, (top_ + bottom_) / 2, kTextSize, kInk, Align::Centre);
}

void Plot::XAxisLabel(const std::string& label) {
    if (label.empty()) return;
    text_->Draw(image_, label, (left_ + right_) / 2, bottom_ + 2.3f * kTextSize, kTextSize, kInk, Align::Centre);
}

void Plot::Guides(const std::vector<Guide>& guides) {
    // A guide that is not finite gets no line, though Legend still lists it.
    for (const Guide& g : guides)
        if (std::isfinite(g.value)) image_.DashedLine(left_, Y(g.value), right_, Y(g.value), 2, 6, GuideColor());
}

float Plot::Y(double value) const {
    // The axis minimum maps to the bottom and the maximum to the top, without clamping. With 0 to
    // 2 between 449 and 73, value 1 gives t = 0.5 and y = 261.
    const double t = (value - axis_.min) / (axis_.max - axis_.min);
    return static_cast<float>(bottom_ - t * (bottom_ - top_));
}

}  // namespace chart
