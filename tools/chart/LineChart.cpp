/*
 * Draws each series as dots joined by lines over a numeric x axis on the shared plot frame. The
 * value axis is scaled by the plot, while the x axis is scaled here by toX. Guides go in before
 * the series, so the lines lie over them. A point whose x or value is not finite leaves a gap.
 */
#include <cmath>

#include "tools/chart/Axes.h"

namespace chart {
namespace {

// Lines between neighbouring finite values; a lone value is a dot.
void DrawSeries(Image& image, const std::vector<float>& xs, const std::vector<double>& values, const Plot& plot, Rgb color) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        const float y = plot.Y(values[i]);
        // Both ends must be finite, so a missing value breaks the line instead of being bridged.
        if (i + 1 < values.size() && std::isfinite(values[i + 1])) image.Line(xs[i], y, xs[i + 1], plot.Y(values[i + 1]), 2.5f, color);
        image.Disc(xs[i], y, 3.5f, color);
    }
}

}  // namespace

bool Draw(const LineChart& chart, const Picture& picture, Image& out, std::string& error) {
    if (!CheckLengths(chart.series, chart.x.size(), "x positions", error)) return false;
    double lo = 0, hi = 0;
    if (!ValueRange(chart.series, chart.guides, lo, hi)) lo = hi = 0;
    double xLo = 0, xHi = 0;
    // The x positions are wrapped as a series to reuse ValueRange, which skips those that are not
    // finite.
    if (!ValueRange({Series{"x", chart.x}}, {}, xLo, xHi)) xLo = xHi = 0;
    Plot plot;
    if (!plot.Begin(picture, chart.title, Legend(chart.series, chart.guides), error)) return false;
    plot.ValueAxis(NiceAxis(lo, hi, true), chart.yLabel);
    plot.XAxisLabel(chart.xLabel);

    // Unlike the values, x need not include zero.
    const Axis xAxis = NiceAxis(xLo, xHi, false);
    // Keeps the dots, 3.5 in radius, clear of the plot's edges.
    const float inset = 8;
    auto toX = [&](double x) {
        const double t = (x - xAxis.min) / (xAxis.max - xAxis.min);
        return static_cast<float>(plot.left() + inset + t * (plot.right() - plot.left() - 2 * inset));
    };
    for (double tick : xAxis.ticks) {
        const float x = toX(tick);
        plot.image().Line(x, plot.bottom(), x, plot.bottom() + 4, 1, {40, 40, 40});
        plot.text().Draw(plot.image(), TickLabel(tick, xAxis), x, plot.bottom() + Plot::kTextSize, Plot::kTextSize,
                         {40, 40, 40}, Align::Centre);
    }
    plot.Guides(chart.guides);
    std::vector<float> xs;
    for (double x : chart.x) xs.push_back(std::isfinite(x) ? toX(x) : NAN);
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        // A copy, since values at an unusable x are blanked and the chart is const. DrawSeries
        // tests only the values, so this keeps NaN positions out of Line.
        std::vector<double> values = chart.series[s].values;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!std::isfinite(chart.x[i])) values[i] = NAN;
        DrawSeries(plot.image(), xs, values, plot, SeriesColor(s));
    }
    out = plot.Take();
    return true;
}

bool SavePng(const std::filesystem::path& file, const LineChart& chart, const Picture& picture, std::string& error) {
    Image image;
    return Draw(chart, picture, image, error) && WritePng(file, image, error);
}

}  // namespace chart
