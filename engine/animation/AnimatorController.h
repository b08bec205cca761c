#pragma once
// The state machine an animator plays: parameters with defaults, and layers of states (each a clip
// with its speed and looping) joined by transitions on conditions, exit times and durations.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldOps.h"

namespace engine {

class Reflector;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM_NAMES(AnimatorParameterType, "Float", "Int", "Bool", "Trigger")

// If: a trigger is set or a bool is true. IfNot: a bool is false. The others compare a float or an
// int with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals };
ENGINE_ENUM_NAMES(ConditionMode, "If", "IfNot", "Greater", "Less", "Equals")

// How a state loops: as its clip says, or always, or never.
enum class StateLoop { FromClip, Loop, Once };
ENGINE_ENUM_NAMES(StateLoop, "FromClip", "Loop", "Once")

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    void Reflect(Reflector& r);
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    void Reflect(Reflector& r);

    int parameterIndex = -1;  // resolved by the controller
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;    // normalised time of the state being left
    float duration = 0;    // seconds of blending; the state changes when it ends (0: at once)
    bool canTransitionToSelf = false;  // for transitions from any state
    void Reflect(Reflector& r);

    int target = -1;  // resolved state index; -1 never fires
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    StateLoop loop = StateLoop::FromClip;
    std::vector<AnimatorTransition> transitions;
    void Reflect(Reflector& r);

    // Inline: every animator asks each frame.
    bool Looping() const {
        if (loop == StateLoop::FromClip) return clip && clip->loop;
        return loop == StateLoop::Loop;
    }
    // Seconds of one play; a state without a clip lasts one second.
    float Length() const { return clip ? clip->Length() : 1.0f; }
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    void Reflect(Reflector& r);

    int defaultIndex = -1;  // resolved; -1 when the layer has no states
    int FindState(std::string_view stateName) const;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void Reflect(Reflector& r) override;
    // Resolves names to indices; problems are logged naming the controller and the field, and the
    // transitions they touch never fire. Code that builds a controller calls it when done.
    void OnValidate() override;

    int FindParameter(std::string_view name) const;

private:
    void ResolveLayer(AnimatorLayer& layer, const std::string& where);
    void ResolveTransition(AnimatorTransition& t, const AnimatorLayer& layer, const std::string& where);
    bool ResolveCondition(AnimatorCondition& c, const std::string& where);
    std::string Describe() const;
};

}  // namespace engine
