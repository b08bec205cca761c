/*
 * Turns UTF-8 text into positioned lines and glyphs for one font and size. The text is decoded,
 * split into paragraphs at newlines and broken into lines, then the block is aligned in its area.
 * Measuring, placing and size fitting share the same breaking, width and height helpers, so a size
 * found by fitting breaks into the same lines when laid out in the same area. Y grows upwards, so
 * later lines get smaller baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
constexpr float kFitSlack = 0.01f;  // rounding room when comparing widths

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Kerning is added between neighbours only, so the first character has none. Trailing spaces count
// towards the width, which is why finished lines are trimmed.
float LineWidth(const Font& font, const std::u32string& line, float size) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) width += font.Kerning(line[i - 1], line[i], size);
        width += font.Advance(line[i], size);
    }
    return width;
}

std::u32string TrimEnd(std::u32string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

// Breaks one paragraph (no newlines) into lines no wider than `width`: between words, and inside
// a word only when the word alone is wider than a line.
class LineBreaker {
public:
    LineBreaker(const Font& font, float size, float width, std::vector<std::u32string>& out)
        : font_(font), size_(size), width_(width), out_(out) {}

    // Cuts the text into alternating runs of spaces and words. Spaces join the line without a
    // width check; the next word decides whether to break, and the trim then drops them. An empty
    // paragraph still adds one empty line, so blank lines keep their height.
    void Paragraph(const std::u32string& text) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t end = i;
            const bool space = IsSpace(text[i]);
            while (end < text.size() && IsSpace(text[end]) == space) ++end;
            std::u32string token = text.substr(i, end - i);
            if (space) line_ += token;
            else Word(token);
            i = end;
        }
        out_.push_back(TrimEnd(line_));
        line_.clear();
    }

private:
    bool Fits(const std::u32string& s) const { return LineWidth(font_, s, size_) <= width_ + kFitSlack; }

    // With a width of 10 and every advance 1 without kerning, "aaaa " plus "bbbbbb" is 11, so
    // "aaaa" is finished and "bbbbbb" starts the next line.
    void Word(const std::u32string& word) {
        if (Fits(line_ + word)) {
            line_ += word;
            return;
        }
        std::u32string kept = TrimEnd(line_);
        // Empty when the line held nothing but spaces; those are dropped instead of becoming a
        // blank line.
        if (!kept.empty()) out_.push_back(kept);
        line_.clear();
        for (char32_t c : word) {
            // A character always goes onto an empty line, even when it alone is too wide, so every
            // line takes at least one.
            if (!line_.empty() && !Fits(line_ + c)) {
                out_.push_back(line_);
                line_.clear();
            }
            line_ += c;
        }
    }

    const Font& font_;
    float size_;
    float width_;
    // The caller's vector, which must outlive the breaker; paragraphs append to it.
    std::vector<std::u32string>& out_;
    std::u32string line_;
};

std::vector<std::u32string> BreakLines(const Font& font, std::string_view utf8, const TextSettings& s, float width) {
    std::vector<std::u32string> lines;
    LineBreaker breaker(font, s.fontSize, s.wrap ? width : 1e30f, lines);
    std::u32string paragraph;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n') {
            breaker.Paragraph(paragraph);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph += c;
        }
    }
    // The text after the last newline is a paragraph even when empty: "a\n" gives two lines and
    // empty text gives one, so the result is never empty.
    breaker.Paragraph(paragraph);
    return lines;
}

// Needs at least one line, since the unsigned count would wrap below zero. Spacing stretches the
// gaps between baselines, not the outer edges: 3 lines with a line height of 12, ascent 9 and
// descent -3 give 2 * 12 + 9 + 3 = 36.
float BlockHeight(const Font& font, const TextSettings& s, std::size_t lineCount) {
    float lineHeight = font.LineHeight(s.fontSize) * s.lineSpacing;
    return static_cast<float>(lineCount - 1) * lineHeight + font.Ascent(s.fontSize) - font.Descent(s.fontSize);
}

}  // namespace

Vec2 MeasureText(const Font& font, std::string_view utf8, const TextSettings& settings, float wrapWidth) {
    auto lines = BreakLines(font, utf8, settings, wrapWidth);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, LineWidth(font, line, settings.fontSize));
    return Vec2(widest, BlockHeight(font, settings, lines.size()));
}

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextSettings& s, const Rect& area) {
    TextLayout layout;
    layout.fontSize = s.fontSize;
    auto lines = BreakLines(font, utf8, s, area.width());
    const Vec2 align = AnchorFraction(s.alignment);
    const float height = BlockHeight(font, s, lines.size());
    // Upper edge of the block. In an area from y 0 to 100, a block 40 high aligned to the middle
    // starts at 40 + 60 * 0.5 = 70, leaving 30 above and below. For a block taller than the area
    // the spare height is negative, and the overflow is shared out by the same fraction.
    const float top = area.min.y + height + (area.height() - height) * align.y;
    const float lineHeight = font.LineHeight(s.fontSize) * s.lineSpacing;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::u32string& line = lines[k];
        const float width = LineWidth(font, line, s.fontSize);
        TextLine placed{area.min.x + (area.width() - width) * align.x, width,
                        top - font.Ascent(s.fontSize) - static_cast<float>(k) * lineHeight};
        float x = placed.left;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) x += font.Kerning(line[i - 1], line[i], s.fontSize);
            const float advance = font.Advance(line[i], s.fontSize);
            // Spaces give no glyph but still move the pen.
            if (!IsSpace(line[i]))
                layout.glyphs.push_back({line[i], Vec2(x, placed.baseline), static_cast<int>(k)});
            x += advance;
        }
        layout.lines.push_back(placed);
    }
    return layout;
}

float BestFitSize(const Font& font, std::string_view utf8, TextSettings s, const Rect& area, int minSize, int maxSize) {
    auto fits = [&](int size) {
        s.fontSize = static_cast<float>(size);
        Vec2 m = MeasureText(font, utf8, s, area.width());
        return m.x <= area.width() + kFitSlack && m.y <= area.height() + kFitSlack;
    };
    int lo = minSize, hi = std::max(minSize, maxSize);
    // From here on lo is a size known to fit, which the search relies on.
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {
        // Rounds up so that mid is above lo: with 10 and 11 it tries 11, where rounding down would
        // try 10 again without end.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

}  // namespace engine
