/*
 * Turns layer names from the scene's data into numbers and tells the physics world which pairs to
 * ignore. Awake checks the whole layer table first, then looks up each pair and passes it on. Both
 * lists must be filled before that, since later changes to them are not applied.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/LayerMatrix.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::PhysicsSettings, "PhysicsSettings")

namespace engine {

void PhysicsLayer::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("layer", layer);
}

void IgnoredLayerPair::Reflect(Reflector& r) {
    r.Field("a", a);
    r.Field("b", b);
}

void PhysicsSettings::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("layers", layers);
    r.Field("ignoreCollisions", ignoreCollisions);
}

// A bad entry is reported and left out; the others still apply.
void PhysicsSettings::Awake() {
    if (!LayersValid()) return;
    PhysicsWorld& world = scene()->GetSubsystem<PhysicsWorld>();
    for (std::size_t i = 0; i < ignoreCollisions.size(); ++i) {
        // Both sides are looked up before either is tested, so a pair with two unknown names
        // reports both.
        const int a = PairLayer(i, "a", ignoreCollisions[i].a);
        const int b = PairLayer(i, "b", ignoreCollisions[i].b);
        if (a >= 0 && b >= 0) world.IgnoreLayerCollision(a, b);
    }
}

// The first match wins, which LayersValid relies on to find duplicate names.
int PhysicsSettings::LayerNamed(std::string_view name) const {
    for (const PhysicsLayer& l : layers)
        if (l.name == name) return l.layer;
    return -1;
}

// Names stand for numbers only while the table is sound, so a bad table applies nothing.
bool PhysicsSettings::LayersValid() const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const PhysicsLayer& l = layers[i];
        // Looking up the entry's own name finds the first entry that bears it. With ('a', 3)
        // before ('a', 5), the second gets 3 instead of 5 and is refused. A repeat with the same
        // name and number passes, since the name still means one layer.
        const char* problem = !physics_detail::IsLayer(l.layer) ? "is not between 0 and 31"
                              : LayerNamed(l.name) != l.layer   ? "has a name taken by an earlier layer"
                                                                : nullptr;
        if (!problem) continue;
        Log::Error("PhysicsSettings on '", gameObject()->name(), "': layers[", i, "] ('", l.name, "', ", l.layer, ") ",
                   problem, "; no layer collisions are ignored");
        return false;
    }
    return true;
}

int PhysicsSettings::PairLayer(std::size_t pair, const char* side, const std::string& name) const {
    const int layer = LayerNamed(name);
    // LayersValid has already ruled out negative layer numbers, so a negative result can only mean
    // an unknown name.
    if (layer < 0)
        Log::Error("PhysicsSettings on '", gameObject()->name(), "': ignoreCollisions[", pair, "].", side,
                   " names no layer: '", name, "'");
    return layer;
}

}  // namespace engine
