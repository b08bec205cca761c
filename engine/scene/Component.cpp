/*
 * Answers a component's questions about name, tag, scene and activity through the game object that
 * holds it, and runs its routines through the scene's scheduler. Nearly all of it reads
 * gameObject_, so the component must have joined an object first. routines_ keeps the states of
 * routines that got past their start, so that StopAllRoutines can reach them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void SetOverrides(Component& component, std::uint8_t phases, std::uint8_t contactCalls) {
    component.updatePhases_ = phases;
    component.contactCalls_ = contactCalls;
}

Transform* Component::transform() const { return gameObject_->transform(); }
Scene* Component::scene() const { return gameObject_->scene(); }

void Component::enabled(bool value) {
    if (value == enabled_ || !CanDisable()) return;
    // Set before the scene is told, so isActiveAndEnabled() already gives the new answer during
    // that call.
    enabled_ = value;
    gameObject_->scene()->OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

const std::string& Component::name() const { return gameObject_->name(); }
void Component::name(std::string value) { gameObject_->name(std::move(value)); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !gameObject_->activeInHierarchy()) {
        Log::Warning("StartRoutine: '", gameObject_->name(), "' is not active; the routine does not run");
        return {};
    }
    // A routine that ends by itself stays listed until the next start clears it out here.
    std::erase_if(routines_, [](const auto& r) { return r->finished; });
    auto state = scene()->routines().Start(this, std::move(routine));
    if (state->finished) return {};
    routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (auto state = handle.state()) scene()->routines().Stop(*state);
    handle.Clear();
}

void Component::StopAllRoutines() {
    for (auto& r : routines_) scene()->routines().Stop(*r);
    routines_.clear();
}

}  // namespace engine
