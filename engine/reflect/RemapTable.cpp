/*
 * Finds and stores copies by the original's address. Find and Set share IndexOf, whose probe ends
 * only at a match or an empty slot, so Set makes room before probing.
 */
#include "engine/reflect/RemapTable.h"

namespace engine {

// Open addressing with linear probing over a power-of-two table kept at most half full.
std::size_t RemapTable::IndexOf(const Object* original) const {
    const std::size_t mask = capacity_ - 1;
    const auto bits = reinterpret_cast<std::uintptr_t>(original);
    std::size_t i = static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (slots_[i].first && slots_[i].first != original) i = (i + 1) & mask;
    return i;
}

Object* RemapTable::Find(const Object* original) const {
    if (!original) return nullptr;
    // An unknown original lands on an empty slot, whose copy is null.
    return slots_[IndexOf(original)].second;
}

void RemapTable::Set(const Object* original, Object* copy) {
    // With 32 slots the 17th entry grows the table, since 2 * 17 exceeds 32.
    if (2 * (size_ + 1) > capacity_) Grow();
    Slot& slot = slots_[IndexOf(original)];
    if (!slot.first) ++size_;
    slot = {original, copy};
}

void RemapTable::Grow() {
    std::vector<Slot> bigger(capacity_ * 2);
    // Keeps the former heap slots alive while `from` reads them; on the first growth `from` points
    // at the inline slots.
    std::vector<Slot> old = std::move(heap_);
    const Slot* from = slots_;
    const std::size_t count = capacity_;
    heap_ = std::move(bigger);
    slots_ = heap_.data();
    capacity_ = heap_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (from[i].first) slots_[IndexOf(from[i].first)] = from[i];
}

}  // namespace engine
