#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/PoseWriter.h"
#include "engine/scene/Scene.h"

namespace engine {

void AnimationPlayer::OnEnable() { scene()->GetSubsystem<AnimationSystem>().Add(*this); }

void AnimationPlayer::OnDisable() {
    if (auto* system = scene()->FindSubsystem<AnimationSystem>()) system->Remove(*this);
}

std::span<const float> AnimationPlayer::Sample(const AnimationClip& clip, float localTime) {
    return samples_->Of(clip, localTime);
}

void AnimationPlayer::WritePose(PoseWriter& pose) { pose.Write(poses_); }

void AnimationSystem::Add(AnimationPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    players_.erase(std::remove(players_.begin(), players_.end(), &player), players_.end());
}

void AnimationSystem::Advance(float dt) {
    // Players may join or leave while others run; the frame goes through the ones it began with.
    advancing_.assign(players_.begin(), players_.end());
    samples_.Clear();
    poses_.Clear();
    for (AnimationPlayer* p : advancing_) {
        // Destroyed during this frame: it leaves the list at the end of the frame.
        if (!p->IsAlive() || !p->isActiveAndEnabled()) continue;
        p->samples_ = &samples_;
        p->poses_ = &poses_;
        Scene::SafeCall(*p, "animation", [p, dt] { p->AdvanceAnimation(dt); });
        p->samples_ = nullptr;
        p->poses_ = nullptr;
    }
}

}  // namespace engine
