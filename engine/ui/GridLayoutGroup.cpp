/*
 * Arranges child rects in a grid of equal cells and reports the size such a grid needs.
 * ColumnCount serves both LayoutNow and PreferredLayoutSize, so the reported height matches what
 * is placed at the same width. LayoutNow has the base class align the whole block, then place each
 * child by its cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(engine::GridLayoutGroup, "GridLayoutGroup")

namespace engine {
namespace {
// Length of `count` cells of `cell` with `gap` between them.
float Span(int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
}
}  // namespace

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("constraint", constraint);
    r.Field("constraintCount", constraintCount);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    if (constraint == GridConstraint::FixedColumnCount) return std::max(1, constraintCount);
    float step = cellSize.x + spacing.x;
    // One extra spacing makes up for the last cell having no gap after it: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3 columns. A step of zero or less cannot be divided by and gives
    // one column.
    int fit = step > 0 ? static_cast<int>(std::floor((PaddedSize().x + spacing.x) / step)) : 1;
    return std::clamp(fit, 1, std::max(1, childCount));
}

void GridLayoutGroup::LayoutNow() {
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int columns = ColumnCount(n);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (n + columns - 1) / columns;
    // With fewer children than columns, only the occupied cells count, so a short single row is
    // still aligned by its real width.
    const Vec2 block(Span(std::min(columns, n), cellSize.x, spacing.x), Span(rows, cellSize.y, spacing.y));
    const Vec2 origin = BlockOrigin(block);
    for (int i = 0; i < n; ++i) {
        Vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        PlaceChild(*children[i], origin + cell * (cellSize + spacing), cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredLayoutSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int columns = ColumnCount(n);
    const int rows = (n + columns - 1) / columns;
    // A flexible grid derives its columns from its width, so it reports the width it already has.
    const float width = constraint == GridConstraint::FixedColumnCount
                            ? Span(columns, cellSize.x, spacing.x) + padding.left + padding.right
                            : rectTransform().rect().width();
    return Vec2(width, Span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom);
}

}  // namespace engine
