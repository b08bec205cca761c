/*
 * Keeps one registry of creatable object types, looked up by name, by std::type_index or by a live
 * object. The name map owns each TypeInfo; the other two maps hold plain pointers to them, and no
 * TypeInfo is removed, so returned pointers stay valid while the registry lives. Field lists are
 * made on first demand from a throwaway prototype, as byte offsets instead of addresses, so they
 * outlast it.
 */
#include "engine/reflect/TypeRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // Hashing a type_index hashes the type's name; the address of its type_info is enough here.
    std::unordered_map<const std::type_info*, const TypeInfo*> byTypeInfo;
};

Registry& Instance() {
    static Registry r;
    return r;
}

class OffsetCollector : public Reflector {
public:
    // Offsets are measured from the Object address, so they are to be added to an Object pointer,
    // not to one of a derived type.
    OffsetCollector(Object& base, std::vector<FieldInfo>& out) : base_(reinterpret_cast<char*>(&base)), out_(out) {}
    void OnField(const char* name, void* field, const FieldOps& ops) override {
        out_.push_back({name, reinterpret_cast<char*>(field) - base_, &ops});
    }

private:
    char* base_;
    std::vector<FieldInfo>& out_;
};

}  // namespace

TypeInfo::TypeInfo(std::string name, std::type_index type, std::function<std::unique_ptr<Object>()> create,
                   bool isComponent)
    : name_(std::move(name)), type_(type), create_(std::move(create)), isComponent_(isComponent) {}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
    if (!fieldsKnown_) {
        // Set before the prototype is made, so a constructor that asks for its own type's fields
        // gets the list as it stands instead of recursing.
        fieldsKnown_ = true;
        auto prototype = create_();
        OffsetCollector collector(*prototype, fields_);
        prototype->Reflect(collector);
    }
    return fields_;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : Fields())
        if (f.name == fieldName) return &f;
    return nullptr;
}

void TypeRegistry::Register(std::string name, std::type_index type, std::function<std::unique_ptr<Object>()> create,
                            bool isComponent) {
    auto& r = Instance();
    if (r.byName.count(name)) {
        Log::Error("type registry: the name '", name, "' is registered twice");
        return;
    }
    // name is copied here, since it is still needed as the map key below.
    auto info = std::make_unique<TypeInfo>(name, type, std::move(create), isComponent);
    r.byType[type] = info.get();
    // Of() also caches misses as null; a type looked up before it was registered would otherwise
    // stay unknown.
    r.byTypeInfo.clear();
    r.byName.emplace(std::move(name), std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = Instance();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = Instance();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object& object) {
    auto& r = Instance();
    const std::type_info* type = &typeid(object);
    auto it = r.byTypeInfo.find(type);
    if (it != r.byTypeInfo.end()) return it->second;
    const TypeInfo* info = Find(std::type_index(*type));
    r.byTypeInfo.emplace(type, info);
    return info;
}

std::string TypeRegistry::NameOf(const Object& object) {
    if (const TypeInfo* t = Of(object)) return t->name();
    // For an unregistered type this is the compiler's own spelling, which differs between
    // compilers.
    return typeid(object).name();
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, info] : Instance().byName) out.push_back(name);
    return out;
}

}  // namespace engine
