#pragma once
// An axis-aligned rectangle: UI rects in local or canvas units, screen areas in pixels.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect FromMinSize(const Vec2& min, const Vec2& size) { return {min, min + size}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const { return o.min.x < max.x && o.max.x > min.x && o.min.y < max.y && o.max.y > min.y; }
    // The common part; an empty rect (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    // The point at normalised coordinates (0,0 = min, 1,1 = max).
    Vec2 PointAt(const Vec2& t) const { return min + size() * t; }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
