// One step: sync, sub-steps, write-back, then the contact callbacks.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/JointBuilder.h"
#include "engine/physics/bullet/WorldState.h"

namespace engine::physics_detail {
namespace {

// A body may travel its own smallest half size per sub-step, so it cannot pass through
// anything without overlapping it once; past this many sub-steps a step gives up on that.
constexpr int kMaxSubSteps = 16;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct SteppingFlag {
    explicit SteppingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~SteppingFlag() { flag_ = false; }
    bool& flag_;
};

// Points are collected sub-step by sub-step, so within a pair the index keeps their order.
bool Before(const auto& a, const auto& b) {
    const auto byKey = a.key <=> b.key;
    return byKey != 0 ? byKey < 0 : a.index < b.index;
}

}  // namespace

void WorldState::Step(float dt) {
    if (stepping_) {
        Log::Warning("Physics.Simulate: called while a step is delivering its contacts; ignored");
        return;
    }
    if (!(dt > 0)) return;
    SteppingFlag flag(stepping_);
    const Clock::time_point start = Clock::now();
    Sync();
    Advance(dt);
    bool written = false;
    for (BodyRecord* b : writeOrder_) written |= EndStep(*b, !written);
    GatherTouching();
    delivery_.Deliver(tracker_.Update(touching_, StillRegistered), samples_);
    cost_.callbackSeconds = delivery_.callbackSeconds();
    cost_.stepSeconds += SecondsSince(start);
    ++cost_.steps;
}

// One pass over the bodies: each starts its step, tells how far it travels in it, and joins the
// few that have something to do in every sub-step.
int WorldState::BeginSteps(float dt) {
    const btVector3 gravity = ToBt(gravity_);
    float worst = 1;
    subStepping_.clear();
    for (const auto& record : bodies_) {
        BodyRecord& b = *record;
        const StepStart start = BeginStep(b, gravity, dt);
        if (b.extent > 0) worst = std::max(worst, start.travel / b.extent);
        if (start.subSteps) subStepping_.push_back(&b);
    }
    return std::min(kMaxSubSteps, static_cast<int>(std::ceil(worst)));
}

void WorldState::Advance(float dt) {
    const int count = BeginSteps(dt);
    raw_.clear();
    rawPoints_.clear();
    for (int k = 0; k < count; ++k) {
        for (BodyRecord* b : subStepping_) BeginSubStep(*b, k, count);
        const float subDt = dt / static_cast<float>(count);
        for (auto& j : joints_) TuneDrive(*j, subDt);
        const Clock::time_point start = Clock::now();
        bullet_.Step(subDt);
        cost_.bulletSeconds += SecondsSince(start);
        CollectContacts(k);
    }
}

// Trigger pairs count while the shapes overlap; solid pairs while Bullet keeps contact points.
void WorldState::CollectContacts(int subStep) {
    bullet_.ForEachContactPoint([&](const Part& a, int childA, const Part& b, int childB, const btManifoldPoint& p) {
        const bool trigger = a.trigger || b.trigger;
        if (trigger && p.getDistance() > 0) return;
        ColliderRecord* ca = a.At(childA);
        ColliderRecord* cb = b.At(childB);
        if (!ca || !cb || !ca->collider || !cb->collider) return;
        const bool aLow = ca->serial < cb->serial;
        const ColliderRecord& low = aLow ? *ca : *cb;
        const ColliderRecord& high = aLow ? *cb : *ca;
        // Bullet's normal points from b towards a.
        ContactSample sample{ToVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                             ToVec3(aLow ? p.m_normalWorldOnB : -p.m_normalWorldOnB), p.getDistance()};
        raw_.push_back({{low.serial, high.serial, trigger}, static_cast<std::uint32_t>(rawPoints_.size())});
        rawPoints_.push_back({low.collider, high.collider, subStep, sample});
    });
}

// One entry per pair, with the contact points of the last sub-step it touched in.
void WorldState::GatherTouching() {
    std::sort(raw_.begin(), raw_.end(), [](const RawContact& a, const RawContact& b) { return Before(a, b); });
    touching_.clear();
    samples_.clear();
    for (std::size_t i = 0; i < raw_.size();) {
        std::size_t end = i;
        while (end < raw_.size() && raw_[end].key == raw_[i].key) ++end;
        auto point = [&](std::size_t k) -> const RawPoint& { return rawPoints_[raw_[k].index]; };
        std::size_t last = end - 1;
        while (last > i && point(last - 1).subStep == point(end - 1).subStep) --last;
        TouchingPair pair{raw_[i].key, point(i).low, point(i).high, 0, 0};
        pair.contactsBegin = static_cast<std::uint32_t>(samples_.size());
        if (!pair.key.trigger)
            for (std::size_t k = last; k < end; ++k) samples_.push_back(point(k).sample);
        pair.contactsEnd = static_cast<std::uint32_t>(samples_.size());
        touching_.push_back(pair);
        i = end;
    }
}

}  // namespace engine::physics_detail
