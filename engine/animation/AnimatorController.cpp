/*
 * Exposes a controller's fields to reflection and turns the names in them into indices: default
 * states, transition targets, condition parameters. OnValidate walks down through layers, states,
 * transitions and conditions, and each step extends the path that errors are logged under, such as
 * layers[0].states[2].transitions[1].to. An error doesn't stop the walk, so one pass reports the
 * faults in the whole controller. The indices match the lists only as they stood then: after
 * states or parameters are renamed or reordered, OnValidate has to run again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::AnimatorController, "AnimatorController")

namespace {
// A trigger can only be tested for being set, and Equals is kept to ints. A mode outside the enum
// falls out of the switch and fits nothing.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    using T = AnimatorParameterType;
    switch (mode) {
        case ConditionMode::If: return type == T::Bool || type == T::Trigger;
        case ConditionMode::IfNot: return type == T::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == T::Float || type == T::Int;
        case ConditionMode::Equals: return type == T::Int;
    }
    return false;
}
}  // namespace

void AnimatorParameter::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("defaultFloat", defaultFloat);
    r.Field("defaultInt", defaultInt);
    r.Field("defaultBool", defaultBool);
}

// parameterIndex is left out, as ResolveCondition derives it from the name; target and
// defaultIndex are left out below for the same reason.
void AnimatorCondition::Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("mode", mode);
    r.Field("threshold", threshold);
}

void AnimatorTransition::Reflect(Reflector& r) {
    r.Field("to", to);
    r.Field("conditions", conditions);
    r.Field("hasExitTime", hasExitTime);
    r.Field("exitTime", exitTime);
    r.Field("duration", duration);
    r.Field("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("clip", clip);
    r.Field("speed", speed);
    r.Field("loop", loop);
    r.Field("transitions", transitions);
}

void AnimatorLayer::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("defaultState", defaultState);
    r.Field("states", states);
    r.Field("anyState", anyState);
}

// Exact match in list order: of two states with one name, the later can't be reached by name.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("parameters", parameters);
    r.Field("layers", layers);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// A parameter is a duplicate when the lookup of its name stops at an earlier index: with "a", "b",
// "a", index 2 finds 0 and is reported. It stays in the list, so the indices of the others don't
// shift.
void AnimatorController::OnValidate() {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (FindParameter(parameters[i].name) != static_cast<int>(i))
            Log::Error(Describe(), ": parameters[", i, "]: the name '", parameters[i].name,
                       "' is used twice; the first one counts");
    for (std::size_t i = 0; i < layers.size(); ++i) ResolveLayer(layers[i], "layers[" + std::to_string(i) + "]");
}

void AnimatorController::ResolveLayer(AnimatorLayer& layer, const std::string& where) {
    // The first state also stands in when the named default isn't found, so a layer has no default
    // only if it has no states.
    layer.defaultIndex = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
        const int found = layer.FindState(layer.defaultState);
        if (found >= 0) layer.defaultIndex = found;
        else Log::Error(Describe(), ": ", where, ".defaultState: no state '", layer.defaultState, "'");
    }
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
        AnimatorState& state = layer.states[s];
        const std::string at = where + ".states[" + std::to_string(s) + "]";
        if (layer.FindState(state.name) != static_cast<int>(s))
            Log::Error(Describe(), ": ", at, ": the state name '", state.name, "' is used twice");
        for (std::size_t t = 0; t < state.transitions.size(); ++t)
            ResolveTransition(state.transitions[t], layer, at + ".transitions[" + std::to_string(t) + "]");
    }
    for (std::size_t t = 0; t < layer.anyState.size(); ++t)
        ResolveTransition(layer.anyState[t], layer, where + ".anyState[" + std::to_string(t) + "]");
}

// One bad condition disables the whole transition. Dropping just that condition would let the
// transition fire more readily than its data says.
void AnimatorController::ResolveTransition(AnimatorTransition& t, const AnimatorLayer& layer, const std::string& where) {
    t.target = layer.FindState(t.to);
    bool ok = t.target >= 0;
    if (!ok) Log::Error(Describe(), ": ", where, ".to: no state '", t.to, "'");
    // The call stands left of && so that it runs for each condition, even after a failure. The
    // other way round, the first failure would leave later conditions unresolved and unreported.
    for (std::size_t c = 0; c < t.conditions.size(); ++c)
        ok = ResolveCondition(t.conditions[c], where + ".conditions[" + std::to_string(c) + "]") && ok;
    if (!ok) t.target = -1;
}

// On a mode that doesn't fit, parameterIndex stays set; the false result makes the caller clear
// the transition's target.
bool AnimatorController::ResolveCondition(AnimatorCondition& c, const std::string& where) {
    c.parameterIndex = FindParameter(c.parameter);
    if (c.parameterIndex < 0) {
        Log::Error(Describe(), ": ", where, ".parameter: no parameter '", c.parameter, "'");
        return false;
    }
    const AnimatorParameterType type = parameters[c.parameterIndex].type;
    if (!ModeFits(c.mode, type)) {
        // The enum value indexes the name list, so the names must keep the order of the
        // enumerators.
        Log::Error(Describe(), ": ", where, ".mode: \"", EnumNameList(static_cast<ConditionMode*>(nullptr))[static_cast<int>(c.mode)],
                   "\" does not fit the ", EnumNameList(static_cast<AnimatorParameterType*>(nullptr))[static_cast<int>(type)], " parameter '", c.parameter, "'");
        return false;
    }
    return true;
}

// A controller without a path is described by its name instead.
std::string AnimatorController::Describe() const {
    return "animator controller '" + (path().empty() ? name() : path()) + "'";
}

}  // namespace engine
