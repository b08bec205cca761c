/*
 * Maps each kind of C++ field to a FieldTraits specialization and wraps its functions in a
 * FieldOps table of plain function pointers, so that code holding only a void pointer can work on
 * the field. Reflector::Field picks the table by the field's static type. Vectors and records
 * build on the traits of their elements and members, so nested data needs no code of its own.
 * Loaders report through the LoadContext and return false; containers go on after a bad element to
 * collect further errors. References are deferred to the context on loading, and Remap redirects
 * them when a tree is copied.
 */
#pragma once
// How each kind of editor field is loaded, written, copied, remapped and searched for references.
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/RemapTable.h"

namespace engine {

class Reflector;
template <class T> struct FieldTraits;

// Called with every reference a field holds (asset unloading follows them).
using RefVisitor = std::function<void(const RefBase&)>;

// The pointers passed in must be to exactly the type the table was made for; nothing checks the
// cast.
struct FieldOps {
    // Sets the field from JSON; reports problems through the context and returns false.
    bool (*load)(void* field, const nlohmann::json& value, LoadContext& ctx);
    void (*save)(const void* field, nlohmann::ordered_json& out);
    // Plain assignment; references are not redirected here, which is the part of remap.
    void (*assign)(void* dst, const void* src);
    // Points references at the copies of their targets; null for kinds without references.
    void (*remap)(void* field, const RemapTable& table);
    // Shows each reference of the field to the visitor; null for kinds without references.
    void (*visitRefs)(const void* field, const RefVisitor& visit);
};

namespace detail {
// Kinds that hold references list them with VisitRefs. One without it shows nothing, so unloading
// takes what it refers to as held from outside and keeps it loaded.
template <class T> void VisitFieldRefs(const T& field, const RefVisitor& visit) {
    if constexpr (requires { FieldTraits<T>::VisitRefs(field, visit); }) FieldTraits<T>::VisitRefs(field, visit);
}
}  // namespace detail

// One table for each T, living as long as the program, so callers may keep its address, as the
// record collector does. Both lambdas under ?: are compiled even when kHasReferences is false, so
// the traits of every field type must have a Remap. The unary plus turns a lambda into a function
// pointer, giving ?: a common type with nullptr.
template <class T> const FieldOps& FieldOpsFor() {
    static const FieldOps ops{
        [](void* f, const nlohmann::json& j, LoadContext& ctx) { return FieldTraits<T>::Load(*static_cast<T*>(f), j, ctx); },
        [](const void* f, nlohmann::ordered_json& out) { FieldTraits<T>::Save(*static_cast<const T*>(f), out); },
        [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); },
        FieldTraits<T>::kHasReferences
            ? +[](void* f, const RemapTable& t) { FieldTraits<T>::Remap(*static_cast<T*>(f), t); }
            : nullptr,
        FieldTraits<T>::kHasReferences
            ? +[](const void* f, const RefVisitor& v) { detail::VisitFieldRefs(*static_cast<const T*>(f), v); }
            : nullptr,
    };
    return ops;
}

namespace detail {
std::string Describe(const nlohmann::json& value);
bool Expect(bool ok, const nlohmann::json& value, const char* expected, LoadContext& ctx);
bool LoadFloats(float* out, int minCount, int maxCount, const nlohmann::json& value, LoadContext& ctx, int* count);
// Supplies the Remap that FieldOpsFor needs to compile. The table itself holds null for these
// kinds, so this one is not called through FieldOps.
template <class T> struct NoReferences {
    static constexpr bool kHasReferences = false;
    static void Remap(T&, const RemapTable&) {}
};
}  // namespace detail

template <> struct FieldTraits<bool> : detail::NoReferences<bool> {
    static bool Load(bool& v, const nlohmann::json& j, LoadContext& ctx) {
        // Strict: the numbers 0 and 1 and the string "true" are refused.
        if (!detail::Expect(j.is_boolean(), j, "true or false", ctx)) return false;
        v = j.get<bool>();
        return true;
    }
    static void Save(const bool& v, nlohmann::ordered_json& out) { out = v; }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldTraits<T> : detail::NoReferences<T> {
    static bool Load(T& v, const nlohmann::json& j, LoadContext& ctx) {
        // A float with no fraction passes, so 3.0 loads as 3 and 3.5 is refused.
        bool ok = j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
        if (!detail::Expect(ok, j, "an integer", ctx)) return false;
        // Compared as a double, before any narrowing: 300 for an 8-bit unsigned field is reported
        // instead of wrapping to 44.
        double d = j.get<double>();
        if (d < static_cast<double>(std::numeric_limits<T>::min()) || d > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Fail("integer out of range: " + detail::Describe(j));
            return false;
        }
        // Integers are read directly, as a double holds them all exactly only up to 2^53.
        v = j.is_number_integer() ? j.get<T>() : static_cast<T>(d);
        return true;
    }
    static void Save(const T& v, nlohmann::ordered_json& out) { out = v; }
};

template <std::floating_point T> struct FieldTraits<T> : detail::NoReferences<T> {
    static bool Load(T& v, const nlohmann::json& j, LoadContext& ctx) {
        // is_number also holds for integers, so 2 loads as 2.0.
        if (!detail::Expect(j.is_number(), j, "a number", ctx)) return false;
        v = j.get<T>();
        return true;
    }
    static void Save(const T& v, nlohmann::ordered_json& out) { out = v; }
};

template <> struct FieldTraits<std::string> : detail::NoReferences<std::string> {
    static bool Load(std::string& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!detail::Expect(j.is_string(), j, "a string", ctx)) return false;
        v = j.get<std::string>();
        return true;
    }
    static void Save(const std::string& v, nlohmann::ordered_json& out) { out = v; }
};

