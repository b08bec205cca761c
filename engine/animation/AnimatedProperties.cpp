/*
 * Keeps one process-wide table of animatable properties, looked up by component type and property
 * name. Registrations arrive through Add, which the Register template calls, while the transform's
 * own fields go in when the table is first used. Find hands out pointers into that table, or null
 * for an unknown pair.
 */
#include "engine/animation/AnimatedProperties.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;
using KeyView = std::pair<std::string_view, std::string_view>;

// Looks names up without copying them into a key: clips bind every curve of every body.
struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.first, k.second}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B> bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
};

using Table = std::map<Key, AnimatedProperty, KeyLess>;

// These entries leave get and set empty and carry a TransformField instead, so callers must check
// the field before calling either.
void AddTransformProperties(Table& table) {
    auto add = [&table](const char* name, TransformField field) {
        table[{"Transform", name}] = {
            3, [](const Component& c) { return dynamic_cast<const Transform*>(&c) != nullptr; }, {}, {}, field};
    };
    add("localPosition", TransformField::Position);
    add("localEulerAngles", TransformField::EulerAngles);  // degrees, as designers key rotations
    add("localScale", TransformField::Scale);
}

Table& Instance() {
    // Built on first use, so a static initialiser in another .cpp file can register whatever the
    // initialisation order.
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
    // Registering the same pair again overwrites the entry in place; map nodes do not move, so
    // pointers from Find stay valid.
    Instance()[{std::move(componentType), std::move(property)}] = std::move(p);
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view componentType, std::string_view property) {
    auto& table = Instance();
    auto it = table.find(KeyView(componentType, property));
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine
