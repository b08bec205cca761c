#pragma once
// What a component that sizes its element from its content reports (layout groups, texts).
#include "engine/core/Math.h"

namespace engine {

class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    // The size the content wants, in the element's units.
    virtual Vec2 PreferredLayoutSize() const = 0;
};

}  // namespace engine
