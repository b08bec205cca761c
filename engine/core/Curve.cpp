/*
 * Evaluates key-framed curves and converts them to and from JSON. The constructor and AddKey keep
 * the keys sorted by time, which Evaluate needs for its binary search; it then hands the two keys
 * around the time to a step, Hermite or weighted Bezier formula. Reading goes through a KeyReader
 * that writes its first failure straight into the result, and a curve is built only when every key
 * was read without error.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonLimits.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr double kThird = 1.0 / 3.0;
// Halfway between the largest float and 2^128: every smaller magnitude rounds to a finite float.
constexpr double kFloatLimit = 0x1.ffffffp127;

// The tangents are slopes per unit time while u runs from 0 to 1, hence the factor h. From (0, 0)
// to (2, 4) with both tangents 2, t = 1 gives 0.5 + 2 - 0.5 = 2, on the straight line. The right
// key must be later than the left one, or h is zero.
float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    const double h = static_cast<double>(k1.time) - k0.time;
    const double u = (t - k0.time) / h;
    const double u2 = u * u;
    const double u3 = u2 * u;
    return static_cast<float>((2 * u3 - 3 * u2 + 1) * k0.value + (u3 - 2 * u2 + u) * h * k0.outTangent +
                              (-2 * u3 + 3 * u2) * k1.value + (u3 - u2) * h * k1.inTangent);
}

double Bezier(double p0, double p1, double p2, double p3, double s) {
    const double r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

double BezierSlope(double p0, double p1, double p2, double p3, double s) {
    const double r = 1 - s;
    return 3 * (r * r * (p1 - p0) + 2 * r * s * (p2 - p1) + s * s * (p3 - p2));
}

// The curve parameter whose normalised time is x, for time control points 0, c1, c2, 1.
// Newton steps kept inside a shrinking bracket; a step that leaves it falls back to bisection.
double SolveParameter(double c1, double c2, double x) {
    double lo = 0, hi = 1, s = x;
    for (int i = 0; i < 64; ++i) {
        const double error = Bezier(0, c1, c2, 1, s) - x;
        if (std::abs(error) < 1e-9) break;
        (error < 0 ? lo : hi) = s;
        const double slope = BezierSlope(0, c1, c2, 1, s);
        const double newton = slope > 0 ? s - error / slope : -1.0;  // -1: no usable step
        // The bracket never reaches below 0, so the -1 marker always fails this test and the
        // midpoint is taken.
        s = (newton > lo && newton < hi) ? newton : (lo + hi) / 2;
    }
    return s;
}

// A weight stored on a side that is not weighted is ignored.
double SideWeight(bool weighted, float weight) {
    return weighted ? std::clamp(static_cast<double>(weight), 0.0, 1.0) : kThird;
}

// Solves for the parameter at time t first, then reads the value there. With weight 0.5, a segment
// 4 long and an out-tangent of 2, the left control value lies 0.5 * 4 * 2 = 4 above the key's
// value.
float WeightedBezier(const Keyframe& k0, const Keyframe& k1, float t) {
    const double h = static_cast<double>(k1.time) - k0.time;
    const double w0 = SideWeight(k0.OutWeighted(), k0.outWeight);
    const double w1 = SideWeight(k1.InWeighted(), k1.inWeight);
    const double s = SolveParameter(w0, 1 - w1, (t - k0.time) / h);
    return static_cast<float>(Bezier(k0.value, k0.value + w0 * h * k0.outTangent,
                                     k1.value - w1 * h * k1.inTangent, k1.value, s));
}

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float t) {
    // Must come before the formulas, where an infinite tangent times a zero factor would give NaN.
    // Only the two tangents facing this segment matter.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    if (k0.OutWeighted() || k1.InWeighted()) return WeightedBezier(k0, k1, t);
    return Hermite(k0, k1, t);
}

// ---- JSON ----

constexpr const char* kModeNames[] = {"none", "in", "out", "both"};

std::string Describe(const json& value) { return JsonPreview(value); }

// JSON has no infinity, and the library would write one as null, so it goes out as text that
// KeyReader::Number accepts again.
json TangentToJson(float tangent) {
    if (std::isinf(tangent)) return tangent > 0 ? "inf" : "-inf";
    return tangent;
}

// Reads the members of one key; the first failure is kept in `error` and later reads are skipped.
class KeyReader {
public:
    explicit KeyReader(std::string& error) : error_(error) {}

    void Number(const json* value, const std::string& where, float& out, bool allowInfinite) {
        // An absent member arrives as a null pointer and leaves the field at its default. An
        // explicit JSON null is a value and fails as not being a number.
        if (!error_.empty() || value == nullptr) return;
        if (allowInfinite && value->is_string() && (*value == "inf" || *value == "-inf")) {
            out = (*value == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
            return;
        }
        if (!value->is_number()) return Fail(where, allowInfinite ? "a number or \"inf\"/\"-inf\"" : "a number", *value);
        const double number = value->get<double>();
        // Written as a negation so that NaN is refused too. The check precedes the cast because a
        // double such as 1e39 does not fit a float.
        if (!(std::abs(number) < kFloatLimit)) return Fail(where, "a number within float range", *value);
        out = static_cast<float>(number);
    }

    void Mode(const json* value, const std::string& where, WeightedMode& out) {
        if (!error_.empty() || value == nullptr) return;
        // The index becomes the enum value, so kModeNames must keep the order of WeightedMode. A
        // value that is not a string matches no name and fails.
        for (int i = 0; i < 4; ++i)
            if (*value == kModeNames[i]) {
                out = static_cast<WeightedMode>(i);
                return;
            }
        Fail(where, "\"none\", \"in\", \"out\" or \"both\"", *value);
    }

    // Overwrites whatever error is stored, so callers must reach it only while the error is still
    // empty. A bad time in the third key is reported as "curve keys[2].time: expected a number,
    // got ...".
    void Fail(const std::string& where, const char* expected, const json& got) {
        error_ = "curve" + (where.empty() ? "" : " " + where) + ": expected " + expected + ", got " + Describe(got);
    }

private:
    std::string& error_;
};

// The result points into the object and is valid only as long as that object is neither changed
// nor destroyed.
const json* Member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

Keyframe ReadLongKey(const json& key, const std::string& where, KeyReader& reader) {
    Keyframe k;
    if (!key.is_object()) {
        reader.Fail(where, "an object", key);
        return k;
    }
    reader.Number(Member(key, "time"), where + ".time", k.time, false);
    reader.Number(Member(key, "value"), where + ".value", k.value, false);
    reader.Number(Member(key, "inTangent"), where + ".inTangent", k.inTangent, true);
    reader.Number(Member(key, "outTangent"), where + ".outTangent", k.outTangent, true);
    // Weights of any size are accepted here; SideWeight limits them when the curve is evaluated.
    reader.Number(Member(key, "inWeight"), where + ".inWeight", k.inWeight, false);
    reader.Number(Member(key, "outWeight"), where + ".outWeight", k.outWeight, false);
    reader.Mode(Member(key, "weightedMode"), where + ".weightedMode", k.weightedMode);
    return k;
}

Keyframe ReadShortKey(const json& key, const std::string& where, KeyReader& reader) {
    Keyframe k;
    // The upper limit of four also keeps the index into the fields array below within bounds.
    if (!key.is_array() || key.size() < 2 || key.size() > 4) {
        reader.Fail(where, "[time, value, inTangent, outTangent] (tangents optional)", key);
        return k;
    }
    float* fields[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
    // Only the tangents, from index 2 on, may be infinite: [0, 1, "inf"] is read, ["inf", 1] is
    // refused.
    for (size_t i = 0; i < key.size(); ++i)
        reader.Number(&key[i], where + "[" + std::to_string(i) + "]", *fields[i], i >= 2);
    return k;
}

}  // namespace

const char* WeightedModeName(WeightedMode mode) { return kModeNames[static_cast<int>(mode)]; }

// The sort has to be stable: with two keys at the same time, their given order decides which value
// comes before the jump and which after.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // The tangents left out default to 0, which gives the flat ends.
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value}, {t1, value}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Written as "not after" so that a NaN time reads the first key instead of searching.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key after t. The two checks above put t strictly between the first and last
    // key, so a left neighbour exists and the segment's length is above zero. With keys at 0, 1, 1
    // and 2, t = 1 starts from the second key at 1.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                        [](float time, const Keyframe& key) { return time < key.time; });
    return EvaluateSegment(*(right - 1), *right, t);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Inserts after keys of the same time, matching the order the constructor's stable sort gives.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

json AnimationCurve::ToJson() const {
    // Starts as an array because a default json is null: an empty curve is written as {"keys":[]},
    // which FromJson reads back.
    json keys = json::array();
    for (const Keyframe& k : keys_)
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", TangentToJson(k.inTangent)},
                        {"outTangent", TangentToJson(k.outTangent)},
                        {"inWeight", k.inWeight},
                        {"outWeight", k.outWeight},
                        {"weightedMode", WeightedModeName(k.weightedMode)}});
    return {{"keys", keys}};
}

CurveJsonResult AnimationCurve::FromJson(const json& source) {
    CurveJsonResult result;
    // The reader holds a reference to result.error, so a failure in any helper shows up there and
    // ends the loop below.
    KeyReader reader(result.error);
    const json* longList = source.is_object() ? Member(source, "keys") : nullptr;
    const bool longForm = longList != nullptr && longList->is_array();
    if (!longForm && !source.is_array()) {
        reader.Fail("", "{\"keys\":[...]} or [[time, value, ...], ...]", source);
        return result;
    }
    std::vector<Keyframe> keys;
    const json& list = longForm ? *longList : source;
    for (size_t i = 0; i < list.size() && result.error.empty(); ++i) {
        const std::string where = "keys[" + std::to_string(i) + "]";
        keys.push_back(longForm ? ReadLongKey(list[i], where, reader) : ReadShortKey(list[i], where, reader));
    }
    result.success = result.error.empty();
    // Keys may be listed in any order, as the constructor sorts them. On failure the curve stays
    // empty and the keys read so far are dropped; an empty list succeeds.
    if (result.success) result.curve = AnimationCurve(std::move(keys));
    return result;
}

CurveJsonResult AnimationCurve::FromJsonText(std::string_view text) {
    // Runs on the raw text, so input that nests too deeply never reaches the parser.
    if (NestsDeeperThan(text)) return {false, "curve: text nests deeper than " + std::to_string(kMaxJsonNesting) + " levels", {}};
    try {
        return FromJson(json::parse(text.begin(), text.end()));
    } catch (const json::exception& e) {
        return {false, std::string("curve: text is not valid JSON: ") + e.what(), {}};
    }
}

}  // namespace engine
