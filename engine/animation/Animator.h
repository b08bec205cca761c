#pragma once
// Plays an animator controller on its object: parameters set by name, one state machine per
// layer, and the clips of the current states posing the joints below the object. It advances
// once per frame (AnimationSystem); what is set between two advances is seen by the next one.
// In an advance each layer first moves its time, then takes at most one transition (from any
// state first, then from its state, in list order); none starts while one is blending. A layer
// overrides the layers before it on the channels its clips drive.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseWriter.h"

namespace engine {

class Animator : public AnimationPlayer {
public:
    Ref<AnimatorController> controller;
    float speed = 1;  // playback speed of every layer

    void Reflect(Reflector& r) override;
    void Awake() override;

    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    bool HasParameter(std::string_view name);

    int layerCount();
    // The state the layer is in; during a transition, the state being left. "" without one.
    const std::string& GetCurrentStateName(int layer);
    bool IsInState(int layer, std::string_view stateName);
    // Seconds in the current state over its length: 0.5 halfway, 1.5 halfway through a second loop.
    float GetCurrentStateNormalizedTime(int layer);
    bool IsInTransition(int layer);

protected:
    void AdvanceAnimation(float dt) override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct BoundClip {
        int clipId = 0;  // instance id of the clip
        int channels = 0;  // the pose writer's handle
        memory::PoolVector<int> parameters;  // per parameter curve; -1 drives nothing
    };
    struct Playback {
        int state = -1;
        float time = 0;  // seconds in the state
        int next = -1;   // the state being blended in, -1 when not in a transition
        float nextTime = 0;
        float elapsed = 0;
        float duration = 0;
    };

    // Starts over when the controller was changed; false without a controller.
    bool Ready();
    void Bind(const AnimatorController& c);
    const BoundClip& BindClip(const AnimationClip& clip);
    Value* Parameter(std::string_view name, AnimatorParameterType type);
    void WarnOnce(std::string_view name, const char* problem);
    const Playback* Layer(int layer);

    void StepLayer(const AnimatorLayer& layer, Playback& p, float step);
    const AnimatorTransition* FindTransition(const AnimatorLayer& layer, const Playback& p, float before, float after) const;
    bool Passes(const AnimatorTransition& t, const AnimatorState& current, float before, float after) const;
    bool Holds(const AnimatorCondition& c) const;
    void Consume(const AnimatorTransition& t);
    void Enter(Playback& p, const AnimatorTransition& t);

    void SampleLayer(const AnimatorLayer& layer, const Playback& p);
    void SampleState(const AnimatorState& state, float time, float weight);

    const AnimatorController* active_ = nullptr;  // the controller, while Ready
    int boundId_ = 0;                              // instance id of the controller bound last
    memory::PoolVector<Value> values_;
    memory::PoolVector<Playback> layers_;
    memory::PoolVector<BoundClip> clips_;
    PoseWriter pose_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
