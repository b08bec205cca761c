#pragma once
// Advances every enabled animation player of the scene once per frame, by the scaled frame time,
// after Update and the routines. Players join while enabled, in the order they were enabled.
#include <span>
#include <vector>

#include "engine/animation/ClipSamples.h"
#include "engine/animation/SharedPoses.h"
#include "engine/scene/Component.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class PoseWriter;

class AnimationPlayer : public Component {
public:
    // Overrides call these first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Called by the animation system only, which lends its clip samples and poses for the call.
    virtual void AdvanceAnimation(float dt) = 0;
    // The clip's curve values at `localTime`, shared with the other players of this advance.
    std::span<const float> Sample(const AnimationClip& clip, float localTime);
    // Writes the pose, taking one worked out by a player in step in this advance where it can.
    void WritePose(PoseWriter& pose);

private:
    friend class AnimationSystem;
    ClipSamples* samples_ = nullptr;
    SharedPoses* poses_ = nullptr;
};

class AnimationSystem : public Subsystem {
public:
    using Subsystem::Subsystem;
    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);
    void Advance(float dt) override;

private:
    std::vector<AnimationPlayer*> players_;
    std::vector<AnimationPlayer*> advancing_;  // this frame's players, kept so frames do not allocate
    ClipSamples samples_;
    SharedPoses poses_;
};

}  // namespace engine
