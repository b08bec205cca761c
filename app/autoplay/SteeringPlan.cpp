#include "app/autoplay/SteeringPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::autoplay {
namespace {

constexpr float kHorizon = 2.4f;         // seconds looked ahead
constexpr int kSamplesPerStep = 2;       // samples of the obstacle watch per step of a plan
constexpr int kLanes = 11;
constexpr float kGoFor[] = {0.0f, 0.15f, 0.3f, 0.5f, 0.8f, 1.2f, 1.7f, kHorizon};  // ascending: the plans share one run
constexpr std::size_t kWatchedFriends = 14;  // crowd members tested besides the runner
constexpr float kMargin = 0.15f;             // metres kept from every hit shape
constexpr float kFriendFollow = 5.0f;        // how fast a friend takes its place across the road, per second
constexpr float kSwayShare = 0.1f;           // a friend sways by this share of its half-road
constexpr float kSweepLookAhead = 25.0f;     // metres beyond the horizon the next obstacle counts

// Score weights, in metres of road.
constexpr float kPerFriendJoined = 25.0f;
constexpr float kPerCoin = 1.5f;
constexpr float kPerFriendLost = 40.0f;
constexpr float kPerFriendLostWhenStuck = 5.0f;
// Seconds of standing before friends may be given up: a whole cycle of the obstacles near, and
// this long when a cycle is not known yet, at least the shortest.
constexpr float kUnknownCycle = 8.0f;
constexpr float kShortestWait = 1.0f;
constexpr float kRunLost = 1e5f;
constexpr float kPerSecondStood = 4.0f;
constexpr float kPerSecondStoodWhenStuck = 100.0f;
constexpr float kInNextSweep = 3.0f;
constexpr float kTowardNextCluster = 0.8f;
constexpr float kLaneChange = 0.2f;
constexpr float kKeepLane = 0.5f;

// The crowd members worth testing: the outermost ones and an even spread of the rest.
std::vector<Body> Watched(const std::vector<Body>& crowd) {
    if (crowd.size() <= kWatchedFriends) return crowd;
    std::vector<std::size_t> picks;
    auto extreme = [&](auto better) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < crowd.size(); ++i)
            if (better(crowd[i].foot, crowd[best].foot)) best = i;
        picks.push_back(best);
    };
    extreme([](const engine::Vec3& a, const engine::Vec3& b) { return a.x < b.x; });
    extreme([](const engine::Vec3& a, const engine::Vec3& b) { return a.x > b.x; });
    extreme([](const engine::Vec3& a, const engine::Vec3& b) { return a.z < b.z; });
    extreme([](const engine::Vec3& a, const engine::Vec3& b) { return a.z > b.z; });
    const std::size_t step = crowd.size() / (kWatchedFriends - picks.size()) + 1;
    for (std::size_t i = 0; i < crowd.size() && picks.size() < kWatchedFriends; i += step) picks.push_back(i);
    std::sort(picks.begin(), picks.end());
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    std::vector<Body> out;
    for (std::size_t i : picks) out.push_back(crowd[i]);
    return out;
}

bool Near(const Body& a, const engine::Vec3& b, float reach) {
    const float dx = a.foot.x - b.x, dz = a.foot.z - b.z;
    return dx * dx + dz * dz < reach * reach;
}

}  // namespace

struct SteeringPlanner::Context {
    RoadView view;
    std::vector<Body> friends;     // the watched crowd members
    std::vector<ShapesAt> shapes;  // per sample, sample 0 is now
    std::vector<IdleFriend> idle;  // within reach of the horizon
    std::vector<engine::Vec3> coins;
    float step = 0;
    float lateral = 0;  // metres across per sample
    float perFriendLost = kPerFriendLost;
    float perSecondStood = kPerSecondStood;
    float margin = kMargin;
    bool hasNextCluster = false;
    float nextClusterX = 0;
    bool hasNextSweep = false;  // the obstacle beyond the horizon, where it has been seen
    float sweepMin = 0, sweepMax = 0;
};

// One plan played forward: where everyone is, who is still there and what was picked up.
struct SteeringPlanner::Run {
    Body runner;
    std::vector<Body> friends;
    std::vector<float> offsets;  // each friend's place across the road, from the runner
    std::vector<char> alive;
    std::vector<int> joined;     // clusters met
    std::vector<char> taken;     // coins
    int unwatched = 0;           // crowd members not simulated, all assumed to stay
    int lost = 0, coins = 0, friendsJoined = 0;
    float stood = 0;
    bool runnerHit = false, runLost = false;

    int CrowdLeft() const {
        return unwatched + static_cast<int>(std::count(alive.begin(), alive.end(), char{1}));
    }
};

