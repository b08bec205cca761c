#pragma once
// Key-framed curves: easing, jump heights and the flight paths that designers shape in assets.
//
// Between two keys with no weighted side the curve is the cubic Hermite segment through their
// values with the left key's out-tangent and the right key's in-tangent (slopes per unit time).
// A weighted side turns the segment into a Bezier curve in (time, value): the control point of
// a side sits at weight × segment length from its key along its tangent, where an unweighted
// side uses 1/3 (which is exactly the Hermite segment). Weights are clamped to [0, 1], which
// keeps time monotonic along the segment so every time has one value. An infinite tangent on
// either side makes the segment a step that holds the left key's value.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WeightedMode { None, In, Out, Both };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    WeightedMode weightedMode = WeightedMode::None;

    bool InWeighted() const { return weightedMode == WeightedMode::In || weightedMode == WeightedMode::Both; }
    bool OutWeighted() const { return weightedMode == WeightedMode::Out || weightedMode == WeightedMode::Both; }
};

struct CurveJsonResult;

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; keys with equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: v0 + (v1 - v0) · u²(3 − 2u).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // 0 for an empty curve; outside the keys the end values are held.
    float Evaluate(float t) const;

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // Long form {"keys":[{...}]}; infinite tangents are written as "inf" / "-inf".
    nlohmann::json ToJson() const;
    // Long form, or the short form [[time, value, inTangent, outTangent], ...] where the
    // tangents may be left out. Never throws: a bad member gives an error naming it and its value.
    static CurveJsonResult FromJson(const nlohmann::json& json);
    static CurveJsonResult FromJsonText(std::string_view text);

private:
    std::vector<Keyframe> keys_;
};

struct CurveJsonResult {
    bool success = false;
    std::string error;
    AnimationCurve curve;
};

const char* WeightedModeName(WeightedMode mode);

}  // namespace engine
