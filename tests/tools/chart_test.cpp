/*
 * Draws small charts through the public chart calls and judges them by their pixels. The helpers
 * count exact colour matches in a column below the legend, which turns bar heights and line
 * positions into numbers. One test writes PNG files to a temporary folder and reads them back with
 * stb_image, and two others draw straight into memory. The last feeds in unusable input and looks
 * for the culprit in the error text.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tools/chart/Chart.h"

namespace chart {
namespace {

// These must equal SeriesColor(0) and GuideColor(). Pixels are compared exactly, so blended edge
// pixels do not count.
const Rgb kFirstSeries{31, 119, 180};
const Rgb kGuide{214, 39, 40};

LineChart CostChart() {
    return {"Frame cost", "friends", "ms", {0, 100, 500}, {{"median", {0.1, 0.4, 1.6}}, {"p95", {0.2, 0.5, 1.9}}},
            {{"budget", 2}}};
}

BarChart TwoBars() { return {"Two bars", "ms", {"small", "large"}, {{"cost", {1, 2}}}, {}}; }

// The legend's swatches are in the series' colours too; the plot starts below them.
constexpr int kBelowLegend = 70;

// Rows of `colour` in column x of the plot: the height of a bar.
int ColumnRun(const Image& image, int x, Rgb colour) {
    // With a title, the first legend row starts at y = 40 and its swatch ends at 51.5, above row
    // 70. A second legend row would reach 72.5 and be counted too.
    int n = 0;
    for (int y = kBelowLegend; y < image.height(); ++y) n += image.At(x, y) == colour;
    return n;
}

// `from` lets a search start past a bar already found; -1 means no column has the colour.
int FirstColumnWith(const Image& image, Rgb colour, int from) {
    for (int x = from; x < image.width(); ++x)
        if (ColumnRun(image, x, colour) > 0) return x;
    return -1;
}

TEST(ChartTest, BothKindsWriteAPngOfThePictureSizeWithTheirSeriesAndGuides) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "chart_test";
    std::filesystem::create_directories(folder);
    const Picture picture{640, 360};
    BarChart bars = TwoBars();
    // 1.5 lies inside the 0 to 2 axis, so the guide crosses the plot.
    bars.guides = {{"limit", 1.5}};
    const std::pair<const char*, std::function<bool(const std::filesystem::path&, std::string&)>> kinds[] = {
        {"line", [&](const auto& f, std::string& e) { return SavePng(f, CostChart(), picture, e); }},
        {"bar", [&](const auto& f, std::string& e) { return SavePng(f, bars, picture, e); }},
    };
    for (const auto& [name, save] : kinds) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder / (std::string(name) + ".png");
        std::string error;
        ASSERT_TRUE(save(file, error)) << error;
        int w = 0, h = 0, channels = 0;
        // The final 3 makes stb_image return three channels whatever the file holds, which the 3 *
        // i indexing relies on.
        unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 360);
        int series = 0, guide = 0, dark = 0;
        for (int i = 0; i < w * h; ++i) {
            const Rgb p{pixels[3 * i], pixels[3 * i + 1], pixels[3 * i + 2]};
            series += p == kFirstSeries;
            guide += p == kGuide;
            // Series blue (180) and guide red (214) each have a channel above 100, so neither
            // counts as dark.
            dark += p.r < 100 && p.g < 100 && p.b < 100;
        }
        stbi_image_free(pixels);
        EXPECT_GT(series, 200) << "the first series is drawn";
        EXPECT_GT(guide, 100) << "the guide line is drawn";
        EXPECT_GT(dark, 500) << "axes and labels are drawn";
    }
    std::filesystem::remove_all(folder);
}

TEST(ChartTest, BarsRiseFromZeroInProportionToTheirValues) {
    Image image;
    std::string error;
    ASSERT_TRUE(Draw(TwoBars(), Picture{}, image, error)) << error;
    const int first = FirstColumnWith(image, kFirstSeries, 0);
    ASSERT_GE(first, 0);
    // Five columns in is clear of the bar's blended side edge.
    const int small = ColumnRun(image, first + 5, kFirstSeries);
    // At the default width of 800 the first bar ends near x = 388 and the second starts near 460,
    // so column 400 falls in the gap.
    const int second = FirstColumnWith(image, kFirstSeries, image.width() / 2);
    ASSERT_GE(second, 0);
    const int large = ColumnRun(image, second + 5, kFirstSeries);
    EXPECT_GT(small, 50);
    // On a 0 to 2 axis the plot is 376 rows high, giving bars of 188 and 376 rows; the 3 allows
    // for rounding at the edges.
    EXPECT_NEAR(large, 2 * small, 3);
}

TEST(ChartTest, ALineClimbsWithItsValuesAndSpansTheXRange) {
    LineChart chart{"", "", "", {0, 10}, {{"rising", {0, 10}}}, {}};
    Image image;
    std::string error;
    ASSERT_TRUE(Draw(chart, Picture{}, image, error)) << error;
    auto topmost = [&](int x) {
        for (int y = kBelowLegend; y < image.height(); ++y)
            if (image.At(x, y) == kFirstSeries) return y;
        return image.height();
    };
    // x = 0 lands on column 80: the plot's left edge at 72 plus the inset of 8.
    const int left = FirstColumnWith(image, kFirstSeries, 80);
    // Rows above 70 are not counted, so `right` stops somewhat short of the last point, which is
    // drawn at the plot's top.
    int right = image.width() - 1;
    while (right > left && ColumnRun(image, right, kFirstSeries) == 0) --right;
    ASSERT_GE(left, 0);
    EXPECT_GT(right - left, image.width() * 3 / 4) << "the x range fills the plot's width";
    EXPECT_LT(topmost(right - 4), topmost(left + 4) - image.height() / 2) << "higher values are drawn higher";
}

TEST(ChartTest, BadInputIsRefusedWithAnErrorNamingIt) {
    LineChart shortSeries = CostChart();
    // "median" still has its three values, so the error has to name the second series.
    shortSeries.series[1].values.pop_back();
    const struct {
        const char* what;
        std::function<bool(std::string&)> draw;
        std::string named;
    } cases[] = {
        {"series too short", [&](std::string& e) { Image i; return Draw(shortSeries, Picture{}, i, e); }, "\"p95\" has 2 values"},
        {"bars too many", [&](std::string& e) {
             BarChart c = TwoBars();
             c.series[0].values.push_back(3);
             Image i;
             return Draw(c, Picture{}, i, e);
         }, "\"cost\" has 3 values"},
        {"no font", [&](std::string& e) { Image i; return Draw(TwoBars(), Picture{800, 500, "/no/such/font.ttf"}, i, e); },
         "/no/such/font.ttf"},
        {"tiny picture", [&](std::string& e) { Image i; return Draw(TwoBars(), Picture{100, 50}, i, e); }, "100x50"},
        {"unwritable file", [&](std::string& e) { return SavePng("/no/such/folder/c.png", TwoBars(), Picture{}, e); },
         "/no/such/folder/c.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(c.draw(error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace chart
