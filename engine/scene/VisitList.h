#pragma once
// Components in the order one phase of the frame calls them. A visit reads the list as it was when
// the visit began: a change made meanwhile (a component calling into the tree) goes to a copy,
// which the next visit reads.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class VisitList {
public:
    class Visit {
    public:
        explicit Visit(VisitList& list) : list_(list), items_(list.items_.data()), size_(list.items_.size()) {
            list_.visiting_ = true;
        }
        ~Visit() {
            list_.visiting_ = false;
            list_.visited_ = {};
        }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        Component* const* begin() const { return items_; }
        Component* const* end() const { return items_ + size_; }

    private:
        VisitList& list_;
        Component* const* items_;
        std::size_t size_;
    };

    Visit Begin() { return Visit(*this); }
    const std::vector<Component*>& items() const { return items_; }
    // The list to change; while a visit is under way, a copy of it, so the visit's items stay put.
    std::vector<Component*>& Edit() {
        if (visiting_ && visited_.empty() && !items_.empty()) {
            visited_ = std::move(items_);
            items_ = visited_;
        }
        return items_;
    }

private:
    std::vector<Component*> items_;
    std::vector<Component*> visited_;  // the buffer a visit under way reads, once items_ was copied
    bool visiting_ = false;
};

}  // namespace engine