template <> struct FieldTraits<Vec2> : detail::NoReferences<Vec2> {
    // Writes through &v.x as an array, which relies on the components lying side by side in order;
    // Vec3 and Vec4 do the same.
    static bool Load(Vec2& v, const nlohmann::json& j, LoadContext& ctx) { return detail::LoadFloats(&v.x, 2, 2, j, ctx, nullptr); }
    static void Save(const Vec2& v, nlohmann::ordered_json& out) { out = {v.x, v.y}; }
};
template <> struct FieldTraits<Vec3> : detail::NoReferences<Vec3> {
    static bool Load(Vec3& v, const nlohmann::json& j, LoadContext& ctx) { return detail::LoadFloats(&v.x, 3, 3, j, ctx, nullptr); }
    static void Save(const Vec3& v, nlohmann::ordered_json& out) { out = {v.x, v.y, v.z}; }
};
template <> struct FieldTraits<Vec4> : detail::NoReferences<Vec4> {
    static bool Load(Vec4& v, const nlohmann::json& j, LoadContext& ctx) { return detail::LoadFloats(&v.x, 4, 4, j, ctx, nullptr); }
    static void Save(const Vec4& v, nlohmann::ordered_json& out) { out = {v.x, v.y, v.z, v.w}; }
};
// Rotations are written as Euler degrees [x, y, z]; a quaternion [x, y, z, w] is read too.
template <> struct FieldTraits<Quat> : detail::NoReferences<Quat> {
    static bool Load(Quat& v, const nlohmann::json& j, LoadContext& ctx);
    static void Save(const Quat& v, nlohmann::ordered_json& out);
};
// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <> struct FieldTraits<Color> : detail::NoReferences<Color> {
    static bool Load(Color& v, const nlohmann::json& j, LoadContext& ctx);
    static void Save(const Color& v, nlohmann::ordered_json& out);
};

// Enums are written as their index, or by name when the enum lists its names with
// ENGINE_ENUM_NAMES.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T* p) { EnumNameList(p); };

// Takes a name when the enum has a list, otherwise a whole number. The list is indexed by value,
// so its names must follow enumerators that count up from 0 without gaps: with {"Idle", "Run"},
// "Run" loads as value 1.
template <class T>
    requires std::is_enum_v<T>
struct FieldTraits<T> : detail::NoReferences<T> {
    static bool Load(T& v, const nlohmann::json& j, LoadContext& ctx) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                // The null pointer only selects the overload by its type; it is not read.
                auto names = EnumNameList(static_cast<T*>(nullptr));
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (j.get<std::string>() == names[i]) {
                        v = static_cast<T>(i);
                        return true;
                    }
                ctx.Fail("unknown name " + detail::Describe(j));
                return false;
            }
        }
        // A string given to an enum without names lands here and fails as not an integer.
        int raw = 0;
        if (!FieldTraits<int>::Load(raw, j, ctx)) return false;
        v = static_cast<T>(raw);
        return true;
    }
    static void Save(const T& v, nlohmann::ordered_json& out) {
        if constexpr (NamedEnum<T>) {
            auto names = EnumNameList(static_cast<T*>(nullptr));
            auto i = static_cast<std::size_t>(v);
            // A value past the list is written as its number; a negative one turns into a huge
            // index and goes the same way.
            if (i < names.size()) {
                out = names[i];
                return;
            }
        }
        out = static_cast<int>(v);
    }
};

// Use it in the namespace of the enum: the traits find EnumNameList by argument-dependent lookup
// on the Type pointer. The array is static, so the returned span stays valid after the call.
#define ENGINE_ENUM_NAMES(Type, ...)                                       \
    inline std::span<const char* const> EnumNameList(Type*) {               \
        static const char* const names[] = {__VA_ARGS__};                   \
        return names;                                                        \
    }

