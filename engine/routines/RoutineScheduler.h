#pragma once
// Keeps the suspended routines of one scene and resumes them at their points of the frame, in
// the order they began waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Scene;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its state (finished when it already ended).
    std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
    void Stop(RoutineState& state);

    void WaitSeconds(RoutineState& state, float seconds);
    void WaitFrame(RoutineState& state);
    void WaitEndOfFrame(RoutineState& state);
    void WaitFixedStep(RoutineState& state);
    void WaitCondition(RoutineState& state, std::function<bool()> predicate, bool until);

    // Frame points (step 5, step 8 and right after each fixed step).
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void ResumeFixedStepWaits();

    std::size_t WaitingCount() const;

private:
    enum class Kind { Seconds, Frame, Condition };
    struct Waiter {
        std::shared_ptr<RoutineState> state;
        Kind kind = Kind::Frame;
        std::uint64_t frame = 0;   // frame in which the wait began
        double due = 0;            // game time, for seconds
        std::function<bool()> predicate;
        bool until = true;
    };

    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Due(const Waiter& w) const;
    void ResumeList(std::vector<Waiter>& list, bool checkDue);
    Waiter MakeWaiter(RoutineState& state, Kind kind) const;

    Scene& scene_;
    std::uint64_t nextId_ = 0;
    std::vector<Waiter> frameWaits_;
    std::vector<Waiter> endOfFrameWaits_;
    std::vector<Waiter> fixedStepWaits_;
};

}  // namespace engine
