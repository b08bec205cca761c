#pragma once
// Fire-and-forget tweens of scene objects: turn, move, jump, scale and a thrown flight along a
// path shaped by two curves. Callers use the static forms, which run on one shared instance.
// Positions and directions are in world space; scale is the local scale.
#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Plenko {

class AnimationTransform : public engine::Component {
public:
    using Target = engine::Ref<engine::Transform>;
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    // The shared instance, made on first use and again after it was destroyed.
    static AnimationTransform* GetAnimationTransform();

    // Easing of moves, jumps and turns, and the height profile of jumps; built on first use.
    const engine::AnimationCurve& GetMoveCurve();
    const engine::AnimationCurve& GetJumpCurve();

    static void Rotate(Target tfm, engine::Vec3 forward, float time);
    static void Move(Target tfm, engine::Vec3 position, float time);
    static void Jump(Target tfm, engine::Vec3 position, float time, float height, Callback onComplited = {});
    static void Scale(Target tfm, engine::Vec3 scale, float time);
    static void MoveInCurve(Target tfm, float time, float height, float distance, engine::Vec3 direction, float deltaY,
                            engine::AnimationCurve curve, engine::AnimationCurve timeCurve,
                            Callback onComplitedMove, Callback onComplited, ProgressCallback onUpdate, float waitTime);

    void ThisRotate(Target tfm, engine::Vec3 forward, float time);
    void ThisMove(Target tfm, engine::Vec3 position, float time);
    void ThisJump(Target tfm, engine::Vec3 position, float time, float height, Callback onComplited = {});
    void ThisScale(Target tfm, engine::Vec3 scale, float time);
    void ThisMoveInCurve(Target tfm, float time, float height, float distance, engine::Vec3 direction, float deltaY,
                         engine::AnimationCurve curve, engine::AnimationCurve timeCurve, Callback onComplitedMove,
                         Callback onComplited, ProgressCallback onUpdate, float waitTime);

    // The routines themselves; each takes its first step inside the call that starts it.
    engine::Routine AnimateRotate(Target tfm, engine::Vec3 forward, float rotateTime);
    engine::Routine AnimateMove(Target tfm, engine::Vec3 position, float moveTime);
    engine::Routine AnimateJump(Target tfm, engine::Vec3 position, float jumpTime, float jumpHeight,
                                Callback onComplited);
    engine::Routine AnimateScale(Target tfm, engine::Vec3 scale, float scaleTime);
    engine::Routine AnimateMoveInCurve(Target tfm, float moveTime, float height, float distance,
                                       engine::Vec3 direction, float deltaY, engine::AnimationCurve curve,
                                       engine::AnimationCurve timeCurve, Callback onComplitedMove,
                                       Callback onComplited, ProgressCallback onUpdate, float waitTime);

private:
    // From `from` towards `to` along the move curve at `progress` in [0, 1).
    engine::Vec3 Eased(const engine::Vec3& from, const engine::Vec3& to, float progress);

    static engine::Ref<AnimationTransform> animationTransform;

    engine::AnimationCurve moveCurve;
    engine::AnimationCurve jumpCurve;
};

}  // namespace Plenko
