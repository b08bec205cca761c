/*
 * Keeps one bit mask per layer, always written in mirrored pairs, so questions about whole sets of
 * layers come down to ANDs and ORs of rows.
 */
#include "engine/physics/bullet/LayerMatrix.h"

namespace engine::physics_detail {

bool LayerMatrix::Ignore(int a, int b, bool ignore) {
    // Row a alone shows a change: the matrix is symmetric, so row b changes exactly when it does.
    const std::uint32_t before = meets_[Index(a)];
    const auto set = [&](int row, int column) {
        if (ignore) meets_[Index(row)] &= ~LayerBit(column);
        else meets_[Index(row)] |= LayerBit(column);
    };
    set(a, b);
    set(b, a);
    return meets_[Index(a)] != before;
}

bool LayerMatrix::AnyMeet(std::uint32_t a, std::uint32_t b) const {
    // The shift ends the walk after the highest set bit, so an empty set meets nothing.
    for (int layer = 0; a != 0; ++layer, a >>= 1)
        if ((a & 1u) && (meets_[layer] & b)) return true;
    return false;
}

std::uint32_t LayerMatrix::Reach(std::uint32_t layers) const {
    std::uint32_t reach = 0;
    // Layers 0b101 give meets_[0] | meets_[2].
    for (int layer = 0; layers != 0; ++layer, layers >>= 1)
        if (layers & 1u) reach |= meets_[layer];
    return reach;
}

}  // namespace engine::physics_detail
