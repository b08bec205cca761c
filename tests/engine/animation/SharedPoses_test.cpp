#include "engine/animation/SharedPoses.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/FloatBits.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kBodies = 7;  // the first and the last stay in step

// Swings an arm about two axes and bobs the hips (their position and rotation keyed); "wave"
// blends into a clip that drives the same joints otherwise.
void WriteSwinger(testing_support::TempAssets& assets) {
    assets.Write("Anim/Swing", R"({"type": "AnimationClip", "length": 0.6, "loop": true, "curves": [
      {"path": "Hips/Arm", "property": "localEulerAngles.x", "curve": [[0, -40, 0, 0], [0.3, 40, 0, 0], [0.6, -40, 0, 0]]},
      {"path": "Hips/Arm", "property": "localEulerAngles.z", "curve": [[0, 5, 30, 30], [0.6, 23, 30, 30]]},
      {"path": "Hips", "property": "localPosition.y", "curve": [[0, 0.5, 0.3, 0.3], [0.6, 0.68, 0.3, 0.3]]},
      {"path": "Hips", "property": "localEulerAngles.x", "curve": [[0, -3, 10, 10], [0.6, 3, 10, 10]]}]})");
    assets.Write("Anim/Wave", R"({"type": "AnimationClip", "length": 0.4, "loop": true, "curves": [
      {"path": "Hips/Arm", "property": "localEulerAngles.z", "curve": [[0, 150, 0, 0], [0.2, 170, 0, 0], [0.4, 150, 0, 0]]},
      {"path": "Hips", "property": "localPosition.y", "curve": [[0, 0.6]]}]})");
    assets.Write("Anim/Swinger", R"({"type": "AnimatorController",
      "parameters": [{"name": "wave", "type": "Trigger"}],
      "layers": [{"states": [
        {"name": "Swing", "clip": {"asset": "Anim/Swing"},
         "transitions": [{"to": "Wave", "duration": 0.1, "conditions": [{"parameter": "wave"}]}]},
        {"name": "Wave", "clip": {"asset": "Anim/Wave"}}]}]})");
}

struct Body {
    Animator* animator = nullptr;
    Transform* hips = nullptr;
    Transform* arm = nullptr;
};

Body MakeBody(Scene& scene, const std::string& name) {
    GameObject* root = scene.CreateGameObject(name);
    Body b;
    b.hips = scene.CreateGameObject("Hips", root->transform())->transform();
    b.arm = scene.CreateGameObject("Arm", b.hips)->transform();
    b.animator = root->AddComponent<Animator>();
    b.animator->controller = Resources::Load<AnimatorController>("Anim/Swinger");
    return b;
}

// Every float of the joints' local poses, as bits: 0 and -0 differ.
std::vector<std::uint32_t> PoseBits(const Body& b) {
    std::vector<std::uint32_t> bits;
    for (const Transform* t : {b.hips, b.arm}) {
        const Vec3 p = t->localPosition();
        const Quat q = t->localRotation();
        for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) bits.push_back(FloatBits(f));
    }
    return bits;
}

// What happens to body `i` before frame `frame`: the bodies start in step and one by one fall out
// of it, and the others must still get each its own pose.
void Script(Body& b, int i, int frame) {
    if (i == 1 && frame == 6) b.animator->speed = 1.5f;
    if (i == 2 && frame == 9) b.animator->SetTrigger("wave");
    if (i == 3 && frame == 12) b.arm->localEulerAngles({-10, 25, 5});  // an unkeyed channel moved by hand
    if (i == 4 && frame == 15) b.animator->speed = 0;
    if (i == 5 && frame == 20) b.animator->SetTrigger("wave");  // later than body 2: a blend of its own
}

