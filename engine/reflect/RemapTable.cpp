#include "engine/reflect/RemapTable.h"

namespace engine {

// Open addressing with linear probing over a power-of-two table kept at most half full.
std::size_t RemapTable::IndexOf(const Object* original) const {
    const std::size_t mask = slots_.size() - 1;
    const auto bits = reinterpret_cast<std::uintptr_t>(original);
    std::size_t i = static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (slots_[i].first && slots_[i].first != original) i = (i + 1) & mask;
    return i;
}

Object* RemapTable::Find(const Object* original) const {
    if (slots_.empty() || !original) return nullptr;
    return slots_[IndexOf(original)].second;
}

void RemapTable::Set(const Object* original, Object* copy) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[IndexOf(original)];
    if (!slot.first) ++size_;
    slot = {original, copy};
}

void RemapTable::Grow() {
    // Most copies are a few objects: start small.
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
        if (s.first) slots_[IndexOf(s.first)] = s;
}

}  // namespace engine
