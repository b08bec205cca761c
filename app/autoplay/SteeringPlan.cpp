#include "app/autoplay/SteeringPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::autoplay {
namespace {

constexpr float kHorizon = 2.4f;         // seconds looked ahead
constexpr int kFramesPerSample = 2;
constexpr int kLanes = 11;
constexpr float kGoFor[] = {0.0f, 0.15f, 0.3f, 0.5f, 0.8f, 1.2f, 1.7f, kHorizon};
constexpr std::size_t kWatchedFriends = 14;  // crowd members tested besides the runner
constexpr float kMargin = 0.15f;             // metres kept from every hit shape
constexpr float kFriendFollow = 5.0f;        // how fast a friend takes its place across the road, per second

// Score weights, in metres of road.
constexpr float kPerFriendJoined = 25.0f;
constexpr float kPerCoin = 1.5f;
constexpr float kPerFriendLost = 40.0f;
constexpr float kPerFriendLostWhenStuck = 5.0f;
constexpr float kStuckAfter = 8.0f;  // seconds of standing before friends may be given up
constexpr float kRunLost = 1e5f;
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
    std::vector<Body> friends;             // the watched crowd members
    std::vector<std::vector<HitShape>> shapes;  // per sample, sample 0 is now
    std::vector<IdleFriend> idle;          // within reach of the horizon
    std::vector<engine::Vec3> coins;
    float step = 0;
    float perFriendLost = kPerFriendLost;
    bool hasNextCluster = false;
    float nextClusterX = 0;
};

SteeringPlanner::Context SteeringPlanner::Prepare(const RoadView& view, const ObstacleWatch& watch,
                                                  float waited) const {
    Context c;
    c.view = view;
    c.friends = Watched(view.crowd);
    c.step = frameTime_ * kFramesPerSample;
    c.perFriendLost = waited > kStuckAfter ? kPerFriendLostWhenStuck : kPerFriendLost;
    const float z0 = view.runner.foot.z;
    const float reachZ = z0 + view.speed * kHorizon;
    float behind = 0;
    for (const Body& f : c.friends) behind = std::min(behind, f.foot.z - z0);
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
    return c;
}

float SteeringPlanner::Score(const Plan& plan, const Context& c) const {
    const RoadView& v = c.view;
    const float z0 = v.runner.foot.z;
    Body runner = v.runner;
    std::vector<Body> friends = c.friends;
    std::vector<float> offsets;
    for (const Body& f : friends) offsets.push_back(f.foot.x - runner.foot.x);
    std::vector<bool> alive(friends.size(), true);
    std::vector<int> joined;
    std::vector<bool> taken(c.coins.size(), false);
    int lost = 0, coins = 0, friendsJoined = 0, aliveCount = static_cast<int>(friends.size());
    bool runnerHit = false, runLost = false;
    const float laneX = v.roadCentreX + plan.laneX;
    const float follow = std::min(1.0f, kFriendFollow * c.step);
    const float lateral = crossRate_ * v.roadHalf * c.step;

    for (std::size_t s = 1; s < c.shapes.size(); ++s) {
        const bool running = static_cast<float>(s) * c.step <= plan.goFor + 1e-4f;
        if (running) {
            runner.foot.z += v.speed * c.step;
            const float dx = std::clamp(laneX - runner.foot.x, -lateral, lateral);
            runner.foot.x += dx;
            for (std::size_t i = 0; i < friends.size(); ++i) {
                const float place = std::clamp(runner.foot.x + offsets[i], v.roadCentreX - v.friendHalf,
                                               v.roadCentreX + v.friendHalf);
                friends[i].foot.x += (place - friends[i].foot.x) * follow;
                friends[i].foot.z += v.speed * c.step;
            }
        }
        const auto& shapes = c.shapes[s];
        if (!shapes.empty()) {
            for (std::size_t i = 0; i < friends.size(); ++i) {
                if (!alive[i] || !Touches(shapes, friends[i], kMargin)) continue;
                alive[i] = false;
                --aliveCount;
                ++lost;
            }
            if (!runnerHit && Touches(shapes, runner, kMargin)) {
                runnerHit = true;
                if (aliveCount + static_cast<int>(v.crowd.size() - c.friends.size()) <= 0) runLost = true;
                else ++lost;
            }
        }
        if (!running) continue;
        for (const IdleFriend& f : c.idle) {
            if (std::find(joined.begin(), joined.end(), f.cluster) != joined.end()) continue;
            bool touched = Near(runner, f.body.foot, runner.radius + f.body.radius);
            for (std::size_t i = 0; i < friends.size() && !touched; ++i)
                touched = alive[i] && Near(friends[i], f.body.foot, friends[i].radius + f.body.radius);
            if (!touched) continue;
            joined.push_back(f.cluster);
            friendsJoined += f.clusterSize;
        }
        for (std::size_t k = 0; k < c.coins.size(); ++k)
            if (!taken[k] && Near(runner, c.coins[k], runner.radius + v.coinRadius)) {
                taken[k] = true;
                ++coins;
            }
    }
    float score = (runner.foot.z - z0) + kPerFriendJoined * static_cast<float>(friendsJoined) +
                  kPerCoin * static_cast<float>(coins) - c.perFriendLost * static_cast<float>(lost);
    if (runLost) score -= kRunLost;
    if (c.hasNextCluster) score -= kTowardNextCluster * std::fabs(plan.laneX - c.nextClusterX);
    score -= kLaneChange * std::fabs(laneX - v.runner.foot.x);
    if (std::fabs(plan.laneX - lastLane_) < 1e-3f) score += kKeepLane;
    return score;
}

Steering SteeringPlanner::Decide(const RoadView& view, const ObstacleWatch& watch, float waited) {
    const Context context = Prepare(view, watch, waited);
    Plan best;
    float bestScore = -std::numeric_limits<float>::max();
    for (int lane = 0; lane < kLanes; ++lane) {
        const float laneX = view.roadHalf * (2.0f * static_cast<float>(lane) / (kLanes - 1) - 1.0f);
        for (float goFor : kGoFor) {
            const Plan plan{laneX, goFor};
            const float score = Score(plan, context);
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
