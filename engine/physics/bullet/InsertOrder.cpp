/*
 * Orders points by repeated median splits, level by level, so the first ones taken already spread
 * over the whole set. Each index comes out once; no centres give an empty order.
 */
#include "engine/physics/bullet/InsertOrder.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <utility>

namespace engine::physics_detail {
namespace {

// The range must not be empty. Ties go to the earlier axis: a spread of (4, 4, 2) gives 0.
int WidestAxis(const std::vector<Vec3>& centres, const std::size_t* first, const std::size_t* last) {
    Vec3 lo = centres[*first], hi = lo;
    for (const std::size_t* i = first; i != last; ++i) {
        lo = glm::min(lo, centres[*i]);
        hi = glm::max(hi, centres[*i]);
    }
    const Vec3 spread = hi - lo;
    return spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
}

}  // namespace

std::vector<std::size_t> BalancedInsertOrder(const std::vector<Vec3>& centres) {
    std::vector<std::size_t> indices(centres.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::vector<std::size_t> order;
    order.reserve(indices.size());
    std::deque<std::pair<std::size_t, std::size_t>> ranges{{0, indices.size()}};
    while (!ranges.empty()) {
        const auto [begin, end] = ranges.front();
        ranges.pop_front();
        if (begin >= end) continue;
        std::size_t* first = indices.data() + begin;
        std::size_t* last = indices.data() + end;
        std::size_t* middle = first + (end - begin) / 2;
        const int axis = WidestAxis(centres, first, last);
        // Leaves the lower half before `middle` and the upper half after it, so both remain plain
        // ranges of `indices`. Centres at x = 0, 10, 20, 30, 40 come out as 2, 1, 4, 0, 3.
        std::nth_element(first, middle, last, [&](std::size_t a, std::size_t b) { return centres[a][axis] < centres[b][axis]; });
        order.push_back(*middle);
        const std::size_t mid = static_cast<std::size_t>(middle - indices.data());
        ranges.emplace_back(begin, mid);
        ranges.emplace_back(mid + 1, end);
    }
    return order;
}

}  // namespace engine::physics_detail
