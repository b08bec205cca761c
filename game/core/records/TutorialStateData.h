#pragma once
// The tutorial progress: the current group and the states of it already done.
#include <memory>
#include <vector>

namespace Plenko::Tutorials {

struct TutorialStateData {
    int groupIndex = 0;
    std::vector<int> tutorialIndices;  // positions in the group's state list, in completion order

    bool IsComplited(int groupsCount) const { return groupIndex >= groupsCount; }
    // The start of the following group, as a new record; this one stays as it is.
    std::shared_ptr<TutorialStateData> GetNext() const {
        auto next = std::make_shared<TutorialStateData>();
        next->groupIndex = groupIndex + 1;
        return next;
    }

    template <class V> void Visit(V& v) {
        v("groupIndex", groupIndex);
        v("tutorialIndices", tutorialIndices);
    }
};

}  // namespace Plenko::Tutorials
