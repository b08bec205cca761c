#pragma once
// Children in one column (vertical) or one row (horizontal), each keeping its own size along
// the line, separated by spacing; across the line they keep their size or are stretched to the
// padded area (childForceExpand).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpand = true;  // stretch across the line

    void Reflect(Reflector& r) override;
    void LayoutNow() override;
    Vec2 PreferredLayoutSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0: horizontal row, 1: vertical column
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
