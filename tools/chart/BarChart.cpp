/*
 * Draws grouped bars on the shared plot frame. Lengths are checked and the range taken first, then
 * the frame is drawn, then each category's bars and label, and last the guides so they lie over
 * the bars. The finished image is moved out of the plot at the end.
 */
#include <algorithm>
#include <cmath>

#include "tools/chart/Axes.h"

namespace chart {

bool Draw(const BarChart& chart, const Picture& picture, Image& out, std::string& error) {
    if (!CheckLengths(chart.series, chart.categories.size(), "categories", error)) return false;
    double lo = 0, hi = 0;
    // Without a finite value the axis falls back to 0 to 1.
    if (!ValueRange(chart.series, chart.guides, lo, hi)) lo = hi = 0;
    Plot plot;
    if (!plot.Begin(picture, chart.title, Legend(chart.series, chart.guides), error)) return false;
    plot.ValueAxis(NiceAxis(lo, hi, true), chart.yLabel);

    // At least one group and one bar, so the widths never divide by zero.
    const std::size_t groups = std::max<std::size_t>(chart.categories.size(), 1);
    const float groupWidth = (plot.right() - plot.left()) / static_cast<float>(groups);
    const std::size_t bars = std::max<std::size_t>(chart.series.size(), 1);
    // Bars fill 80% of a group, leaving a tenth free on each side.
    const float barWidth = 0.8f * groupWidth / static_cast<float>(bars);
    const float zero = plot.Y(0);
    for (std::size_t c = 0; c < chart.categories.size(); ++c) {
        const float groupLeft = plot.left() + groupWidth * static_cast<float>(c);
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            const double v = chart.series[s].values[c];
            if (!std::isfinite(v)) continue;
            const float x = groupLeft + 0.1f * groupWidth + barWidth * static_cast<float>(s);
            // FillRect swaps reversed edges, so a negative value hangs below zero.
            plot.image().FillRect(x + 1, plot.Y(v), x + barWidth - 1, zero, SeriesColor(s));
        }
        plot.text().Draw(plot.image(), chart.categories[c], groupLeft + groupWidth / 2, plot.bottom() + Plot::kTextSize,
                         Plot::kTextSize, {40, 40, 40}, Align::Centre);
    }
    plot.Guides(chart.guides);
    out = plot.Take();
    return true;
}

bool SavePng(const std::filesystem::path& file, const BarChart& chart, const Picture& picture, std::string& error) {
    Image image;
    return Draw(chart, picture, image, error) && WritePng(file, image, error);
}

}  // namespace chart
