/*
 * Lays out short strings with a real font and compares lines, glyphs and fitted sizes with values
 * worked out from that font's own metrics. One font is loaded for the suite and shared by its
 * tests. Expected widths come from measuring the same words unwrapped, so no glyph width is
 * written down as a number. Positions count from the bottom-left corner of the rect, with y going
 * up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // FromFile returns an owning pointer; release hands the font to the static member, and
        // TearDownTestSuite must delete it.
        font = Font::FromFile(::engine::Resources::Root() / "Fonts/DejaVuSans.ttf").release();
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    static float Width(std::string_view s, float size = 40) {
        // Wrapping is off, so the width limit of 0 does not break the line.
        return MeasureText(*font, s, TextSettings{size, TextAnchor::UpperLeft, false, 1}, 0).x;
    }
    static Font* font;
};
Font* TextLayoutTest::font = nullptr;

const Rect kArea{{0, 0}, {400, 100}};

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
    ASSERT_NE(font, nullptr);
    const float w = Width("Hi");
    const float ascent = font->Ascent(40), descent = font->Descent(40);
    const float height = ascent - descent;
    struct Case {
        TextAnchor alignment;
        float left, baseline;
    };
    // The descent is negative, so the height is ascent minus descent. At the top the baseline lies
    // one ascent below y = 100; in the middle the block's top is at 50 + height / 2; at the bottom
    // the baseline is raised by -descent so that the line's lowest part touches 0.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 100 - ascent},
        {TextAnchor::UpperCenter, (400 - w) / 2, 100 - ascent},
        {TextAnchor::UpperRight, 400 - w, 100 - ascent},
        {TextAnchor::MiddleCenter, (400 - w) / 2, 50 + height / 2 - ascent},
        {TextAnchor::LowerRight, 400 - w, -descent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextLayout layout = LayoutText(*font, "Hi", TextSettings{40, c.alignment, true, 1}, kArea);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].left, c.left, 1e-3f);
        EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 1e-3f);
        ASSERT_EQ(layout.glyphs.size(), 2u);
        EXPECT_NEAR(layout.glyphs[0].pen.x, c.left, 1e-3f);
        EXPECT_EQ(layout.glyphs[1].codepoint, U'i');
    }
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndInsideWordsTooLongForALine) {
    // Exactly "one two" fits, with one unit to spare for rounding, so "three" has to move to the
    // next line.
    const float room = Width("one two") + 1;
    const Rect area{{0, 0}, {room, 500}};
    struct Case {
        const char* text;
        bool wrap;
        std::vector<float> lineWidths;
    };
    // A newline breaks the line in any case, and "two three" is then still too wide and wraps
    // again. Spaces at the end of a line do not count towards its width.
    const Case cases[] = {
        {"one two three", true, {Width("one two"), Width("three")}},
        {"one two three", false, {Width("one two three")}},
        {"one\ntwo three", true, {Width("one"), Width("two"), Width("three")}},
        {"  one", true, {Width("  one")}},  // leading spaces are kept
        {"one two   ", true, {Width("one two")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout = LayoutText(*font, c.text, TextSettings{40, TextAnchor::UpperLeft, c.wrap, 1}, area);
        ASSERT_EQ(layout.lines.size(), c.lineWidths.size());
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            EXPECT_NEAR(layout.lines[i].width, c.lineWidths[i], 1e-3f);
            EXPECT_NEAR(layout.lines[i].left, 0, 1e-3f);
        }
        // Lines step down by the line height.
        if (layout.lines.size() > 1) {
            EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, font->LineHeight(40), 1e-3f);
        }
    }
    // A word wider than the line is broken between letters, every piece fitting.
    TextLayout narrow = LayoutText(*font, "Congratulations", TextSettings{40, TextAnchor::UpperLeft, true, 1},
                                   Rect{{0, 0}, {Width("Congrat") + 1, 500}});
    // How many lines follow depends on the letter widths, so only the first break is checked
    // exactly; the others must just fit.
    ASSERT_GE(narrow.lines.size(), 2u);
    EXPECT_NEAR(narrow.lines[0].width, Width("Congrat"), 1e-3f);
    for (const TextLine& line : narrow.lines) EXPECT_LE(line.width, Width("Congrat") + 1);
    // All 15 letters are still there, so breaking inside a word drops none and adds no hyphen.
    EXPECT_EQ(narrow.glyphs.size(), 15u);
    // Centred lines centre each on its own.
    TextLayout centred = LayoutText(*font, "one two three", TextSettings{40, TextAnchor::UpperCenter, true, 1}, area);
    ASSERT_EQ(centred.lines.size(), 2u);
    EXPECT_NEAR(centred.lines[1].left, (room - Width("three")) / 2, 1e-3f);
}

TEST_F(TextLayoutTest, DecodesUtf8AndSurvivesBadBytes) {
    // C3 A9 is the two-byte form of é, while FF can never occur in UTF-8 and becomes the
    // replacement character U+FFFD. The expected text has no spaces because they produce no placed
    // glyphs.
    TextLayout layout = LayoutText(*font, "1.5k \xC3\xA9t\xC3\xA9 \xFF", TextSettings{40, TextAnchor::UpperLeft, false, 1}, kArea);
    std::u32string got;
    for (const PlacedGlyph& g : layout.glyphs) got += g.codepoint;
    EXPECT_EQ(got, U"1.5k\u00e9t\u00e9\uFFFD");
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const Rect box{{0, 0}, {300, 120}};
    TextSettings s{80, TextAnchor::UpperLeft, true, 1};
    const char* text = "Unlock every colour";
    float size = BestFitSize(*font, text, s, box, 10, 80);
    // The result must stay below the upper bound, otherwise trying one size more would say nothing
    // about the fit.
    EXPECT_LT(size, 80);
    s.fontSize = size;
    Vec2 fitted = MeasureText(*font, text, s, box.width());
    EXPECT_LE(fitted.y, box.height());
    // One size more must overflow in height or width, which shows that the result is the largest
    // fit to within one unit.
    s.fontSize = size + 1;
    Vec2 bigger = MeasureText(*font, text, s, box.width());
    EXPECT_TRUE(bigger.y > box.height() || bigger.x > box.width());
    // The bounds decide the result, not the fontSize left in the settings: short text gets the
    // maximum of 40, and text that cannot fit a 5 by 5 box still gets the minimum of 10.
    EXPECT_EQ(BestFitSize(*font, "OK", s, box, 10, 40), 40);
    EXPECT_EQ(BestFitSize(*font, text, s, Rect{{0, 0}, {5, 5}}, 10, 40), 10);
}

}  // namespace
}  // namespace engine
