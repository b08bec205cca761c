#pragma once
// Editor-wired callbacks: a list of (target object, method name) entries set in an asset, plus
// listeners added by code. Methods are found in a registry filled by ENGINE_REGISTER_METHOD.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Reflector;

class MethodRegistry {
public:
    using Invoker = bool (*)(Object* target);  // false when the target is not of the method's type
    static void Register(const char* method, Invoker invoker);
    // Calls the named method on the target; false (with a warning) when none fits.
    static bool Invoke(Object* target, const std::string& method);
};

struct CallbackEntry {
    Ref<Object> target;
    std::string method;
    void Reflect(Reflector& r);
};

class CallbackList {
public:
    std::vector<CallbackEntry> entries;

    void AddListener(Delegate<> listener) { listeners_.Add(std::move(listener)); }
    void RemoveListener(const Delegate<>& listener) { listeners_.Remove(listener); }
    void RemoveAllListeners() { listeners_.Clear(); }
    // The wired entries in order, then the listeners.
    void Invoke() const;

private:
    Event<> listeners_;
};

template <> struct FieldTraits<CallbackList> {
    static constexpr bool kHasReferences = true;
    static bool Load(CallbackList& v, const nlohmann::json& j, LoadContext& ctx) {
        return FieldTraits<std::vector<CallbackEntry>>::Load(v.entries, j, ctx);
    }
    static void Save(const CallbackList& v, nlohmann::ordered_json& out) {
        FieldTraits<std::vector<CallbackEntry>>::Save(v.entries, out);
    }
    static void Remap(CallbackList& v, const RemapTable& t) { FieldTraits<std::vector<CallbackEntry>>::Remap(v.entries, t); }
    static void VisitRefs(const CallbackList& v, const RefVisitor& visit) {
        FieldTraits<std::vector<CallbackEntry>>::VisitRefs(v.entries, visit);
    }
};

template <class T, void (T::*Method)()> struct MethodRegistration {
    explicit MethodRegistration(const char* name) {
        MethodRegistry::Register(name, [](Object* target) {
            auto* t = dynamic_cast<T*>(target);
            if (!t) return false;
            (t->*Method)();
            return true;
        });
    }
};

// Makes Type::Method callable from editor-wired callback lists as "Method".
#define ENGINE_REGISTER_METHOD(Type, Method)                                              \
    static const ::engine::MethodRegistration<Type, &Type::Method> ENGINE_CONCAT(        \
        engineMethodRegistration_, __LINE__){#Method};

}  // namespace engine
