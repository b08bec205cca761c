/*
 * Shifts an element's anchored edges from a remembered base, so that repeated calls with the same
 * shifts give the same result instead of adding up.
 */
#include "engine/ui/EdgeFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float EdgeShift(float anchor, float low, float high) {
    if (anchor >= 1) return high;
    if (anchor <= 0) return low;
    return 0;
}
}  // namespace

void EdgeFitter::Awake() { EnsureRectTransform(*gameObject()); }

void EdgeFit::Place(RectTransform& rt, int axis, float low, float high) {
    // Offsets other than those last placed were written by someone else and become the base.
    if (!placed_ || rt.anchoredPosition() != placedPosition_ || rt.sizeDelta() != placedSize_) {
        basePosition_ = rt.anchoredPosition();
        baseSize_ = rt.sizeDelta();
    }
    const float pivot = rt.pivot()[axis];
    // Stretched, size 0, pivot 0.5, shifts -420 and 420: from is -420, to is 420, so the size
    // becomes 840 and the position stays 0.
    const float from = basePosition_[axis] - baseSize_[axis] * pivot + EdgeShift(rt.anchorMin()[axis], low, high);
    const float to = basePosition_[axis] + baseSize_[axis] * (1 - pivot) + EdgeShift(rt.anchorMax()[axis], low, high);
    placedSize_ = baseSize_;
    placedSize_[axis] = to - from;
    // The other axis returns to its base, so one EdgeFit holds a shift along one axis only.
    placedPosition_ = basePosition_;
    placedPosition_[axis] = from + placedSize_[axis] * pivot;
    placed_ = true;
    rt.Set(rt.anchorMin(), rt.anchorMax(), rt.pivot(), placedPosition_, placedSize_);
}

}  // namespace engine
