#pragma once
// Originals to copies, for the references of an instantiated tree. A flat table: a copy adds an
// entry for every object and component, and the final road alone makes a thousand copies.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Object;

class RemapTable {
public:
    RemapTable() = default;
    RemapTable(const RemapTable&) = delete;
    RemapTable& operator=(const RemapTable&) = delete;

    // The copy of `original`; null when it was not copied.
    Object* Find(const Object* original) const;
    // Records (or replaces) the copy of `original`, which is not null.
    void Set(const Object* original, Object* copy);
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    using Slot = std::pair<const Object*, Object*>;  // a null original is an empty slot
    // Most copies are a few objects (a coin; a place of the final road, a dozen with their
    // components): their table lives in the object itself, with no allocation.
    static constexpr std::size_t kInlineSlots = 32;

    std::size_t IndexOf(const Object* original) const;
    void Grow();

    std::array<Slot, kInlineSlots> inline_{};
    std::vector<Slot> heap_;  // once the inline slots are more than half full
    Slot* slots_ = inline_.data();
    std::size_t capacity_ = kInlineSlots;
    std::size_t size_ = 0;
};

}  // namespace engine
