/*
 * Does the type-erased part of field handling: number arrays, references, nested records,
 * rotations and colours. Loaders check the JSON's shape first and report mismatches through the
 * context, returning false so that the caller can carry on with other fields. Records are walked
 * by handing their Reflect a small Reflector: loading and saving gather the fields into a list
 * first, while remapping and visiting act on each field as it is named. References are deferred to
 * the context, except for inline assets, which are set at once.
 */
#include "engine/reflect/FieldOps.h"

#include <cstdio>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace detail {

std::string Describe(const nlohmann::json& value) {
    std::string s = value.dump();
    // Keeps messages short: a dump of 61 bytes or more becomes its first 57 plus three dots, 60 in
    // all.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

bool Expect(bool ok, const nlohmann::json& value, const char* expected, LoadContext& ctx) {
    if (!ok) ctx.Fail(std::string("expected ") + expected + ", got " + Describe(value));
    return ok;
}

// The whole array is checked before anything is written, so out is untouched on failure. It must
// have room for maxCount floats; elements past the JSON's size keep the caller's defaults, as the
// alpha of a three-number colour does. count may be null.
bool LoadFloats(float* out, int minCount, int maxCount, const nlohmann::json& j, LoadContext& ctx, int* count) {
    bool shape = j.is_array() && static_cast<int>(j.size()) >= minCount && static_cast<int>(j.size()) <= maxCount;
    if (shape)
        for (const auto& e : j) shape = shape && e.is_number();
    std::string what = minCount == maxCount ? "an array of " + std::to_string(minCount) + " numbers"
                                            : "an array of " + std::to_string(minCount) + " to " +
                                                  std::to_string(maxCount) + " numbers";
    if (!Expect(shape, j, what.c_str(), ctx)) return false;
    for (std::size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
    if (count) *count = static_cast<int>(j.size());
    return true;
}

// ---- references ----

bool LoadReference(RefBase& ref, const nlohmann::json& j, LoadContext& ctx, LoadContext::Accept accept) {
    // Cleared first, so null and the failures below leave the field empty rather than holding its
    // former target.
    ref.Reset();
    if (j.is_null()) return true;
    if (j.is_object() && j.contains("type") && !j.contains("ref") && !j.contains("asset")) {
        Object* inlineAsset = ctx.LoadInlineAsset(j);
        if (!inlineAsset) return false;
        Object* accepted = accept(inlineAsset);
        if (!accepted) {
            ctx.Fail("the inline asset " + Describe(j["type"]) + " does not fit this field");
            return false;
        }
        ref.Reset(accepted);
        return true;
    }
    bool shape = j.is_object() && (j.contains("ref") || j.contains("asset"));
    if (shape && j.contains("ref")) shape = j["ref"].is_string();
    if (shape && j.contains("asset")) shape = j["asset"].is_string();
    if (!Expect(shape, j, "a reference {\"ref\": id} or {\"asset\": path}", ctx)) return false;
    // The field is passed on by reference and filled later, so it must stay at the same address
    // until then.
    ctx.DeferReference(ref, j, accept);
    return true;
}

void SaveReference(const RefBase& ref, nlohmann::ordered_json& out) {
    Object* o = ref.object();
    if (!o) {
        out = nullptr;
        return;
    }
    out = {{"instance", o->GetInstanceID()}, {"name", o->name()}};
}

// A target without an entry in the table was not part of the copy, and the reference goes on
// pointing at the original.
void RemapReference(RefBase& ref, const RemapTable& table) {
    Object* o = ref.raw();
    if (!o) return;
    if (Object* copy = table.Find(o)) ref.Reset(copy);
}

// ---- records ----

namespace {
struct RecordField {
    const char* name;
    void* field;
    const FieldOps* ops;
};
class Collector : public Reflector {
public:
    std::vector<RecordField> fields;
    void OnField(const char* name, void* field, const FieldOps& ops) override { fields.push_back({name, field, &ops}); }
};
// The list points into the record itself, so it is good only while the record stays in place.
std::vector<RecordField> Collect(void* record, void (*reflect)(void*, Reflector&)) {
    Collector c;
    reflect(record, c);
    return std::move(c.fields);
}
}  // namespace

bool LoadRecordFields(void* record, void (*reflect)(void*, Reflector&), const char* typeName,
                      const nlohmann::json& j, LoadContext& ctx) {
    if (!Expect(j.is_object(), j, "an object", ctx)) return false;
    auto fields = Collect(record, reflect);
    bool ok = true;
    // Driven by the JSON's keys, not by the fields: a field the JSON leaves out keeps its value,
    // and an unknown key is an error that does not stop the rest.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const RecordField* f = nullptr;
        for (const auto& rf : fields)
            if (it.key() == rf.name) f = &rf;
        if (!f) {
            ctx.Fail(std::string("unknown field '") + it.key() + "' of " + typeName);
            ok = false;
            continue;
        }
        LoadScope scope(ctx, it.key());
        // The load stands left of && so that it runs even after an earlier field failed.
        ok = f->ops->load(f->field, it.value(), ctx) && ok;
    }
    return ok;
}

void SaveRecordFields(void* record, void (*reflect)(void*, Reflector&), nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::object();
    for (const auto& f : Collect(record, reflect)) f.ops->save(f.field, out[f.name]);
}

namespace {
// Remaps each field as the record names it: copies remap every record of every copied list, so
// the fields are not gathered into a list first.
class FieldRemapper : public Reflector {
public:
    explicit FieldRemapper(const RemapTable& table) : table_(table) {}
    void OnField(const char*, void* field, const FieldOps& ops) override {
        if (ops.remap) ops.remap(field, table_);
    }

private:
    const RemapTable& table_;
};

class RefVisitingReflector : public Reflector {
public:
    explicit RefVisitingReflector(const RefVisitor& visit) : visit_(visit) {}
    void OnField(const char*, void* field, const FieldOps& ops) override {
        if (ops.visitRefs) ops.visitRefs(field, visit_);
    }

private:
    const RefVisitor& visit_;
};
}  // namespace

void RemapRecordFields(void* record, void (*reflect)(void*, Reflector&), const RemapTable& table) {
    FieldRemapper remapper(table);
    reflect(record, remapper);
}

void VisitRecordRefs(void* record, void (*reflect)(void*, Reflector&), const RefVisitor& visit) {
    RefVisitingReflector visitor(visit);
    reflect(record, visitor);
}

}  // namespace detail

