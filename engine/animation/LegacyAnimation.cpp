/*
 * Plays one clip at a time on its object, without a state machine. The Play calls choose the clip
 * and Stop clears it; AdvanceAnimation moves the time, poses the clip at full weight and stops one
 * that has run out. Clips are bound to the pose on first use and found by instance id later.
 */
#include "engine/animation/LegacyAnimation.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::LegacyAnimation, "LegacyAnimation")

void LegacyAnimation::Reflect(Reflector& r) {
    AnimationPlayer::Reflect(r);
    r.Field("clip", clip);
    r.Field("clips", clips);
    r.Field("playAutomatically", playAutomatically);
    r.Field("speed", speed);
}

void LegacyAnimation::OnEnable() {
    AnimationPlayer::OnEnable();
    if (playAutomatically && clip) Play();
}

AnimationClip* LegacyAnimation::GetClip(std::string_view clipName) const {
    if (clip && clip->name() == clipName) return clip.get();
    for (const auto& c : clips)
        if (c && c->name() == clipName) return c.get();
    return nullptr;
}

bool LegacyAnimation::Play() { return PlayClip(clip.get()); }

bool LegacyAnimation::Play(std::string_view clipName) {
    AnimationClip* found = GetClip(clipName);
    if (!found) Log::Warning("LegacyAnimation on '", gameObject()->name(), "': no clip '", clipName, "'");
    // An unknown name passes null on, which returns false and leaves the clip now playing alone.
    return PlayClip(found);
}

bool LegacyAnimation::PlayClip(AnimationClip* which) {
    if (!which) return false;
    // Asking for the clip already playing carries on from its present time; only a different clip
    // starts at 0.
    if (playing_.get() != which) {
        playing_ = which;
        time_ = 0;
    }
    return true;
}

void LegacyAnimation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

bool LegacyAnimation::IsPlaying(std::string_view clipName) const {
    return playing_ && playing_.get()->name() == clipName;
}

int LegacyAnimation::ChannelsOf(const AnimationClip& which) {
    for (const auto& [id, channels] : bound_)
        if (id == which.GetInstanceID()) return channels;
    // The reset comes before the first binding only, as the handles kept in bound_ belong to this
    // pose.
    if (bound_.empty()) pose_.Reset(gameObject());
    bound_.emplace_back(which.GetInstanceID(), pose_.BindClip(which));
    return bound_.back().second;
}

// A clip that does not loop is posed at its end in the advance that reaches it, then stops.
void LegacyAnimation::AdvanceAnimation(float dt) {
    if (!playing_) return;
    const AnimationClip& current = *playing_.get();
    time_ += dt * speed;
    // Decided before posing but acted on last, because current is reached through playing_, which
    // Stop clears. A one-second clip going from 0.95 to 1.05 is held at its end, written, then
    // stopped.
    const bool ended = !current.loop && time_ >= current.Length();
    pose_.Sample(Sample(current, current.LocalTime(time_, current.loop)), ChannelsOf(current), 1);
    WritePose(pose_);
    if (ended) Stop();
}

}  // namespace engine
