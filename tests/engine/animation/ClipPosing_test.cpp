/*
 * Tests how animation clips pose a scene. Each test writes clips as JSON into temporary assets,
 * builds a small hierarchy, steps the scene by a fixed time and compares the pose with values
 * worked out from the curves' slopes. Clips reach the objects through Animator or LegacyAnimation
 * and drive transforms as well as a registered component property. The expected values rely on
 * channels without a curve keeping what they hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so summed steps land exactly on times such as 0.5.
constexpr float kDt = 0.125f;

// Stands for a UI graphic: a colour that clips fade through the property hook.
class Tint : public Component {
public:
    Color color = Color::White();
};
ENGINE_REGISTER_TYPE(Tint, "TestTint")

const bool kTintRegistered = [] {
    // Getter and setter must use the same channel order. The setter replaces the whole colour, so
    // channels without a curve survive only if the array it gets still holds their current values.
    AnimatedProperties::Register<Tint>(
        "Tint", "color", 4,
        [](const Tint& t, float* out) {
            const float rgba[] = {t.color.r, t.color.g, t.color.b, t.color.a};
            std::copy(rgba, rgba + 4, out);
        },
        [](Tint& t, const float* in) { t.color = {in[0], in[1], in[2], in[3]}; });
    // The value is never read; initialising the constant is what runs the registration, before the
    // tests start.
    return true;
}();

// Compares component by component without wrapping, so 360 and 0 degrees count as different and
// expected angles must be in the form the transform reports.
void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(ClipPosing, AnimatorPosesJointsByPathAndKeepsUnkeyedChannels) {
    testing_support::TempAssets assets;
    // A key is time, value and, where given, the slopes around it; slopes equal to the rise per
    // second make a straight line. No Hips/Tail joint is built below, which must be reported
    // without stopping the other curves.
    assets.Write("Anim/Wave", R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
      {"path": "Hips/ArmL", "property": "localEulerAngles.x", "curve": [[0, 0, 180, 180], [1, 180, 180, 180]]},
      {"path": "Hips/ArmL", "property": "localPosition.z", "curve": [[0, 1], [1, 1]]},
      {"path": "", "property": "localPosition.y", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]},
      {"path": "Hips", "property": "localScale.x", "curve": [[0, 2], [1, 2]]},
      {"path": "Hips/Tail", "property": "localScale.x", "curve": [[0, 1]]}]})");
    assets.Write("Anim/Waver", R"({"type": "AnimatorController",
      "layers": [{"states": [{"name": "Wave", "clip": {"asset": "Anim/Wave"}}]}]})");
    Scene scene;
    GameObject* root = scene.CreateGameObject("body");
    GameObject* hips = scene.CreateGameObject("Hips", root->transform());
    GameObject* arm = scene.CreateGameObject("ArmL", hips->transform());
    arm->transform()->localEulerAngles({0, 30, 0});
    auto* animator = root->AddComponent<Animator>();
    animator->controller = Resources::Load<AnimatorController>("Anim/Waver");

    LogCapture log;
    // The first step already advances the clip, so four steps pose it at 0.5 s: the root's y,
    // rising 2 a second, is then 1.
    for (int i = 0; i < 4; ++i) scene.Step(kDt);
    EXPECT_TRUE(log.Contains("clip 'Wave' on 'body': curve 'Hips/Tail' Transform.localScale.x: no such joint"));
    ExpectNear(root->transform()->localPosition(), {0, 1, 0});
    ExpectNear(hips->transform()->localScale(), {2, 1, 1});
    // Past 90 degrees the Euler form of the rotation flips; the keyed channel still reads as keyed,
    // also on a joint whose position is keyed too.
    for (int i = 0; i < 2; ++i) scene.Step(kDt);
    // At 0.75 s the keyed x is 180 * 0.75 = 135. The expected angles take the same trip through a
    // rotation, because beyond 90 degrees they read back in another, equivalent form.
    ExpectNear(arm->transform()->localEulerAngles(), math::ToEuler(math::Euler({135, 30, 0})));
    const Quat posed = arm->transform()->localRotation();

    animator->enabled(false);
    scene.Step(kDt);
    EXPECT_EQ(arm->transform()->localRotation(), posed) << "a disabled animator writes nothing";
}

// A crowd shares the clip values of one moment; each body must still get its own moment's pose.
TEST(ClipPosing, AnimatorsOnOneClipPoseAsEachWouldAlone) {
    testing_support::TempAssets assets;
    assets.Write("Anim/Sway", R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
      {"path": "Arm", "property": "localEulerAngles.x", "curve": [[0, 0, 90, 90], [1, 90, 90, 90]]},
      {"path": "Arm", "property": "localEulerAngles.z", "curve": [[0, 10, -20, -20], [1, -10, -20, -20]]}]})");
    assets.Write("Anim/Swayer", R"({"type": "AnimatorController",
      "layers": [{"states": [{"name": "Sway", "clip": {"asset": "Anim/Sway"}}]}]})");
    Scene scene;
    auto body = [&scene](const char* name) {
        GameObject* root = scene.CreateGameObject(name);
        Transform* arm = scene.CreateGameObject("Arm", root->transform())->transform();
        root->AddComponent<Animator>()->controller = Resources::Load<AnimatorController>("Anim/Swayer");
        return arm;
    };
    Transform* first = body("first");
    Transform* inStep = body("in step");
    scene.Step(kDt);
    // Added after one step, so its clip runs 0.125 s behind the other two.
    Transform* late = body("a frame late");
    std::vector<Quat> firstPoses;
    for (int i = 0; i < 5; ++i) {
        scene.Step(kDt);
        firstPoses.push_back(first->localRotation());
        EXPECT_EQ(inStep->localRotation(), first->localRotation()) << "frame " << i;
        // In round i the first body is at 0.25 + 0.125 * i seconds and the late one a step
        // earlier, at the first body's time of round i - 1.
        if (i > 0) {
            EXPECT_EQ(late->localRotation(), firstPoses[i - 1]) << "frame " << i;
        }
    }
    // Without movement between frames the comparisons above would hold for any timing.
    EXPECT_NE(firstPoses[0], firstPoses[1]);

    // A clip changed between frames is read anew.
    auto* clip = Resources::Load<AnimationClip>("Anim/Sway");
    // Constant curves give the same pose at each body's own time, so values kept from the old
    // curves would show up in all three arms.
    clip->curves[0].curve = AnimationCurve::Constant(0, 1, 45);
    clip->curves[1].curve = AnimationCurve::Constant(0, 1, 0);
    scene.Step(kDt);
    for (Transform* arm : {first, inStep, late}) ExpectNear(arm->localEulerAngles(), {45, 0, 0});
}

// The pose of a frame starts from what the property holds: a change made by game code between two
// frames stays on the channels the clip does not key, on a transform and on another component.
TEST(ClipPosing, ChangesMadeBetweenFramesStayOnUnkeyedChannels) {
    testing_support::TempAssets assets;
    assets.Write("Anim/Nod", R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
      {"path": "Head", "property": "localEulerAngles.x", "curve": [[0, 0, 40, 40], [1, 40, 40, 40]]},
      {"path": "Head", "component": "Tint", "property": "color.a", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");
    assets.Write("Anim/Nodder", R"({"type": "AnimatorController",
      "layers": [{"states": [{"name": "Nod", "clip": {"asset": "Anim/Nod"}}]}]})");
    Scene scene;
    GameObject* root = scene.CreateGameObject("body");
    GameObject* head = scene.CreateGameObject("Head", root->transform());
    auto* tint = head->AddComponent<Tint>();
    root->AddComponent<Animator>()->controller = Resources::Load<AnimatorController>("Anim/Nodder");
    for (int i = 0; i < 2; ++i) scene.Step(kDt);
    ExpectNear(head->transform()->localEulerAngles(), {10, 0, 0});

    // Writes x as the clip left it and changes only y; the next step must take x to 40 * 0.375 =
    // 15 and leave y at 25.
    head->transform()->localEulerAngles({10, 25, 0});
    tint->color.g = 0.5f;
    scene.Step(kDt);
    ExpectNear(head->transform()->localEulerAngles(), {15, 25, 0});
    EXPECT_FLOAT_EQ(tint->color.g, 0.5f);
    EXPECT_NEAR(tint->color.a, 0.375f, 1e-4f);
    scene.Step(kDt);
    ExpectNear(head->transform()->localEulerAngles(), {20, 25, 0});
    EXPECT_FLOAT_EQ(tint->color.g, 0.5f);
}

// A joint's binding outlives the joint: the clip goes on posing the rest and leaves the gone one alone.
TEST(ClipPosing, AJointDestroyedWhileItsClipPlaysIsLeftAlone) {
    testing_support::TempAssets assets;
    // The Leg curves stand before and after the Arm curve, so losing the leg must not shift or cut
    // short what the arm gets.
    assets.Write("Anim/Kick", R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
      {"path": "Leg", "property": "localEulerAngles.x", "curve": [[0, 0, 90, 90], [1, 90, 90, 90]]},
      {"path": "Arm", "property": "localPosition.y", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
      {"path": "Leg", "property": "localScale.y", "curve": [[0, 1, 1, 1], [1, 2, 1, 1]]}]})");
    assets.Write("Anim/Kicker", R"({"type": "AnimatorController",
      "layers": [{"states": [{"name": "Kick", "clip": {"asset": "Anim/Kick"}}]}]})");
    Scene scene;
    GameObject* root = scene.CreateGameObject("body");
    GameObject* leg = scene.CreateGameObject("Leg", root->transform());
    Transform* arm = scene.CreateGameObject("Arm", root->transform())->transform();
    root->AddComponent<Animator>()->controller = Resources::Load<AnimatorController>("Anim/Kicker");
    scene.Step(kDt);
    scene.Step(kDt);
    ExpectNear(arm->localPosition(), {0, 0.25f, 0});

    // The arm must go on from 0.25 at 1 a second and reach 0.5 two steps later.
    DestroyImmediate(leg);
    for (int i = 0; i < 2; ++i) scene.Step(kDt);
    ExpectNear(arm->localPosition(), {0, 0.5f, 0});
}

TEST(ClipPosing, LegacyAnimationPlaysClipsOnTransformsAndRegisteredProperties) {
    testing_support::TempAssets assets;
    // Curves without a path pose the object that holds the animation. This clip does not loop and
    // reaches 1 at its end, after four steps.
    assets.Write("Anim/Appear", R"({"type": "AnimationClip", "length": 0.5, "curves": [
      {"property": "localScale.x", "curve": [[0, 0, 2, 2], [0.5, 1, 2, 2]]},
      {"property": "localScale.y", "curve": [[0, 0, 2, 2], [0.5, 1, 2, 2]]},
      {"component": "Tint", "property": "color.a", "curve": [[0, 0, 2, 2], [0.5, 1, 2, 2]]}]})");
    assets.Write("Anim/Spin", R"({"type": "AnimationClip", "length": 1, "loop": true, "curves": [
      {"property": "localPosition.z", "curve": [[0, 0, 4, 4], [1, 4, 4, 4]]}]})");
    Scene scene;
    GameObject* cell = scene.CreateGameObject("cell");
    // Inactive while it is put together, so that the default clip is already set when the
    // component is enabled.
    cell->SetActive(false);
    auto* tint = cell->AddComponent<Tint>();
    auto* anim = cell->AddComponent<LegacyAnimation>();
    anim->clip = Resources::Load<AnimationClip>("Anim/Appear");
    anim->clips.push_back(Resources::Load<AnimationClip>("Anim/Spin"));
    cell->SetActive(true);  // plays the default clip when enabled

    EXPECT_TRUE(anim->IsPlaying("Appear"));
    EXPECT_FLOAT_EQ(anim->GetClip("Appear")->Length(), 0.5f);
    scene.Step(kDt);
    scene.Step(kDt);
    ExpectNear(cell->transform()->localScale(), {0.5f, 0.5f, 1});
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(tint->color.r, 1.0f) << "unkeyed channels keep their value";
    scene.Step(kDt);
    scene.Step(kDt);
    EXPECT_FALSE(anim->isPlaying()) << "posed at its end and stopped";
    ExpectNear(cell->transform()->localScale(), {1, 1, 1});
    EXPECT_FLOAT_EQ(tint->color.a, 1.0f);

    EXPECT_FALSE(anim->Play("Nope"));
    ASSERT_TRUE(anim->Play("Spin"));
    // Ten steps make 1.25 s, which wraps to 0.25 s in the one-second loop: z is 4 * 0.25 = 1.
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    EXPECT_TRUE(anim->isPlaying()) << "a looping clip plays on";
    ExpectNear(cell->transform()->localPosition(), {0, 0, 1});
    anim->Play("Spin");  // playing it again goes on where it is
    // The clip is now at 0.375 s, so z is 4 * 0.375 = 1.5; a restart would give 0.5.
    scene.Step(kDt);
    ExpectNear(cell->transform()->localPosition(), {0, 0, 1.5f});
}

}  // namespace
}  // namespace engine
