/*
 * Runs editor-wired callbacks through one process-wide table from method name to typed invokers. A
 * list skips entries whose target reads as null, runs the rest in order and then its listeners. An
 * invoker that refuses the target's type lets the search go on.
 */
#include "engine/reflect/Callbacks.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Built on first use, so registrations run by static objects in other source files find it ready.
std::multimap<std::string, MethodRegistry::Invoker>& Methods() {
    static std::multimap<std::string, MethodRegistry::Invoker> methods;
    return methods;
}
}  // namespace

void MethodRegistry::Register(const char* method, Invoker invoker) { Methods().emplace(method, invoker); }

bool MethodRegistry::Invoke(Object* target, const std::string& method) {
    if (!target) return false;
    auto [begin, end] = Methods().equal_range(method);
    // Types may share a method name, hence the range; the first invoker that accepts the target
    // ends the search.
    for (auto it = begin; it != end; ++it)
        if (it->second(target)) return true;
    // A game object stands for its components, as in the editor.
    if (auto* go = dynamic_cast<GameObject*>(target))
        for (const auto& c : go->components())
            for (auto it = begin; it != end; ++it)
                if (c->IsAlive() && it->second(c.get())) return true;
    Log::Warning("callback: '", target->name(), "' has no method '", method, "'");
    return false;
}

void CallbackEntry::Reflect(Reflector& r) {
    r.Field("target", target);
    r.Field("method", method);
}

void CallbackList::Invoke() const {
    for (const auto& e : entries)
        if (Object* t = e.target.get()) MethodRegistry::Invoke(t, e.method);
    listeners_.Invoke();
}

}  // namespace engine
