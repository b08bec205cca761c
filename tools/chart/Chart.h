#pragma once
// Line and bar charts drawn into a picture with axes, tick labels, a title and a legend, for
// reports and benchmark results. Values that are not finite are left out of the drawing.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/chart/Image.h"

namespace chart {

// One named row of values: a line, or one bar per category.
struct Series {
    std::string name;
    std::vector<double> values;
};

// A dashed horizontal line across the plot, such as a limit the values should stay under.
struct Guide {
    std::string name;
    double value = 0;
};

// Values plotted over numeric x positions; every series has one value per x.
struct LineChart {
    std::string title, xLabel, yLabel;
    std::vector<double> x;
    std::vector<Series> series;
    std::vector<Guide> guides;
};

// Grouped bars: every series has one value per category, bars rise from zero.
struct BarChart {
    std::string title, yLabel;
    std::vector<std::string> categories;
    std::vector<Series> series;
    std::vector<Guide> guides;
};

// The picture a chart is drawn into.
struct Picture {
    int width = 800, height = 500;
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// The drawn chart; false with `error` naming what is wrong (the font file, a series whose
// length does not match, a picture too small to hold the axes).
bool Draw(const LineChart& chart, const Picture& picture, Image& out, std::string& error);
bool Draw(const BarChart& chart, const Picture& picture, Image& out, std::string& error);

// Draw and write as a PNG file in one go.
bool SavePng(const std::filesystem::path& file, const LineChart& chart, const Picture& picture, std::string& error);
bool SavePng(const std::filesystem::path& file, const BarChart& chart, const Picture& picture, std::string& error);

}  // namespace chart
