#pragma once
// Plays one clip at a time on its object without a state machine: a cell's appear animation, a
// popup's shake, a sunflower's sway. Curves drive registered properties (transforms, UI colours).
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseWriter.h"

namespace engine {

class LegacyAnimation : public AnimationPlayer {
public:
    Ref<AnimationClip> clip;                // the default clip
    std::vector<Ref<AnimationClip>> clips;  // others playable by name
    bool playAutomatically = true;          // play the default clip when enabled
    float speed = 1;

    void Reflect(Reflector& r) override;
    void OnEnable() override;

    // Plays the default clip / the clip of that name from its start. A clip already playing goes
    // on where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const { return static_cast<bool>(playing_); }
    bool IsPlaying(std::string_view clipName) const;
    // The default clip or one of `clips`, by name; null when there is none.
    AnimationClip* GetClip(std::string_view clipName) const;
    // Seconds into the playing clip.
    float time() const { return time_; }

protected:
    void AdvanceAnimation(float dt) override;

private:
    bool PlayClip(AnimationClip* which);
    int ChannelsOf(const AnimationClip& which);

    Ref<AnimationClip> playing_;
    float time_ = 0;
    PoseWriter pose_;
    std::vector<std::pair<int, int>> bound_;  // the pose writer's handles, by clip instance id
};

}  // namespace engine