// A crowd in one scene shares its poses; each twin plays alone in a scene of its own.
TEST(SharedPoses, ACrowdPosesBitForBitAsEachBodyAlone) {
    testing_support::TempAssets assets;
    WriteSwinger(assets);
    Scene crowdScene;
    std::vector<Body> crowd;
    std::vector<std::unique_ptr<Scene>> alone;
    std::vector<Body> twins;
    for (int i = 0; i < kBodies; ++i) {
        crowd.push_back(MakeBody(crowdScene, "body " + std::to_string(i)));
        alone.push_back(std::make_unique<Scene>());
        twins.push_back(MakeBody(*alone.back(), "body " + std::to_string(i)));
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < kBodies; ++i) {
            Script(crowd[i], i, frame);
            Script(twins[i], i, frame);
        }
        crowdScene.Step(kDt);
        for (auto& s : alone) s->Step(kDt);
        for (int i = 0; i < kBodies; ++i) ASSERT_EQ(PoseBits(crowd[i]), PoseBits(twins[i])) << "body " << i << ", frame " << frame;
    }
    EXPECT_EQ(PoseBits(crowd[0]), PoseBits(crowd[6]));
    for (int i = 1; i < 6; ++i) EXPECT_NE(PoseBits(crowd[0]), PoseBits(crowd[i])) << "body " << i << " fell out of step";
    EXPECT_NE(PoseBits(crowd[2]), PoseBits(crowd[5]));
}

SharedPoses::Part PartOf(const float* values, float weight) { return {values, 3, 1, weight}; }

// A pose is shared only when everything it is blended from is the same, bit for bit: the clip
// values, weights and layouts, and the start values, told one by one or as the pose they hold.
TEST(SharedPoses, APoseIsSharedOnlyFromTheSameValuesWeightsAndStart) {
    const float clipA[3] = {1, 2, 3}, clipB[3] = {1, 2, 3};
    constexpr std::uint64_t kEarlier = 7;  // the pose a lineage starts from
    struct Case {
        const char* what;
        SharedPoses::Part part;
        std::array<float, 4> start;
        std::uint64_t after;
        bool shared;
    };
    const Case cases[] = {
        {"the same", PartOf(clipA, 1), {0, 0, 0, 0}, kEarlier, true},
        {"other values at equal numbers", PartOf(clipB, 1), {0, 0, 0, 0}, kEarlier, false},
        {"another weight", PartOf(clipA, 0.5f), {0, 0, 0, 0}, kEarlier, false},
        {"another layout", {clipA, 3, 2, 1}, {0, 0, 0, 0}, kEarlier, false},
        {"fewer curves", {clipA, 2, 1, 1}, {0, 0, 0, 0}, kEarlier, false},
        {"a start of -0", PartOf(clipA, 1), {0, -0.0f, 0, 0}, kEarlier, false},
        {"from another pose", PartOf(clipA, 1), {0, 0, 0, 0}, kEarlier + 1, false},
    };
    for (const bool byValues : {true, false}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (byValues ? ", told by start values" : ", told by origin");
            // Told by origin a pose has no start values; told by values, no origin.
            if (byValues ? c.after != kEarlier : FloatBits(c.start[1]) != 0) continue;
            const SharedPoses::Part first = PartOf(clipA, 1);
            SharedPoses poses;
            std::uint64_t id = 0;
            if (byValues) poses.AddStart({0, 0, 0, 0});
            std::span<SharedPoses::Joint> kept = poses.Keep(byValues ? 0 : kEarlier, {&first, 1}, 1, id);
            ASSERT_EQ(kept.size(), 1u);
            kept[0].result = {7, 8, 9, 0};

            SharedPoses::Found found;
            if (byValues) {
                poses.AddStart(c.start);
                found = poses.Same({&c.part, 1});
            } else {
                found = poses.Next(c.after, {&c.part, 1});
            }
            EXPECT_EQ(!found.joints.empty(), c.shared) << what;
            if (!c.shared) continue;
            EXPECT_EQ(found.id, id) << what;
            EXPECT_EQ(found.joints[0].result[0], 7.0f) << what;
        }
    }
    SharedPoses poses;
    const SharedPoses::Part part = PartOf(clipA, 1);
    std::uint64_t id = 0;
    poses.Keep(kEarlier, {&part, 1}, 1, id);
    poses.Clear();
    EXPECT_TRUE(poses.Next(kEarlier, {&part, 1}).joints.empty()) << "poses last one advance";
}

}  // namespace
}  // namespace engine
