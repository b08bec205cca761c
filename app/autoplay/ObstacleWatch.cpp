#include "app/autoplay/ObstacleWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/runner/obstacles/IObstacle.h"

namespace app::autoplay {
namespace {

// That is 1 + 1 + 3 + 9 numbers; a sphere keeps its radius in the first of the last nine.
constexpr std::size_t kSlot = 14;        // live, sphere, centre, three half-axes
constexpr float kSameTolerance = 0.05f;  // metres: two frames that differ less look alike
constexpr float kShortestCycle = 0.4f;   // seconds
constexpr int kSearchEvery = 15;         // samples between two searches for an unknown rhythm
constexpr int kEnvelopeStride = 4;       // samples between two shapes of the envelope
// Float sums of frame times fall a hair short of a whole number of samples.
constexpr double kTimeTolerance = 1e-4;

// Both frames must have the same length, which holds within one track. A collider that goes live
// or dead changes its first number by 1, far over the tolerance, so the frames count as different.
float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::fabs(a[i] - b[i]));
    return most;
}

}  // namespace

// A collider that is gone or not live leaves its slot at zero instead of being skipped, so each
// collider keeps the same place in every frame of the track.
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

// The sample `share` of the way from one look to the next; a slot that comes or goes, or
// changes its kind of shape, is taken as it is now.
ObstacleWatch::Frame ObstacleWatch::Between(const Frame& from, const Frame& to, float share) {
    Frame frame = to;
    for (std::size_t at = 0; at + kSlot <= frame.size(); at += kSlot) {
        if (from[at] < 0.5f || to[at] < 0.5f || from[at + 1] != to[at + 1]) continue;
        // A value going from 2 to 4 is 2.5 at a share of 0.25.
        for (std::size_t i = at + 2; i < at + kSlot; ++i) frame[i] = from[i] + (to[i] - from[i]) * share;
    }
    return frame;
}

// Reads back the layout written by Sample and leaves out slots that were not live.
void ObstacleWatch::Decode(const Frame& frame, ShapesAt& out) {
    for (std::size_t at = 0; at + kSlot <= frame.size(); at += kSlot) {
        const float* slot = frame.data() + at;
        if (slot[0] < 0.5f) continue;
        HitShape shape;
        shape.sphere = slot[1] > 0.5f;
        shape.centre = {slot[2], slot[3], slot[4]};
        if (shape.sphere) shape.radius = slot[5];
        else
            for (int a = 0; a < 3; ++a) shape.halfAxes[a] = {slot[5 + 3 * a], slot[6 + 3 * a], slot[7 + 3 * a]};
        shape.Measure();
        out.Add(shape);
    }
}

void ObstacleWatch::Observe(engine::Scene& scene) {
    std::erase_if(tracks_, [](const Track& t) { return !t.obstacle; });
    if (++framesSinceScan_ >= kScanEvery) Scan(scene);
    const std::vector<float> due = SamplesDue(scene.time().timeExact);
    for (Track& track : tracks_) {
        if (!track.seen && (seesAll_ || InView(track, scene))) {
            track.seen = true;
            track.seenAt = lastLook_;
            track.timingError = person_.TimingError();
        }
        // Nothing is learnt of an obstacle before it has been in view, not even its rhythm.
        if (track.seen) Record(track, due);
    }
}

// The obstacle's node or one of its live hit shapes stands within the camera's picture.
bool ObstacleWatch::InView(const Track& track, engine::Scene& scene) {
    const engine::Camera* camera = engine::Camera::MainOf(scene);
    if (!camera) return false;
    const float width = static_cast<float>(scene.input().screenWidth());
    const float height = static_cast<float>(scene.input().screenHeight());
    auto inside = [&](const engine::Vec3& world) {
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        return p.z > camera->nearClipPlane && p.z < camera->farClipPlane && p.x >= 0 && p.x <= width && p.y >= 0 &&
               p.y <= height;
    };
    if (inside(track.obstacle->transform()->position())) return true;
    std::vector<HitShape> shapes;
    Sample(track, &shapes);
    return std::any_of(shapes.begin(), shapes.end(), [&](const HitShape& s) { return inside(s.centre); });
}

std::vector<float> ObstacleWatch::SamplesDue(double now) {
    std::vector<float> due;
    const double elapsed = now - lastLook_;
    if (!looked_) {
        looked_ = true;
        due.push_back(1.0f);
    } else {
        double at = sampleTime_ - sinceSample_;  // from the last look
        for (; at <= elapsed + kTimeTolerance; at += sampleTime_) due.push_back(static_cast<float>(at / elapsed));
        sinceSample_ = elapsed - (at - sampleTime_);
    }
    lastLook_ = now;
    return due;
}

void ObstacleWatch::Scan(const engine::Scene& scene) {
    framesSinceScan_ = 0;
    for (auto* obstacle : scene.FindObjectsOfType<Duvevidi::Runner::IObstacle>()) {
        const bool known = std::any_of(tracks_.begin(), tracks_.end(),
                                       [obstacle](const Track& t) { return t.obstacle.get() == obstacle; });
        if (known) continue;
        Track track;
        track.obstacle = obstacle;
        // The collider list is filled here once and gives the slots their order, so frames of this
        // track can be compared later.
        std::vector<engine::Collider*> colliders;
        obstacle->GetComponentsInChildren(colliders, true);
        for (engine::Collider* c : colliders)
            if (c->isTrigger()) track.colliders.emplace_back(c);
        tracks_.push_back(std::move(track));
    }
}

