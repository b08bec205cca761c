/*
 * Runs coroutines in steps. Start runs the body up to its first wait; the awaitables here put a
 * waiter into one of three lists through the scheduler; the Resume...Waits calls take waiters off
 * a list and run them to their next wait. Waiters share ownership of the RoutineState while a
 * RoutineHandle holds it weakly, so a waiting routine stays alive without its handle. Return,
 * exception, Stop and a dead owner all end in Finish, which destroys the coroutine frame.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

bool RoutineState::Live() const {
    // The order matters: owner is a plain pointer and may be followed only after the life token
    // says it is alive.
    return !finished && handle && ownerLife && ownerLife->alive && owner->gameObject()->activeInHierarchy();
}

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the type of the current exception. Once it is logged, the coroutine
        // goes on to its final suspend point, where Resume sees it as done and finishes it.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine of ", state && state->owner ? state->owner->gameObject()->name() : std::string("?"),
                   " failed: ", e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitSeconds(s, seconds);
}
void WaitForNextFrame::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitFrame(s);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitEndOfFrame(s);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitFixedStep(s);
}
// Reached only when await_ready found the condition unmet; one that already holds does not suspend
// the routine at all.
void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitCondition(s, predicate, true);
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    auto& s = StateOf(h);
    s.scheduler->WaitCondition(s, predicate, false);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto* list : {&frameWaits_, &endOfFrameWaits_, &fixedStepWaits_})
        for (auto& w : *list) Finish(*w.state);
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    Routine::Handle h = routine.Release();
    if (!h) return state;
    // Must be set before the first resume, as the awaitables reach the scheduler through it.
    h.promise().state = state.get();
    state->handle = h;
    state->owner = owner;
    state->ownerLife = owner->LifeToken();
    state->scheduler = this;
    state->id = ++nextId_;
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(RoutineState& state) { Finish(state); }

void RoutineScheduler::Finish(RoutineState& state) {
    state.finished = true;
    // A frame must not be destroyed while it runs, so a routine that stops itself is only marked
    // here, and Resume destroys it once control returns. Clearing the handle before destroy keeps
    // a Stop made from a local's destructor from destroying the frame twice.
    if (!state.running && state.handle) {
        auto h = state.handle;
        state.handle = nullptr;
        h.destroy();
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (!state.Live()) {
        Finish(state);
        return;
    }
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.finished || state.handle.done()) Finish(state);
}

RoutineScheduler::Waiter RoutineScheduler::MakeWaiter(RoutineState& state, Kind kind) const {
    Waiter w;
    w.state = state.shared_from_this();
    w.kind = kind;
    w.frame = scene_.time().frameCount;
    return w;
}

void RoutineScheduler::WaitSeconds(RoutineState& state, float seconds) {
    // A routine stopped while running is not queued again; this wait hands control back to Resume,
    // which destroys it.
    if (state.finished) return;
    Waiter w = MakeWaiter(state, Kind::Seconds);
    w.due = scene_.time().timeExact + static_cast<double>(seconds);
    frameWaits_.push_back(std::move(w));
}

void RoutineScheduler::WaitFrame(RoutineState& state) {
    if (state.finished) return;
    frameWaits_.push_back(MakeWaiter(state, Kind::Frame));
}

void RoutineScheduler::WaitEndOfFrame(RoutineState& state) {
    if (state.finished) return;
    endOfFrameWaits_.push_back(MakeWaiter(state, Kind::Frame));
}

void RoutineScheduler::WaitFixedStep(RoutineState& state) {
    if (state.finished) return;
    fixedStepWaits_.push_back(MakeWaiter(state, Kind::Frame));
}

void RoutineScheduler::WaitCondition(RoutineState& state, std::function<bool()> predicate, bool until) {
    if (state.finished) return;
    Waiter w = MakeWaiter(state, Kind::Condition);
    w.predicate = std::move(predicate);
    w.until = until;
    frameWaits_.push_back(std::move(w));
}

bool RoutineScheduler::Due(const Waiter& w) const {
    const auto& t = scene_.time();
    // No wait checked here ends in the frame it began: a wait of 0 seconds begun in frame 10 is
    // due in frame 11.
    if (t.frameCount <= w.frame) return false;
    switch (w.kind) {
        case Kind::Frame: return true;
        case Kind::Seconds: return t.timeExact >= w.due;
        case Kind::Condition: return w.predicate() == w.until;
    }
    return true;
}

// Resumes the due waiters of `list` in order. Waits begun while this runs join the list after
// the ones still waiting, so the order of beginning is kept.
void RoutineScheduler::ResumeList(std::vector<Waiter>& list, bool checkDue) {
    if (list.empty()) return;
    std::vector<Waiter> current;
    // Resumed routines may add waits to the list, which could invalidate a loop over it, so the
    // pass works on the swapped-out waiters.
    current.swap(list);
    std::vector<Waiter> kept;
    for (auto& w : current) {
        RoutineState& s = *w.state;
        // Checked per waiter, as a routine resumed earlier in this pass may have stopped this one
        // or deactivated its owner's object.
        if (!s.Live()) {
            Finish(s);
            continue;
        }
        bool due = false;
        if (checkDue) {
            try {
                due = Due(w);
            } catch (const std::exception& e) {
                Log::Error("condition of a routine of ", s.owner->gameObject()->name(), " failed: ", e.what());
                Finish(s);
                continue;
            }
        } else {
            due = true;
        }
        if (due) Resume(s);
        else kept.push_back(std::move(w));
    }
    // With A, B and C waiting and only B due, a new wait of B in this list gives A, C, B.
    kept.insert(kept.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list.swap(kept);
}

void RoutineScheduler::ResumeFrameWaits() { ResumeList(frameWaits_, true); }
// Without the due check, waiters are resumed at the next call, even in the frame their wait began.
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeList(endOfFrameWaits_, false); }
void RoutineScheduler::ResumeFixedStepWaits() { ResumeList(fixedStepWaits_, false); }

std::size_t RoutineScheduler::WaitingCount() const {
    return frameWaits_.size() + endOfFrameWaits_.size() + fixedStepWaits_.size();
}

}  // namespace engine
