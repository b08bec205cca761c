#pragma once
// The order to put many new objects into Bullet's broadphase tree. The tree grows one leaf at a
// time next to the nearest branch and is never rebalanced on insertion, so a row of objects added
// end to end (the places of a road) turns it into a list, and every later insertion and query
// walks all of it. Added middle first, then the middles of the halves, and so on, it stays about
// log2(n) deep.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics_detail {

// Indices into `centres`: each range's median along its widest axis, breadth first.
std::vector<std::size_t> BalancedInsertOrder(const std::vector<Vec3>& centres);

}  // namespace engine::physics_detail