SteeringPlanner::Context SteeringPlanner::Prepare(const RoadView& view, const ObstacleWatch& watch,
                                                  float waited) const {
    Context c;
    c.view = view;
    c.friends = Watched(view.crowd);
    for (Body& f : c.friends) f.radius += kSwayShare * view.friendHalf;
    c.step = sampleTime_ * kSamplesPerStep;
    c.lateral = crossRate_ * view.roadHalf * c.step;
    const float z0 = view.runner.foot.z;
    const float reachZ = z0 + view.speed * kHorizon;
    float behind = 0;
    for (const Body& f : c.friends) behind = std::min(behind, f.foot.z - z0);
    // Obstacles repeat: once the longest cycle near has been waited out, no better moment comes.
    const float cycle = watch.LongestCycle(z0 + behind - 3, reachZ + 3, kUnknownCycle);
    const float patience = std::max(kShortestWait, cycle);
    const bool stuck = waited > patience;
    c.perFriendLost = stuck ? kPerFriendLostWhenStuck : kPerFriendLost;
    c.perSecondStood = stuck ? kPerSecondStoodWhenStuck : kPerSecondStood;
    // Two cycles without a safe moment: go by the shapes alone, leaving no room for error.
    c.margin = waited > 2 * patience ? 0.0f : kMargin;
    const int samples = static_cast<int>(kHorizon / c.step);
    c.shapes.resize(static_cast<std::size_t>(samples) + 1);
    for (int s = 0; s <= samples; ++s)
        watch.Predict(static_cast<float>(s) * c.step, z0 + behind - 3, reachZ + 3, c.shapes[static_cast<std::size_t>(s)]);
    for (const IdleFriend& f : view.idleFriends)
        if (f.body.foot.z > z0 + behind - 2 && f.body.foot.z < reachZ + 2) c.idle.push_back(f);
    for (const engine::Vec3& coin : view.coins)
        if (coin.z > z0 + behind - 2 && coin.z < reachZ + 2) c.coins.push_back(coin);
    float nearest = std::numeric_limits<float>::max();
    for (const IdleFriend& f : view.idleFriends) {
        if (f.body.foot.z <= reachZ || f.body.foot.z - z0 >= nearest) continue;
        nearest = f.body.foot.z - z0;
        c.hasNextCluster = true;
        c.nextClusterX = f.body.foot.x - view.roadCentreX;
    }
    float sweepZ = 0;
    c.hasNextSweep = watch.NextSweep(reachZ, c.sweepMin, c.sweepMax, sweepZ) && sweepZ < reachZ + kSweepLookAhead;
    return c;
}

SteeringPlanner::Run SteeringPlanner::Begin(const Context& c) const {
    Run run;
    run.runner = c.view.runner;
    run.friends = c.friends;
    for (const Body& f : run.friends) run.offsets.push_back(f.foot.x - run.runner.foot.x);
    run.alive.assign(run.friends.size(), 1);
    run.taken.assign(c.coins.size(), 0);
    run.unwatched = static_cast<int>(c.view.crowd.size() - c.friends.size());
    return run;
}

void SteeringPlanner::Advance(Run& run, float laneX, const Context& c) const {
    const RoadView& v = c.view;
    run.runner.foot.z += v.speed * c.step;
    run.runner.foot.x += std::clamp(laneX - run.runner.foot.x, -c.lateral, c.lateral);
    const float follow = std::min(1.0f, kFriendFollow * c.step);
    for (std::size_t i = 0; i < run.friends.size(); ++i) {
        const float place =
            std::clamp(run.runner.foot.x + run.offsets[i], v.roadCentreX - v.friendHalf, v.roadCentreX + v.friendHalf);
        run.friends[i].foot.x += (place - run.friends[i].foot.x) * follow;
        run.friends[i].foot.z += v.speed * c.step;
    }
}

// A friend that is hit is gone; the runner hit takes a friend, or ends the run with none left.
void SteeringPlanner::Hit(Run& run, const ShapesAt& at, float margin) const {
    if (at.shapes.empty()) return;
    for (std::size_t i = 0; i < run.friends.size(); ++i) {
        if (!run.alive[i] || !Touches(at, run.friends[i], margin)) continue;
        run.alive[i] = 0;
        ++run.lost;
    }
    if (run.runnerHit || !Touches(at, run.runner, margin)) return;
    run.runnerHit = true;
    if (run.CrowdLeft() <= 0) run.runLost = true;
    else ++run.lost;
}

