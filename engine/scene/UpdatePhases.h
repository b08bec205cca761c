#pragma once
// Which of the per-frame calls (FixedUpdate, Update, LateUpdate) a component type overrides, so
// the frame loop visits a component only in the phases it has code for.
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

enum UpdatePhase : std::uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllUpdatePhases = 7,
};

namespace detail {
// A member still of Component itself was not overridden.
template <class Member> constexpr std::uint8_t PhaseIfOverridden(std::uint8_t phase) {
    return std::is_same_v<Member, void (Component::*)()> ? 0 : phase;
}
}  // namespace detail

// The phases of objects whose type is exactly T. A name that cannot be taken here (an overload
// set, or not accessible) counts as overridden: a wasted visit, never a lost call.
template <class T> constexpr std::uint8_t UpdatePhasesOf() {
    std::uint8_t phases = 0;
    if constexpr (requires { &T::FixedUpdate; })
        phases |= detail::PhaseIfOverridden<decltype(&T::FixedUpdate)>(kFixedUpdatePhase);
    else
        phases |= kFixedUpdatePhase;
    if constexpr (requires { &T::Update; })
        phases |= detail::PhaseIfOverridden<decltype(&T::Update)>(kUpdatePhase);
    else
        phases |= kUpdatePhase;
    if constexpr (requires { &T::LateUpdate; })
        phases |= detail::PhaseIfOverridden<decltype(&T::LateUpdate)>(kLateUpdatePhase);
    else
        phases |= kLateUpdatePhase;
    return phases;
}

// Records the phases of a component made as exactly type T, before it joins an object.
void SetUpdatePhases(Component& component, std::uint8_t phases);

}  // namespace engine