// ---- rotations and colours ----

bool FieldTraits<Quat>::Load(Quat& v, const nlohmann::json& j, LoadContext& ctx) {
    float f[4] = {0, 0, 0, 1};
    int n = 0;
    if (!detail::LoadFloats(f, 3, 4, j, ctx, &n)) return false;
    // Three numbers are Euler angles; four are x, y, z, w, while the Quat constructor takes w
    // first. Normalizing lets an unscaled quaternion in: [0, 0, 0, 2] becomes the identity.
    v = n == 3 ? math::Euler(Vec3(f[0], f[1], f[2])) : glm::normalize(Quat(f[3], f[0], f[1], f[2]));
    return true;
}

void FieldTraits<Quat>::Save(const Quat& v, nlohmann::ordered_json& out) {
    Vec3 e = math::ToEuler(v);
    out = {e.x, e.y, e.z};
}

namespace {
// "#ff8000" is read at i = 0, 2 and 4 as 255, 128 and 0, giving about (1, 0.5, 0); alpha stays at
// 255, so 1. A nine-character string adds a round at i = 6. c is set only after the last pair was
// read.
bool ParseHexColor(const std::string& s, Color& c) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned byte = 0;
        if (std::sscanf(s.c_str() + 1 + i, "%2x", &byte) != 1) return false;
        v[i / 2] = byte;
    }
    c = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}
}  // namespace

bool FieldTraits<Color>::Load(Color& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) {
        if (ParseHexColor(j.get<std::string>(), v)) return true;
        ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + detail::Describe(j));
        return false;
    }
    float f[4] = {1, 1, 1, 1};
    if (!detail::LoadFloats(f, 3, 4, j, ctx, nullptr)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

void FieldTraits<Color>::Save(const Color& v, nlohmann::ordered_json& out) { out = {v.r, v.g, v.b, v.a}; }

}  // namespace engine
