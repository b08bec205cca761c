#pragma once
// What the bot has seen of the level's obstacles: every hit shape of every obstacle since the
// level opened, kept at even steps of game time whatever the frames' lengths (a browser's
// frames vary; between two looks the shapes are taken to move on a straight line). Obstacles
// move in cycles, so once a whole cycle has been seen twice the bot knows where the shapes will
// be; until then it keeps clear of every place they have been. A person knows only what has
// come into the camera's view, takes it in a reaction time later, and times each obstacle's
// rhythm a little off.
#include <vector>

#include "app/autoplay/ObstacleShapes.h"
#include "app/autoplay/PersonNoise.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine
namespace Duvevidi::Runner {
class IObstacle;
}

namespace app::autoplay {

class ObstacleWatch {
public:
    // `sampleTime`: seconds of game time between two samples kept.
    ObstacleWatch(float sampleTime, PersonNoise& person)
        : sampleTime_(sampleTime), person_(person), seesAll_(person.limits().seesAll), reaction_(person.limits().reaction) {}

    // Forgets everything (a new level opened).
    void Clear() {
        tracks_.clear();
        framesSinceScan_ = kScanEvery;
        looked_ = false;
        sinceSample_ = 0;
    }
    // Looks at every obstacle of the scene once; call once a frame.
    void Observe(engine::Scene& scene);
    // The shapes of the obstacles that reach into [zFrom, zTo], `ahead` seconds after the last look.
    void Predict(float ahead, float zFrom, float zTo, ShapesAt& out) const;
    // The stretch across the road where the nearest obstacle starting beyond `z` has ever been
    // seen; false when none has been seen.
    bool NextSweep(float z, float& xMin, float& xMax, float& zStart) const;
    // Seconds of the longest cycle among the obstacles reaching into [zFrom, zTo]; `unknown`
    // when one of them has not shown its cycle yet.
    float LongestCycle(float zFrom, float zTo, float unknown) const;

private:
    // One sample of one obstacle: per collider slot, 14 numbers (live, sphere, centre, half-axes
    // or radius).
    using Frame = std::vector<float>;

    struct Track {
        engine::Ref<Duvevidi::Runner::IObstacle> obstacle;
        std::vector<engine::Ref<engine::Collider>> colliders;
        std::vector<Frame> frames;  // one a sample
        Frame lastSeen;             // at the last look
        int period = 0;  // in samples; 0 while unknown
        int lastSearch = 0;
        float zMin = 1e9f, zMax = -1e9f, xMin = 1e9f, xMax = -1e9f;
        bool seen = false;  // has been in the camera's view
        double seenAt = 0;
        float timingError = 0;  // seconds the rhythm is expected early (+) or late (−)

        bool Reaches(float zFrom, float zTo) const { return zMax >= zFrom && zMin <= zTo; }
    };

    // Whether the plan may count on what was seen of `track` by now.
    bool Known(const Track& track) const {
        return !track.frames.empty() && (seesAll_ || lastLook_ - track.seenAt >= reaction_ - 1e-4);
    }
    static bool InView(const Track& track, engine::Scene& scene);

    static Frame Sample(const Track& track, std::vector<HitShape>* shapes);
    static Frame Between(const Frame& from, const Frame& to, float share);
    static void Decode(const Frame& frame, ShapesAt& out);
    static bool Repeats(const Track& track, int lag);
    void FindPeriod(Track& track) const;
    // Where the samples due since the last look fall between it (0) and now (1).
    std::vector<float> SamplesDue(double now);
    void Record(Track& track, const std::vector<float>& due) const;

    void Scan(const engine::Scene& scene);

    static constexpr int kScanEvery = 30;  // frames between two looks for obstacles not yet watched

    float sampleTime_;
    PersonNoise& person_;
    bool seesAll_;
    float reaction_;
    std::vector<Track> tracks_;
    int framesSinceScan_ = kScanEvery;
    bool looked_ = false;
    double lastLook_ = 0;    // game time
    double sinceSample_ = 0;  // game time from the last sample due to the last look
};

}  // namespace app::autoplay