// References: {"ref": "localId"} inside the file ("instance/localId" into a nested template),
// {"asset": "Path"} for an asset's main object, {"asset": "Path", "ref": "localId"} for an
// object inside another asset, or an inline asset {"type": ...}; null for none.
namespace detail {
bool LoadReference(RefBase& ref, const nlohmann::json& j, LoadContext& ctx, LoadContext::Accept accept);
void SaveReference(const RefBase& ref, nlohmann::ordered_json& out);
void RemapReference(RefBase& ref, const RemapTable& table);
Object* AcceptAs(Object* target, const std::type_info& type, bool (*matches)(Object*));
}  // namespace detail

// Only declared here. The body stands in RefAccept.h, included at the end of this header because
// it needs GameObject as a full type as well as the declarations above.
template <class T> struct RefAccept {
    static Object* Accept(Object* target);
};

// Thin typed shell over the RefBase functions. Accept travels along as a function pointer, so the
// untyped loader can still refuse a target that does not fit T.
template <class T> struct FieldTraits<Ref<T>> {
    static constexpr bool kHasReferences = true;
    static bool Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        return detail::LoadReference(v, j, ctx, &RefAccept<T>::Accept);
    }
    static void Save(const Ref<T>& v, nlohmann::ordered_json& out) { detail::SaveReference(v, out); }
    static void Remap(Ref<T>& v, const RemapTable& t) { detail::RemapReference(v, t); }
    static void VisitRefs(const Ref<T>& v, const RefVisitor& visit) { visit(v); }
};

// Plain records (structs with a Reflect method) nested in fields and arrays.
template <class T>
concept ReflectedRecord = !std::is_base_of_v<Object, T> && requires(T& t, Reflector& r) { t.Reflect(r); };

namespace detail {
// reflect stands for the record's own Reflect, so one compiled body serves all record types;
// record must point to the type that reflect expects.
bool LoadRecordFields(void* record, void (*reflect)(void*, Reflector&), const char* typeName,
                      const nlohmann::json& j, LoadContext& ctx);
void SaveRecordFields(void* record, void (*reflect)(void*, Reflector&), nlohmann::ordered_json& out);
void RemapRecordFields(void* record, void (*reflect)(void*, Reflector&), const RemapTable& table);
void VisitRecordRefs(void* record, void (*reflect)(void*, Reflector&), const RefVisitor& visit);
template <class T> void ReflectRecord(void* p, Reflector& r) { static_cast<T*>(p)->Reflect(r); }
}  // namespace detail

template <ReflectedRecord T> struct FieldTraits<T> {
    static constexpr bool kHasReferences = true;  // found out by visiting; cheap for plain ones
    static bool Load(T& v, const nlohmann::json& j, LoadContext& ctx) {
        return detail::LoadRecordFields(&v, &detail::ReflectRecord<T>, "record", j, ctx);
    }
    static void Save(const T& v, nlohmann::ordered_json& out) {
        // Reflect is not const, hence the cast; saving only reads the fields, as FieldOps::save
        // takes them const.
        detail::SaveRecordFields(const_cast<T*>(&v), &detail::ReflectRecord<T>, out);
    }
    static void Remap(T& v, const RemapTable& t) { detail::RemapRecordFields(&v, &detail::ReflectRecord<T>, t); }
    static void VisitRefs(const T& v, const RefVisitor& visit) {
        detail::VisitRecordRefs(const_cast<T*>(&v), &detail::ReflectRecord<T>, visit);
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static constexpr bool kHasReferences = FieldTraits<T>::kHasReferences;
    static bool Load(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!detail::Expect(j.is_array(), j, "an array", ctx)) return false;
        // Old elements are dropped, so each one loads into a fresh default value. Sizing the
        // vector once, before the loop, also keeps the elements in place: a reference waiting to
        // be resolved would be left behind if later growth moved its element.
        v.clear();
        v.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            LoadScope scope(ctx, "[" + std::to_string(i) + "]");
            ok = FieldTraits<T>::Load(v[i], j[i], ctx) && ok;
        }
        return ok;
    }
    static void Save(const std::vector<T>& v, nlohmann::ordered_json& out) {
        out = nlohmann::ordered_json::array();
        for (const auto& e : v) {
            nlohmann::ordered_json item;
            FieldTraits<T>::Save(e, item);
            out.push_back(std::move(item));
        }
    }
    static void Remap(std::vector<T>& v, const RemapTable& t) {
        for (auto& e : v) FieldTraits<T>::Remap(e, t);
    }
    static void VisitRefs(const std::vector<T>& v, const RefVisitor& visit) {
        // Goes through VisitFieldRefs, since the traits of T may lack VisitRefs.
        for (const auto& e : v) detail::VisitFieldRefs(e, visit);
    }
};

}  // namespace engine

#include "engine/reflect/RefAccept.h"
