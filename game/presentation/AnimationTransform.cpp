/*
 * Runs timed changes of a transform as coroutines on one shared component. A static form fetches
 * the component and calls its This... counterpart, which starts the Animate... routine. The
 * routines share one pattern: remember the starting state once, write an interpolated state per
 * frame while the target exists, then set the exact end state. Turns, moves and jumps take their
 * easing from Eased, scaling is linear, and the curved flight uses the curves its caller passes
 * in. Callbacks run after the end state is set and are dropped if the target has gone.
 */
#include "game/presentation/AnimationTransform.h"

#include <utility>

#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "game/presentation/SharedInstance.h"
#include "game/presentation/TweenStep.h"

ENGINE_REGISTER_TYPE(Plenko::AnimationTransform, "AnimationTransform")

namespace Plenko {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vec3;
namespace math = engine::math;

engine::Ref<AnimationTransform> AnimationTransform::animationTransform;

namespace {

// Flat ends: a smooth ease-in-out over [0, 1].
AnimationCurve BuiltInMoveCurve() {
    return AnimationCurve({Keyframe{0, 0, 0, 0, 0, 0}, Keyframe{1, 1, 0, 0, 0.25f, 0}});
}

// Rises steeply from 0, peaks at 1 halfway and falls back to 0.
AnimationCurve BuiltInJumpCurve() {
    return AnimationCurve({Keyframe{0, 0, 3.25f, 3.25f, 0, 0.05f}, Keyframe{0.5f, 1, 0.017f, 0.017f, 0.333f, 0.333f},
                           Keyframe{1, 0, -3.339621f, -3.339621f, 0.08333f, 0}});
}

// Turns the object's forward axis towards `direction`, world up kept up.
void Face(engine::Transform& tfm, const Vec3& direction) { tfm.LookAt(tfm.position() + direction, math::kUp); }

}  // namespace

AnimationTransform* AnimationTransform::GetAnimationTransform() {
    return SharedInstance(animationTransform, "AnimationTransform");
}

const AnimationCurve& AnimationTransform::GetMoveCurve() {
    // An empty curve is the sign that it has not been built yet, so later calls reuse the stored
    // one. Callers get a reference into this component, which is valid no longer than the
    // component itself.
    if (moveCurve.Empty()) moveCurve = BuiltInMoveCurve();
    return moveCurve;
}

const AnimationCurve& AnimationTransform::GetJumpCurve() {
    if (jumpCurve.Empty()) jumpCurve = BuiltInJumpCurve();
    return jumpCurve;
}

// ---- static forms: the shared instance runs them ------------------------------------------

void AnimationTransform::Rotate(Target tfm, Vec3 forward, float time) {
    GetAnimationTransform()->ThisRotate(std::move(tfm), forward, time);
}

void AnimationTransform::Move(Target tfm, Vec3 position, float time) {
    GetAnimationTransform()->ThisMove(std::move(tfm), position, time);
}

void AnimationTransform::Jump(Target tfm, Vec3 position, float time, float height, Callback onComplited) {
    GetAnimationTransform()->ThisJump(std::move(tfm), position, time, height, std::move(onComplited));
}

void AnimationTransform::Scale(Target tfm, Vec3 scale, float time) {
    GetAnimationTransform()->ThisScale(std::move(tfm), scale, time);
}

void AnimationTransform::MoveInCurve(Target tfm, float time, float height, float distance, Vec3 direction,
                                     float deltaY, AnimationCurve curve, AnimationCurve timeCurve,
                                     Callback onComplitedMove, Callback onComplited, ProgressCallback onUpdate,
                                     float waitTime) {
    GetAnimationTransform()->ThisMoveInCurve(std::move(tfm), time, height, distance, direction, deltaY,
                                             std::move(curve), std::move(timeCurve), std::move(onComplitedMove),
                                             std::move(onComplited), std::move(onUpdate), waitTime);
}

// ---- instance forms ---------------------------------------------------------------------

void AnimationTransform::ThisRotate(Target tfm, Vec3 forward, float time) {
    StartRoutine(AnimateRotate(std::move(tfm), forward, time));
}

void AnimationTransform::ThisMove(Target tfm, Vec3 position, float time) {
    StartRoutine(AnimateMove(std::move(tfm), position, time));
}

void AnimationTransform::ThisJump(Target tfm, Vec3 position, float time, float height, Callback onComplited) {
    StartRoutine(AnimateJump(std::move(tfm), position, time, height, std::move(onComplited)));
}

void AnimationTransform::ThisScale(Target tfm, Vec3 scale, float time) {
    StartRoutine(AnimateScale(std::move(tfm), scale, time));
}

void AnimationTransform::ThisMoveInCurve(Target tfm, float time, float height, float distance, Vec3 direction,
                                         float deltaY, AnimationCurve curve, AnimationCurve timeCurve,
                                         Callback onComplitedMove, Callback onComplited, ProgressCallback onUpdate,
                                         float waitTime) {
    StartRoutine(AnimateMoveInCurve(std::move(tfm), time, height, distance, direction, deltaY, std::move(curve),
                                    std::move(timeCurve), std::move(onComplitedMove), std::move(onComplited),
                                    std::move(onUpdate), waitTime));
}

// ---- routines ---------------------------------------------------------------------------

Vec3 AnimationTransform::Eased(const Vec3& from, const Vec3& to, float progress) {
    // The clamp stops a curve that swings outside [0, 1] from carrying the result past either end.
    // From 2 to 10, a curve value of 0.5 gives 6 and a value of 1.1 gives 10.
    return from + (to - from) * math::Clamp01(GetMoveCurve().Evaluate(progress));
}

engine::Routine AnimationTransform::AnimateRotate(Target tfm, Vec3 forward, float rotateTime) {
    float elapsed = 0;
    // The target may already be empty when the routine starts. The zero vector is then just a
    // filler, because the loop and the final write are both skipped.
    const Vec3 start = tfm ? tfm->forward() : Vec3(0);
    // The strict comparison matters: a time of 0 or less never enters the loop, so the division
    // below cannot be by zero and the object turns to its final direction within the starting
    // call.
    while (tfm && elapsed < rotateTime) {
        // The direction vectors are blended component by component, not by angle, so the turning
        // speed is not exactly what the curve alone would give.
        Face(*tfm, Eased(start, forward, elapsed / rotateTime));
        co_await NextTweenStep(elapsed);
    }
    if (tfm) Face(*tfm, forward);
}

engine::Routine AnimationTransform::AnimateMove(Target tfm, Vec3 position, float moveTime) {
    float elapsed = 0;
    const Vec3 start = tfm ? tfm->position() : Vec3(0);
    while (tfm && elapsed < moveTime) {
        // Positions are computed from the remembered start, not from the current position, so a
        // change made elsewhere during the move is overwritten at the next step.
        tfm->position(Eased(start, position, elapsed / moveTime));
        co_await NextTweenStep(elapsed);
    }
    // The last step in the loop lies before moveTime, so the exact destination has to be written
    // here.
    if (tfm) tfm->position(position);
}

engine::Routine AnimationTransform::AnimateJump(Target tfm, Vec3 position, float jumpTime, float jumpHeight,
                                                Callback onComplited) {
    float elapsed = 0;
    const Vec3 start = tfm ? tfm->position() : Vec3(0);
    while (tfm && elapsed < jumpTime) {
        const float u = elapsed / jumpTime;
        Vec3 at = Eased(start, position, u);
        // The height is added on top of the eased path, which has its own change in y. From y 0 to
        // y 2 with jumpHeight 3, at u = 0.5 the jump curve gives 1; if the move curve gives 0.5
        // there, y is 1 + 3 = 4.
        at.y += jumpHeight * GetJumpCurve().Evaluate(u);
        tfm->position(at);
        co_await NextTweenStep(elapsed);
    }
    if (!tfm) co_return;
    // Landing drops the height offset altogether, so the object rests exactly on the destination
    // before the callback runs.
    tfm->position(position);
    if (onComplited) onComplited();
}

engine::Routine AnimationTransform::AnimateScale(Target tfm, Vec3 scale, float scaleTime) {
    float elapsed = 0;
    const Vec3 start = tfm ? tfm->localScale() : Vec3(0);
    while (tfm && elapsed < scaleTime) {
        // No easing curve here: from scale 1 to 3, a quarter of the time gives 1.5.
        tfm->localScale(start + (scale - start) * TweenProgress(elapsed, scaleTime));
        co_await NextTweenStep(elapsed);
    }
    if (tfm) tfm->localScale(scale);
}

engine::Routine AnimationTransform::AnimateMoveInCurve(Target tfm, float moveTime, float height, float distance,
                                                       Vec3 direction, float deltaY, AnimationCurve curve,
                                                       AnimationCurve timeCurve, Callback onComplitedMove,
                                                       Callback onComplited, ProgressCallback onUpdate,
                                                       float waitTime) {
    float elapsed = 0;
    const Vec3 start = tfm ? tfm->position() : Vec3(0);
    // Travel along `direction` and the share of deltaY are clamped, while the height curve
    // receives s as it is. With distance 10, height 4, deltaY -2 and a curve value of 1 at s =
    // 0.5, the point lies 5 along and 4 - 1 = 3 up. The distance holds as given just for a
    // direction of length 1, since the vector is not normalised.
    const auto pathPoint = [&](float s) {
        const float along = distance * math::Clamp01(s);
        const float up = height * curve.Evaluate(s) + deltaY * math::Clamp01(s);
        return start + direction * along + Vec3(0, up, 0);
    };
    while (tfm && elapsed < moveTime) {
        // timeCurve turns elapsed time into path progress, so it sets the speed along the path
        // without changing its shape. onUpdate receives this value unclamped.
        const float s = timeCurve.Evaluate(elapsed / moveTime);
        tfm->position(pathPoint(s));
        if (onUpdate) onUpdate(s);
        co_await NextTweenStep(elapsed);
    }
    if (!tfm) co_return;
    // The flight ends at path progress 1 whatever timeCurve yields at its end. The final height is
    // therefore the start height plus deltaY plus `height` times the curve's value at 1.
    tfm->position(pathPoint(1));
    if (onUpdate) onUpdate(1);
    // Tested again because onUpdate is caller code and may have destroyed the target.
    if (!tfm) co_return;
    if (onComplitedMove) onComplitedMove();
    co_await engine::WaitForSeconds(waitTime);
    // onComplitedMove marks the arrival and this callback the end of the pause after it. A target
    // destroyed during the pause suppresses this second call.
    if (tfm && onComplited) onComplited();
}

}  // namespace Plenko
