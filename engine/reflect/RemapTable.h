#pragma once
// Originals to copies, for the references of an instantiated tree. A flat table: a copy adds an
// entry for every object and component, and the final road alone makes a thousand copies.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Object;

class RemapTable {
public:
    // The copy of `original`; null when it was not copied.
    Object* Find(const Object* original) const;
    // Records (or replaces) the copy of `original`, which is not null.
    void Set(const Object* original, Object* copy);
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

private:
    using Slot = std::pair<const Object*, Object*>;  // a null original is an empty slot
    std::size_t IndexOf(const Object* original) const;
    void Grow();

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace engine
