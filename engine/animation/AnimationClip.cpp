#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::AnimationClip, "AnimationClip")

namespace {
constexpr float kShortest = 1e-4f;

float LastKeyTime(const AnimationClip& clip) {
    float last = 0;
    for (const auto& c : clip.curves)
        if (!c.curve.Empty()) last = std::max(last, c.curve.Keys().back().time);
    for (const auto& p : clip.parameters)
        if (!p.curve.Empty()) last = std::max(last, p.curve.Keys().back().time);
    return last;
}
}  // namespace

void ClipCurve::Reflect(Reflector& r) {
    r.Field("path", path);
    r.Field("component", component);
    r.Field("property", property);
    r.Field("curve", curve);
}

void ParameterCurve::Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("curve", curve);
}

void AnimationClip::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("name", displayName_);
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("curves", curves);
    r.Field("parameters", parameters);
}

void AnimationClip::OnValidate() {
    if (!displayName_.empty()) name(displayName_);
    if (!(length > 0)) length = LastKeyTime(*this);
}

float AnimationClip::Length() const { return std::max(length, kShortest); }

float AnimationClip::LocalTime(float time, bool looping) const {
    const float l = Length();
    if (!looping) return std::clamp(time, 0.0f, l);
    float t = std::fmod(time, l);
    return t < 0 ? t + l : t;
}

}  // namespace engine