void SteeringPlanner::PickUp(Run& run, const Context& c) const {
    // The stretch of road the crowd can touch now; a metre more keeps rounding on the safe side.
    float zMin = run.runner.foot.z, zMax = zMin, reach = run.runner.radius;
    for (std::size_t i = 0; i < run.friends.size(); ++i) {
        zMin = std::min(zMin, run.friends[i].foot.z);
        zMax = std::max(zMax, run.friends[i].foot.z);
        reach = std::max(reach, c.friends[i].radius);
    }
    for (const IdleFriend& f : c.idle) {
        const float within = reach + f.body.radius + 1.0f;
        if (f.body.foot.z < zMin - within || f.body.foot.z > zMax + within) continue;
        if (std::find(run.joined.begin(), run.joined.end(), f.cluster) != run.joined.end()) continue;
        bool touched = Near(run.runner, f.body.foot, run.runner.radius + f.body.radius);
        for (std::size_t i = 0; i < run.friends.size() && !touched; ++i)
            touched = run.alive[i] && Near(run.friends[i], f.body.foot, c.friends[i].radius + f.body.radius);
        if (!touched) continue;
        run.joined.push_back(f.cluster);
        run.friendsJoined += f.clusterSize;
    }
    for (std::size_t k = 0; k < c.coins.size(); ++k)
        if (!run.taken[k] && Near(run.runner, c.coins[k], run.runner.radius + c.view.coinRadius)) {
            run.taken[k] = 1;
            ++run.coins;
        }
}

// Members that would stand in the sweep of the obstacle beyond the horizon, were the crowd to
// keep its lane.
int SteeringPlanner::InNextSweep(const Run& run, const Context& c) const {
    if (!c.hasNextSweep) return 0;
    auto inside = [&](const Body& b) { return b.foot.x + b.radius > c.sweepMin && b.foot.x - b.radius < c.sweepMax; };
    int count = inside(run.runner) ? 1 : 0;
    for (std::size_t i = 0; i < run.friends.size(); ++i) {
        if (!run.alive[i]) continue;
        const RoadView& v = c.view;
        Body place = run.friends[i];
        place.foot.x = std::clamp(run.runner.foot.x + run.offsets[i], v.roadCentreX - v.friendHalf, v.roadCentreX + v.friendHalf);
        if (inside(place)) ++count;
    }
    return count;
}

// Stands from sample `from` on: nobody moves, the obstacles still come.
void SteeringPlanner::Stand(Run& run, std::size_t from, const Context& c) const {
    for (std::size_t s = from; s < c.shapes.size(); ++s) {
        run.stood += c.step;
        Hit(run, c.shapes[s], c.margin);
    }
}

float SteeringPlanner::Score(const Plan& plan, const Run& run, const Context& c) const {
    const float laneX = c.view.roadCentreX + plan.laneX;
    float score = (run.runner.foot.z - c.view.runner.foot.z) + kPerFriendJoined * static_cast<float>(run.friendsJoined) +
                  kPerCoin * static_cast<float>(run.coins) - c.perFriendLost * static_cast<float>(run.lost) -
                  c.perSecondStood * run.stood - kInNextSweep * static_cast<float>(InNextSweep(run, c));
    if (run.runLost) score -= kRunLost;
    if (c.hasNextCluster) score -= kTowardNextCluster * std::fabs(plan.laneX - c.nextClusterX);
    score -= kLaneChange * std::fabs(laneX - c.view.runner.foot.x);
    if (std::fabs(plan.laneX - lastLane_) < 1e-3f) score += kKeepLane;
    return score;
}

// The plans toward one lane differ only in when they stop, so they share one run toward it: each
// plan stands from where that run is when its time to go is up.
Steering SteeringPlanner::Decide(const RoadView& view, const ObstacleWatch& watch, float waited) {
    const Context context = Prepare(view, watch, waited);
    Plan best;
    float bestScore = -std::numeric_limits<float>::max();
    for (int lane = 0; lane < kLanes; ++lane) {
        const float laneX = view.roadHalf * (2.0f * static_cast<float>(lane) / (kLanes - 1) - 1.0f);
        Run run = Begin(context);
        std::size_t s = 1;  // the next sample
        for (float goFor : kGoFor) {
            for (; s < context.shapes.size() && static_cast<float>(s) * context.step <= goFor + 1e-4f; ++s) {
                Advance(run, view.roadCentreX + laneX, context);
                Hit(run, context.shapes[s], context.margin);
                PickUp(run, context);
            }
            Run stopped = run;
            Stand(stopped, s, context);
            const Plan plan{laneX, goFor};
            const float score = Score(plan, stopped, context);
            if (score > bestScore) {
                bestScore = score;
                best = plan;
            }
        }
    }
    lastLane_ = best.laneX;
    return {best.goFor > 0, view.roadCentreX + best.laneX};
}

}  // namespace app::autoplay
