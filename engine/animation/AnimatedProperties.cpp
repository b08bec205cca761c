#include "engine/animation/AnimatedProperties.h"

#include <map>

#include "engine/animation/EulerCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;
using Table = std::map<Key, AnimatedProperty, std::less<>>;

void Store(const Vec3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vec3 Load(const float* in) { return {in[0], in[1], in[2]}; }

void AddTransformProperties(Table& table) {
    auto add = [&table](const char* name, Vec3 (*get)(const Transform&), void (*set)(Transform&, const Vec3&)) {
        table[{"Transform", name}] = {3, [](const Component& c) { return dynamic_cast<const Transform*>(&c) != nullptr; },
                                      [get](const Component& c, float* out) { Store(get(static_cast<const Transform&>(c)), out); },
                                      [set](Component& c, const float* in) { set(static_cast<Transform&>(c), Load(in)); }};
    };
    add("localPosition", [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vec3& v) { t.localPosition(v); });
    // Euler degrees, as designers key rotations. Set as Transform::localEulerAngles does, through
    // the cache, as a crowd in step sets the same angles many times a frame.
    add("localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vec3& v) {
            thread_local EulerCache cache;
            t.localRotation(cache.Rotation(v));
        });
    add("localScale", [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vec3& v) { t.localScale(v); });
}

Table& Instance() {
    static Table table = [] {
        Table t;
        AddTransformProperties(t);
        return t;
    }();
    return table;
}

}  // namespace

void AnimatedProperties::Add(std::string componentType, std::string property, AnimatedProperty p) {
    if (p.size < 1 || p.size > 4) {
        Log::Error("animated property ", componentType, ".", property, ": ", p.size, " channels (1 to 4 allowed)");
        return;
    }
    Instance()[{std::move(componentType), std::move(property)}] = std::move(p);
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view componentType, std::string_view property) {
    auto& table = Instance();
    auto it = table.find(Key(componentType, property));
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine
