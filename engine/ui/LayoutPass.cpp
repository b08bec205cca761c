/*
 * Runs each kind of layout part as one complete pass, so later kinds work from rects already
 * adjusted.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/ui/CanvasTree.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EdgeFit.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

template <class T> void ForEachActive(const std::vector<T*>& parts, void (T::*method)()) {
    // Tested right before each call, so a part that an earlier one disabled is skipped.
    for (T* t : parts)
        if (t->isActiveAndEnabled()) (t->*method)();
}

}  // namespace

void RunLayout(const CanvasTree& tree) {
    ForEachActive(tree.edgeFitters, &EdgeFitter::FitNow);
    ForEachActive(tree.sizeFitters, &ContentSizeFitter::FitNow);
    ForEachActive(tree.groups, &LayoutGroup::LayoutNow);
}

}  // namespace engine
