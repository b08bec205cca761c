#pragma once
// Children in cells of one size, row by row from the top-left: with a fixed column count, or
// as many columns as fit the width (Flexible).
#include "engine/reflect/FieldOps.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount };
ENGINE_ENUM_NAMES(GridConstraint, "Flexible", "FixedColumnCount")

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Reflect(Reflector& r) override;
    void LayoutNow() override;
    Vec2 PreferredLayoutSize() const override;

    int ColumnCount(int childCount) const;
};

}  // namespace engine
