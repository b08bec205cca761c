#pragma once
// Registered object types by name: how to make one and which editor fields it has.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/ComponentOverrides.h"

namespace engine {

struct FieldOps;

struct FieldInfo {
    std::string name;
    std::ptrdiff_t offset;  // from the object's Object base
    const FieldOps* ops;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type, std::function<std::unique_ptr<Object>()> create, bool isComponent);

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    bool isComponent() const { return isComponent_; }
    std::unique_ptr<Object> Create() const { return create_(); }

    // The type's editor fields, found once from a fresh instance.
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Object>()> create_;
    bool isComponent_;
    mutable bool fieldsKnown_ = false;
    mutable std::vector<FieldInfo> fields_;
};

class TypeRegistry {
public:
    static void Register(std::string name, std::type_index type, std::function<std::unique_ptr<Object>()> create,
                         bool isComponent);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // The registered type of an object; cached by type identity, as cloning asks for every component.
    static const TypeInfo* Of(const Object& object);
    static std::string NameOf(const Object& object);
    static std::vector<std::string> Names();
};

// Field access through the table: the address of a field of `object`.
inline void* FieldAddress(Object& object, const FieldInfo& f) { return reinterpret_cast<char*>(&object) + f.offset; }

class Component;

template <class T> struct TypeRegistration {
    explicit TypeRegistration(const char* name) {
        TypeRegistry::Register(name, std::type_index(typeid(T)), [] {
            auto made = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Component, T>) RecordOverrides<T>(*made);
            return std::unique_ptr<Object>(std::move(made));
        }, std::is_base_of_v<Component, T>);
    }
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a type under the name assets use for it; place in the type's .cpp file.
#define ENGINE_REGISTER_TYPE(Type, Name) \
    static const ::engine::TypeRegistration<Type> ENGINE_CONCAT(engineTypeRegistration_, __LINE__){Name};

}  // namespace engine
