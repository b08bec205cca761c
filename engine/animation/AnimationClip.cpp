/*
 * Reads a clip's fields by reflection, settles its length and turns play time into the clip's own
 * time. OnValidate may derive the length from the keys, so it needs the curves that Reflect fills.
 * LocalTime goes through Length, which keeps the divisor in Wrap above zero.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/FloatBits.h"
#include "engine/reflect/CurveField.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::AnimationClip, "AnimationClip")

namespace {
constexpr float kShortest = 1e-4f;

// A crowd in step wraps the very same time many times a frame; fmod is dear next to a compare.
float Wrap(float time, float length) {
    struct Last {
        std::uint32_t time = 0, length = 0;
        float wrapped = 0;
        bool set = false;
    };
    thread_local Last last;
    const std::uint32_t timeBits = FloatBits(time), lengthBits = FloatBits(length);
    if (!last.set || last.time != timeBits || last.length != lengthBits) {
        // fmod keeps the sign of the time, so a negative remainder moves up by one length: with
        // length 2, a time of 5 gives 1 and -0.5 gives 1.5.
        const float t = std::fmod(time, length);
        last = {timeBits, lengthBits, t < 0 ? t + length : t, true};
    }
    return last.wrapped;
}

float LastKeyTime(const AnimationClip& clip) {
    // Stays 0 when no curve has a key; Length() then falls back to kShortest.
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
    // Written as a negation so that NaN is caught along with zero and negative lengths.
    if (!(length > 0)) length = LastKeyTime(*this);
}

float AnimationClip::Length() const { return std::max(length, kShortest); }

float AnimationClip::LocalTime(float time, bool looping) const {
    const float l = Length();
    return looping ? Wrap(time, l) : std::clamp(time, 0.0f, l);
}

}  // namespace engine