// Adds one frame for each due share, drawn between the previous look and this one. The time
// tolerance can make a share slightly over 1; that one uses the present sample.
void ObstacleWatch::Record(Track& track, const std::vector<float>& due) const {
    std::vector<HitShape> shapes;
    Frame now = Sample(track, &shapes);
    // An obstacle first seen now has no earlier look to draw a line from.
    if (track.lastSeen.empty() && !due.empty()) track.frames.push_back(now);
    else
        for (float share : due) track.frames.push_back(share >= 1.0f - 1e-6f ? now : Between(track.lastSeen, now, share));
    // Replaced only after the due frames are made, since they start from the previous look. It is
    // kept even when no sample was due.
    track.lastSeen = std::move(now);
    // The bounds only grow, so they cover the whole area the obstacle has been seen to sweep.
    for (const HitShape& shape : shapes) {
        track.zMin = std::min(track.zMin, shape.centre.z - shape.reach.y);
        track.zMax = std::max(track.zMax, shape.centre.z + shape.reach.y);
        track.xMin = std::min(track.xMin, shape.centre.x - shape.reach.x);
        track.xMax = std::max(track.xMax, shape.centre.x + shape.reach.x);
    }
    const int n = static_cast<int>(track.frames.size());
    if (n - track.lastSearch < kSearchEvery) return;
    track.lastSearch = n;
    // A rhythm once found is checked again now and then: the first cycles may have misled.
    if (track.period > 0 && !Repeats(track, track.period)) track.period = 0;
    // Runs in the same pass as the check above, so a rhythm just dropped can be replaced at once.
    if (track.period == 0) FindPeriod(track);
}

// Whether the last lag-long stretch of frames repeats the one before it, and moves at all.
bool ObstacleWatch::Repeats(const Track& track, int lag) {
    const auto& f = track.frames;
    const int n = static_cast<int>(f.size());
    // Two full cycles must be on record before they can be compared.
    if (2 * lag > n) return false;
    // Up to 2 frames may differ for a lag below 90 samples, and 3 from 90 on.
    const int allowed = std::max(2, lag / 30);
    int mismatches = 0;
    // Without this test an obstacle standing still would match at the shortest lag and seem to
    // have a rhythm.
    bool moves = false;
    for (int i = 0; i < lag && mismatches <= allowed; ++i) {
        const auto& now = f[static_cast<std::size_t>(n - 1 - i)];
        if (Difference(now, f[static_cast<std::size_t>(n - 1 - i - lag)]) > kSameTolerance) ++mismatches;
        if (!moves && Difference(now, f.back()) > kSameTolerance) moves = true;
    }
    return mismatches <= allowed && moves;
}

// Tries lags from short to long and keeps the first that fits, so a single cycle is found before
// its multiples. At 0.02 s a sample the search starts at 20. If nothing fits, the period stays 0,
// which means unknown.
void ObstacleWatch::FindPeriod(Track& track) const {
    const int shortest = std::max(2, static_cast<int>(kShortestCycle / sampleTime_));
    const int n = static_cast<int>(track.frames.size());
    for (int lag = shortest; 2 * lag <= n; ++lag)
        if (Repeats(track, lag)) {
            track.period = lag;
            return;
        }
}

void ObstacleWatch::Predict(float ahead, float zFrom, float zTo, ShapesAt& out) const {
    // The last sample was due a little before the last look.
    for (const Track& track : tracks_) {
        if (!Known(track) || !track.Reaches(zFrom, zTo)) continue;
        const int n = static_cast<int>(track.frames.size());
        if (track.period > 0) {
            const int k = static_cast<int>(std::lround((ahead + sinceSample_ + track.timingError) / sampleTime_));
            const int j = (k % track.period + track.period) % track.period;
            const int index = j == 0 ? n - 1 : std::max(0, n - 1 - track.period + j);
            Decode(track.frames[static_cast<std::size_t>(index)], out);
            continue;
        }
        for (int i = n - 1; i >= 0; i -= kEnvelopeStride) Decode(track.frames[static_cast<std::size_t>(i)], out);
    }
}

bool ObstacleWatch::NextSweep(float z, float& xMin, float& xMax, float& zStart) const {
    const Track* next = nullptr;
    for (const Track& track : tracks_)
        if (Known(track) && track.zMin > z && track.xMin <= track.xMax && (!next || track.zMin < next->zMin))
            next = &track;
    if (!next) return false;
    xMin = next->xMin;
    xMax = next->xMax;
    zStart = next->zMin;
    return true;
}

float ObstacleWatch::LongestCycle(float zFrom, float zTo, float unknown) const {
    float longest = 0;
    for (const Track& t : tracks_) {
        if (!Known(t) || !t.Reaches(zFrom, zTo)) continue;
        longest = std::max(longest, t.period > 0 ? static_cast<float>(t.period) * sampleTime_ : unknown);
    }
    return longest;
}

}  // namespace app::autoplay
