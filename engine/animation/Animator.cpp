/*
 * Runs one state machine per layer and turns the current states into a pose and float parameter
 * values. The setters only change values_; nothing reacts until AdvanceAnimation, which steps the
 * layers, samples them into pose_ and then writes it. Parameter and state calls go through Ready,
 * which keeps values_ and layers_ parallel to the controller's own lists. Conditions read values_
 * and clip parameter curves write into it, so a curve can steer a transition from the next advance
 * on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(engine::Animator, "Animator")

namespace {

const std::string kNoState;

// A looping state offers an exit point below one once per cycle; otherwise the exit stays open
// from the moment the normalised time reaches it.
bool ExitReached(float before, float after, float exitTime, bool looping) {
    if (!looping || exitTime >= 1) return after >= exitTime;
    // Looks for a crossing of the exit point: with exitTime 0.75, going from 1.7 to 1.8 takes the
    // floor from 0 to 1 and opens the exit; from 1.8 to 1.9 both floors are 1.
    return std::floor(after - exitTime) > std::floor(before - exitTime);
}

}  // namespace

void Animator::Reflect(Reflector& r) {
    AnimationPlayer::Reflect(r);
    r.Field("controller", controller);
    r.Field("speed", speed);
}

void Animator::Awake() { Ready(); }

// Binds on demand, so a parameter set before Awake already has a value to land in. Taking the
// controller away gives id 0, which counts as a change and drops the old bindings.
bool Animator::Ready() {
    active_ = controller.get();
    const int id = active_ ? active_->GetInstanceID() : 0;
    if (id != boundId_) {
        boundId_ = id;
        values_.clear();
        layers_.clear();
        clips_.clear();
        // The channel handles in clips_ come from this pose, so both are emptied together.
        pose_.Reset(gameObject());
        if (active_) Bind(*active_);
    }
    return active_ != nullptr;
}

void Animator::Bind(const AnimatorController& c) {
    for (const AnimatorParameter& p : c.parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& layer : c.layers) {
        Playback p;
        p.state = layer.defaultIndex;
        layers_.push_back(p);
    }
}

// Binds a clip the first time it is sampled and finds it by instance id afterwards. The reference
// points into clips_, so it holds only until another clip is bound or the controller changes.
const Animator::BoundClip& Animator::BindClip(const AnimationClip& clip) {
    for (const BoundClip& b : clips_)
        if (b.clipId == clip.GetInstanceID()) return b;
    BoundClip b;
    b.clipId = clip.GetInstanceID();
    b.channels = pose_.BindClip(clip);
    for (const ParameterCurve& pc : clip.parameters) {
        const int index = active_->FindParameter(pc.parameter);
        const bool fits = index >= 0 && active_->parameters[index].type == AnimatorParameterType::Float;
        if (!fits)
            Log::Warning("clip '", clip.name(), "' on '", gameObject()->name(), "': no float parameter '", pc.parameter,
                         "' to drive");
        // A curve that drives nothing still gets an entry, because SampleState uses one index for
        // this list and clip.parameters.
        b.parameters.push_back(fits ? index : -1);
    }
    clips_.push_back(std::move(b));
    return clips_.back();
}

// ---- parameters ----

void Animator::WarnOnce(std::string_view name, const char* problem) {
    if (warned_.emplace(name).second)
        Log::Warning("Animator on '", gameObject()->name(), "': ", problem, " '", name, "'");
}

// The type has to match exactly: GetBool on a trigger gets null and warns. The pointer goes into
// values_, so it must not be kept across a change of controller.
Animator::Value* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
    if (!Ready()) {
        WarnOnce(name, "has no controller for the parameter");
        return nullptr;
    }
    const int index = active_->FindParameter(name);
    if (index < 0 || active_->parameters[index].type != type) {
        WarnOnce(name, index < 0 ? "no parameter" : "the parameter has another type:");
        return nullptr;
    }
    return &values_[index];
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Parameter(name, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Bool)) v->b = value;
}

bool Animator::GetBool(std::string_view name) {
    const Value* v = Parameter(name, AnimatorParameterType::Bool);
    return v && v->b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Float)) v->f = value;
}

float Animator::GetFloat(std::string_view name) {
    const Value* v = Parameter(name, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Parameter(name, AnimatorParameterType::Int)) v->i = value;
}

int Animator::GetInteger(std::string_view name) {
    const Value* v = Parameter(name, AnimatorParameterType::Int);
    return v ? v->i : 0;
}

bool Animator::HasParameter(std::string_view name) { return Ready() && active_->FindParameter(name) >= 0; }

// ---- states ----

int Animator::layerCount() { return Ready() ? static_cast<int>(layers_.size()) : 0; }

const Animator::Playback* Animator::Layer(int layer) {
    if (!Ready() || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    return &layers_[layer];
}

const std::string& Animator::GetCurrentStateName(int layer) {
    const Playback* p = Layer(layer);
    if (!p || p->state < 0) return kNoState;
    return active_->layers[layer].states[p->state].name;
}

bool Animator::IsInState(int layer, std::string_view stateName) {
    const Playback* p = Layer(layer);
    return p && p->state >= 0 && GetCurrentStateName(layer) == stateName;
}

float Animator::GetCurrentStateNormalizedTime(int layer) {
    const Playback* p = Layer(layer);
    if (!p || p->state < 0) return 0;
    return p->time / active_->layers[layer].states[p->state].Length();
}

bool Animator::IsInTransition(int layer) {
    const Playback* p = Layer(layer);
    return p && p->next >= 0;
}

// ---- advancing ----

void Animator::AdvanceAnimation(float dt) {
    if (!Ready()) return;
    const float step = dt * speed;
    // Every layer steps before any is sampled, because sampling writes curve-driven floats into
    // values_. In a single loop, an earlier layer's curves would change a later layer's conditions
    // within the same advance.
    for (std::size_t i = 0; i < layers_.size(); ++i) StepLayer(active_->layers[i], layers_[i], step);
    for (std::size_t i = 0; i < layers_.size(); ++i) SampleLayer(active_->layers[i], layers_[i]);
    WritePose(pose_);
}

void Animator::StepLayer(const AnimatorLayer& layer, Playback& p, float step) {
    if (p.state < 0) return;
    const AnimatorState& current = layer.states[p.state];
    if (p.next >= 0) {
        // Both states keep running during a blend, and the incoming one brings its time along.
        // With duration 0.25 and steps of 0.1, the third advance after entering reaches 0.3 and
        // makes it current, at time 0.3 if its speed is 1.
        p.time += step * current.speed;
        p.nextTime += step * layer.states[p.next].speed;
        // Absolute, so a blend also finishes at negative speed; the states' own speeds do not
        // change how long it takes.
        p.elapsed += std::abs(step);
        if (p.elapsed >= p.duration) {
            p.state = p.next;
            p.time = p.nextTime;
            p.next = -1;
        }
        return;
    }
    const float before = p.time / current.Length();
    p.time += step * current.speed;
    const float after = p.time / current.Length();
    if (const AnimatorTransition* t = FindTransition(layer, p, before, after)) {
        Consume(*t);
        Enter(p, *t);
    }
}

inline bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[c.parameterIndex];
    const bool isFloat = active_->parameters[c.parameterIndex].type == AnimatorParameterType::Float;
    switch (c.mode) {
        case ConditionMode::If: return v.b;
        case ConditionMode::IfNot: return !v.b;
        case ConditionMode::Greater: return isFloat ? v.f > c.threshold : v.i > c.threshold;
        case ConditionMode::Less: return isFloat ? v.f < c.threshold : v.i < c.threshold;
        case ConditionMode::Equals: return v.i == static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

// Conditions first: most transitions wait on a parameter, and the exit time needs the clip.
inline bool Animator::Passes(const AnimatorTransition& t, const AnimatorState& current, float before,
                             float after) const {
    // Must come before the conditions, since Holds uses their parameterIndex unchecked.
    if (t.target < 0) return false;
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    // A trigger stays set while the exit time holds the transition back. For a looping state with
    // an exit below one, the conditions must hold in the very advance that crosses the point, or
    // wait for another cycle.
    return !t.hasExitTime || ExitReached(before, after, t.exitTime, current.Looping());
}

const AnimatorTransition* Animator::FindTransition(const AnimatorLayer& layer, const Playback& p, float before,
                                                   float after) const {
    const AnimatorState& current = layer.states[p.state];
    for (const AnimatorTransition& t : layer.anyState) {
        if (t.target == p.state && !t.canTransitionToSelf) continue;
        if (Passes(t, current, before, after)) return &t;
    }
    for (const AnimatorTransition& t : current.transitions)
        if (Passes(t, current, before, after)) return &t;
    return nullptr;
}

// Runs as soon as a transition fires, before later layers step: of two layers waiting on one
// trigger, the earlier takes it and the later finds it unset.
void Animator::Consume(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (active_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger) values_[c.parameterIndex].b = false;
}

void Animator::Enter(Playback& p, const AnimatorTransition& t) {
    // An instant change leaves next unset, so duration is above zero whenever a blend runs and
    // SampleLayer can divide by it.
    if (t.duration <= 0) {
        p.state = t.target;
        p.time = 0;
        return;
    }
    p.next = t.target;
    p.nextTime = 0;
    p.elapsed = 0;
    p.duration = t.duration;
}

void Animator::SampleLayer(const AnimatorLayer& layer, const Playback& p) {
    if (p.state < 0) return;
    SampleState(layer.states[p.state], p.time, 1);
    // The incoming state is sampled over the outgoing one by the elapsed share: 0.1 of 0.4 seconds
    // gives weight 0.25. In the advance that starts the blend, the weight is 0.
    if (p.next >= 0) SampleState(layer.states[p.next], p.nextTime, std::clamp(p.elapsed / p.duration, 0.0f, 1.0f));
}

void Animator::SampleState(const AnimatorState& state, float time, float weight) {
    const AnimationClip* clip = state.clip.get();
    if (!clip) return;
    const BoundClip& bound = BindClip(*clip);
    const float local = clip->LocalTime(time, state.Looping());
    pose_.Sample(Sample(*clip, local), bound.channels, weight);
    for (std::size_t i = 0; i < bound.parameters.size(); ++i) {
        if (bound.parameters[i] < 0) continue;
        float& f = values_[bound.parameters[i]].f;
        const float v = clip->parameters[i].curve.Evaluate(local);
        // At weight 0.25, a parameter at 2 with a curve at 6 becomes 3.
        f = weight >= 1 ? v : f + (v - f) * weight;
    }
}

}  // namespace engine
