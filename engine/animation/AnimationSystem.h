#pragma once
// Advances every enabled animation player of the scene once per frame, by the scaled frame time,
// after Update and the routines. Players join while enabled, in the order they were enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AnimationPlayer : public Component {
public:
    virtual void AdvanceAnimation(float dt) = 0;
    // Overrides call these first.
    void OnEnable() override;
    void OnDisable() override;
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
};

}  // namespace engine
