#pragma once
// Which of the calls the engine makes to every component a component type overrides: the frame's
// FixedUpdate, Update and LateUpdate, and the physics contacts. The frame loop visits a component
// only in the phases it has code for, the physics world tells it only of the contacts it handles.
#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
class Component;
struct Collision;

enum UpdatePhase : std::uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllUpdatePhases = 7,
};

enum ContactCall : std::uint8_t {
    kTriggerEnterCall = 1,
    kTriggerExitCall = 2,
    kCollisionEnterCall = 4,
    kCollisionStayCall = 8,
    kCollisionExitCall = 16,
    kAllContactCalls = 31,
};

namespace detail {
// A member still of Component itself was not overridden.
template <class Member, class Base> constexpr std::uint8_t IfOverridden(std::uint8_t bit) {
    return std::is_same_v<Member, Base> ? 0 : bit;
}
using FrameCall = void (Component::*)();
using TriggerCall = void (Component::*)(Collider*);
using CollisionCall = void (Component::*)(const Collision&);
}  // namespace detail

// A name that cannot be taken here (an overload set, or not accessible) counts as overridden:
// a wasted visit, never a lost call.
#define ENGINE_OVERRIDE_BIT(T, member, base, bit) \
    [] { \
        if constexpr (requires { &T::member; }) return detail::IfOverridden<decltype(&T::member), base>(bit); \
        else return std::uint8_t(bit); \
    }()

// The phases of objects whose type is exactly T.
template <class T> constexpr std::uint8_t UpdatePhasesOf() {
    return ENGINE_OVERRIDE_BIT(T, FixedUpdate, detail::FrameCall, kFixedUpdatePhase) |
           ENGINE_OVERRIDE_BIT(T, Update, detail::FrameCall, kUpdatePhase) |
           ENGINE_OVERRIDE_BIT(T, LateUpdate, detail::FrameCall, kLateUpdatePhase);
}

// The contact callbacks of objects whose type is exactly T.
template <class T> constexpr std::uint8_t ContactCallsOf() {
    return ENGINE_OVERRIDE_BIT(T, OnTriggerEnter, detail::TriggerCall, kTriggerEnterCall) |
           ENGINE_OVERRIDE_BIT(T, OnTriggerExit, detail::TriggerCall, kTriggerExitCall) |
           ENGINE_OVERRIDE_BIT(T, OnCollisionEnter, detail::CollisionCall, kCollisionEnterCall) |
           ENGINE_OVERRIDE_BIT(T, OnCollisionStay, detail::CollisionCall, kCollisionStayCall) |
           ENGINE_OVERRIDE_BIT(T, OnCollisionExit, detail::CollisionCall, kCollisionExitCall);
}

#undef ENGINE_OVERRIDE_BIT

// Records what a component made as exactly type T overrides, before it joins an object.
void SetOverrides(Component& component, std::uint8_t phases, std::uint8_t contactCalls);
template <class T> void RecordOverrides(Component& component) {
    SetOverrides(component, UpdatePhasesOf<T>(), ContactCallsOf<T>());
}

}  // namespace engine
