#include "app/autoplay/ObstacleWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/runner/obstacles/IObstacle.h"

namespace app::autoplay {
namespace {

constexpr std::size_t kSlot = 14;        // live, sphere, centre, three half-axes
constexpr float kSameTolerance = 0.05f;  // metres: two frames that differ less look alike
constexpr float kShortestCycle = 0.4f;   // seconds
constexpr int kSearchEvery = 15;         // frames between two searches for an unknown rhythm
constexpr int kEnvelopeStride = 4;       // frames between two shapes of the envelope

float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::fabs(a[i] - b[i]));
    return most;
}

}  // namespace

ObstacleWatch::Frame ObstacleWatch::Sample(const Track& track, std::vector<HitShape>* shapes) {
    Frame frame(track.colliders.size() * kSlot, 0.0f);
    for (std::size_t c = 0; c < track.colliders.size(); ++c) {
        HitShape shape;
        if (!track.colliders[c] || !HitShape::From(*track.colliders[c], shape)) continue;
        float* slot = frame.data() + c * kSlot;
        slot[0] = 1;
        slot[1] = shape.sphere ? 1.0f : 0.0f;
        for (int i = 0; i < 3; ++i) slot[2 + i] = shape.centre[i];
        if (shape.sphere) slot[5] = shape.radius;
        else
            for (int a = 0; a < 3; ++a)
                for (int i = 0; i < 3; ++i) slot[5 + 3 * a + i] = shape.halfAxes[a][i];
        if (shapes) shapes->push_back(shape);
    }
    return frame;
}

void ObstacleWatch::Decode(const Frame& frame, std::vector<HitShape>& out) {
    for (std::size_t at = 0; at + kSlot <= frame.size(); at += kSlot) {
        const float* slot = frame.data() + at;
        if (slot[0] < 0.5f) continue;
        HitShape shape;
        shape.sphere = slot[1] > 0.5f;
        shape.centre = {slot[2], slot[3], slot[4]};
        if (shape.sphere) shape.radius = slot[5];
        else
            for (int a = 0; a < 3; ++a) shape.halfAxes[a] = {slot[5 + 3 * a], slot[6 + 3 * a], slot[7 + 3 * a]};
        out.push_back(shape);
    }
}

void ObstacleWatch::Observe(const engine::Scene& scene) {
    std::erase_if(tracks_, [](const Track& t) { return !t.obstacle; });
    if (++framesSinceScan_ >= kScanEvery) Scan(scene);
    for (Track& track : tracks_) Record(track);
}

void ObstacleWatch::Scan(const engine::Scene& scene) {
    framesSinceScan_ = 0;
    for (auto* obstacle : scene.FindObjectsOfType<Duvevidi::Runner::IObstacle>()) {
        const bool known = std::any_of(tracks_.begin(), tracks_.end(),
                                       [obstacle](const Track& t) { return t.obstacle.get() == obstacle; });
        if (known) continue;
        Track track;
        track.obstacle = obstacle;
        std::vector<engine::Collider*> colliders;
        obstacle->GetComponentsInChildren(colliders, true);
        for (engine::Collider* c : colliders)
            if (c->isTrigger()) track.colliders.emplace_back(c);
        tracks_.push_back(std::move(track));
    }
}

void ObstacleWatch::Record(Track& track) const {
    std::vector<HitShape> shapes;
    track.frames.push_back(Sample(track, &shapes));
    for (const HitShape& shape : shapes) {
        const float reach = shape.ReachXZ().y;
        track.zMin = std::min(track.zMin, shape.centre.z - reach);
        track.zMax = std::max(track.zMax, shape.centre.z + reach);
    }
    const int n = static_cast<int>(track.frames.size());
    if (n - track.lastSearch < kSearchEvery) return;
    track.lastSearch = n;
    // A rhythm once found is checked again now and then: the first cycles may have misled.
    if (track.period > 0 && !Repeats(track, track.period)) track.period = 0;
    if (track.period == 0) FindPeriod(track);
}

// Whether the last lag-long stretch of frames repeats the one before it, and moves at all.
bool ObstacleWatch::Repeats(const Track& track, int lag) {
    const auto& f = track.frames;
    const int n = static_cast<int>(f.size());
    if (2 * lag > n) return false;
    const int allowed = std::max(2, lag / 30);
    int mismatches = 0;
    bool moves = false;
    for (int i = 0; i < lag && mismatches <= allowed; ++i) {
        const auto& now = f[static_cast<std::size_t>(n - 1 - i)];
        if (Difference(now, f[static_cast<std::size_t>(n - 1 - i - lag)]) > kSameTolerance) ++mismatches;
        if (!moves && Difference(now, f.back()) > kSameTolerance) moves = true;
    }
    return mismatches <= allowed && moves;
}

void ObstacleWatch::FindPeriod(Track& track) const {
    const int shortest = std::max(2, static_cast<int>(kShortestCycle / frameTime_));
    const int n = static_cast<int>(track.frames.size());
    for (int lag = shortest; 2 * lag <= n; ++lag)
        if (Repeats(track, lag)) {
            track.period = lag;
            return;
        }
}

void ObstacleWatch::Predict(float ahead, float zFrom, float zTo, std::vector<HitShape>& out) const {
    const int k = static_cast<int>(std::lround(ahead / frameTime_));
    for (const Track& track : tracks_) {
        if (track.frames.empty() || !track.Reaches(zFrom, zTo)) continue;
        const int n = static_cast<int>(track.frames.size());
        if (track.period > 0) {
            const int j = k % track.period;
            const int index = j == 0 ? n - 1 : std::max(0, n - 1 - track.period + j);
            Decode(track.frames[static_cast<std::size_t>(index)], out);
            continue;
        }
        for (int i = n - 1; i >= 0; i -= kEnvelopeStride) Decode(track.frames[static_cast<std::size_t>(i)], out);
    }
}

bool ObstacleWatch::Known(float zFrom, float zTo) const {
    return std::all_of(tracks_.begin(), tracks_.end(),
                       [&](const Track& t) { return t.period > 0 || !t.Reaches(zFrom, zTo); });
}

}  // namespace app::autoplay
