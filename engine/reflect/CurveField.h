#pragma once
// Key-framed curves as editor fields: the long form {"keys": [...]} or the short form
// [[time, value, inTangent, outTangent], ...], as Curve.h reads them.
#include "engine/core/Curve.h"
#include "engine/reflect/FieldOps.h"

namespace engine {

template <> struct FieldTraits<AnimationCurve> : detail::NoReferences<AnimationCurve> {
    static bool Load(AnimationCurve& v, const nlohmann::json& j, LoadContext& ctx) {
        CurveJsonResult read = AnimationCurve::FromJson(j);
        if (!read.success) {
            ctx.Fail(read.error);
            return false;
        }
        v = std::move(read.curve);
        return true;
    }
    static void Save(const AnimationCurve& v, nlohmann::ordered_json& out) {
        out = nlohmann::ordered_json::parse(v.ToJson().dump());
    }
};

}  // namespace engine
