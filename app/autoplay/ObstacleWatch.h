#pragma once
// What the bot has seen of the level's obstacles: every hit shape of every obstacle, frame by
// frame since the level opened. Obstacles move in cycles, so once a whole cycle has been seen
// twice the bot knows where the shapes will be; until then it keeps clear of every place they
// have been.
#include <vector>

#include "app/autoplay/ObstacleShapes.h"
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
    explicit ObstacleWatch(float frameTime) : frameTime_(frameTime) {}

    // Forgets everything (a new level opened).
    void Clear() {
        tracks_.clear();
        framesSinceScan_ = kScanEvery;
    }
    // Looks at every obstacle of the scene once; call once a frame.
    void Observe(const engine::Scene& scene);
    // The shapes of the obstacles that reach into [zFrom, zTo], `ahead` seconds after the last look.
    void Predict(float ahead, float zFrom, float zTo, std::vector<HitShape>& out) const;
    // Whether the rhythm of every obstacle reaching into [zFrom, zTo] is known.
    bool Known(float zFrom, float zTo) const;

private:
    // One frame of one obstacle: per collider slot, 13 numbers (live, centre, half-axes or radius).
    using Frame = std::vector<float>;

    struct Track {
        engine::Ref<Duvevidi::Runner::IObstacle> obstacle;
        std::vector<engine::Ref<engine::Collider>> colliders;
        std::vector<Frame> frames;
        int period = 0;  // in frames; 0 while unknown
        int lastSearch = 0;
        float zMin = 1e9f, zMax = -1e9f;

        bool Reaches(float zFrom, float zTo) const { return zMax >= zFrom && zMin <= zTo; }
    };

    static Frame Sample(const Track& track, std::vector<HitShape>* shapes);
    static void Decode(const Frame& frame, std::vector<HitShape>& out);
    static bool Repeats(const Track& track, int lag);
    void FindPeriod(Track& track) const;
    void Record(Track& track) const;

    void Scan(const engine::Scene& scene);

    static constexpr int kScanEvery = 30;  // frames between two looks for obstacles not yet watched

    float frameTime_;
    std::vector<Track> tracks_;
    int framesSinceScan_ = kScanEvery;
};

}  // namespace app::autoplay
