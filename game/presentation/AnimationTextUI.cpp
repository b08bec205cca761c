/*
 * Drives two timed UI effects, a counting label and a filling image, as coroutines on one shared
 * component. The static WriteValue overloads fetch that component and pass their arguments to
 * WriteValueLocal, which starts the matching routine. A routine writes a value, waits for the end
 * of the frame and repeats until its time is used up or its target is gone. It then writes the
 * exact end value and calls the callback, so the callback sees the finished state.
 */
#include "game/presentation/AnimationTextUI.h"

#include <cmath>
#include <utility>

#include "engine/reflect/TypeRegistry.h"
#include "game/presentation/SharedInstance.h"
#include "game/presentation/TweenStep.h"

ENGINE_REGISTER_TYPE(Plenko::AnimationTextUI, "AnimationTextUI")

namespace Plenko {

engine::Ref<AnimationTextUI> AnimationTextUI::animationTextUI;

namespace {

// The count at `progress`, cut towards zero; in double so no 32-bit amount loses digits.
int CountAt(int from, int to, float progress) {
    // Widening `to` before the subtraction also keeps the difference from overflowing int, as it
    // would from -2000000000 to 2000000000. From 0 to -5 at progress 0.5 the sum is -2.5 and the
    // result is -2.
    return static_cast<int>(std::trunc(from + (static_cast<double>(to) - from) * progress));
}

}  // namespace

AnimationTextUI* AnimationTextUI::GetAnimationTextUI() { return SharedInstance(animationTextUI, "AnimationTextUI"); }

void AnimationTextUI::WriteValue(engine::Ref<engine::Text> textObj, std::string fronText, std::string backText,
                                 int startText, int endText, float time, Callback onComplited) {
    GetAnimationTextUI()->WriteValueLocal(std::move(textObj), std::move(fronText), std::move(backText), startText,
                                          endText, time, std::move(onComplited));
}

void AnimationTextUI::WriteValue(engine::Ref<engine::Image> image, float startValue, float endValue, float time,
                                 Callback onComplited) {
    GetAnimationTextUI()->WriteValueLocal(std::move(image), startValue, endValue, time, std::move(onComplited));
}

void AnimationTextUI::WriteValueLocal(engine::Ref<engine::Text> textObj, std::string fronText, std::string backText,
                                      int startText, int endText, float time, Callback onComplited) {
    StartRoutine(AnimateWriteValue(std::move(textObj), std::move(fronText), std::move(backText), startText, endText,
                                   time, std::move(onComplited)));
}

void AnimationTextUI::WriteValueLocal(engine::Ref<engine::Image> image, float startValue, float endValue, float time,
                                      Callback onComplited) {
    StartRoutine(AnimateSliderFillAmount(std::move(image), startValue, endValue, time, std::move(onComplited)));
}

engine::Routine AnimationTextUI::AnimateWriteValue(engine::Ref<engine::Text> textObj, std::string fronText,
                                                   std::string backText, int startText, int endText, float time,
                                                   Callback onComplited) {
    float elapsed = 0;
    // Captures by reference are fine across the waits: the texts and the label are by-value
    // parameters, so they live in the coroutine frame as long as the routine does.
    const auto show = [&](int n) { textObj->text = fronText + std::to_string(n) + backText; };
    // With a time of 0 the body still runs once, at progress 1, and the callback comes a frame
    // later at the earliest. A negative time skips the loop and finishes at once. The label is
    // tested again after each wait because it can be destroyed in between.
    while (elapsed <= time && textObj) {
        show(CountAt(startText, endText, TweenProgress(elapsed, time)));
        co_await NextTweenStep(elapsed);
    }
    // A label destroyed on the way ends the routine without the callback.
    if (!textObj) co_return;
    // The loop can stop short of the end: with time 1 and frames of 0.75 a count from 0 to 100
    // shows 0, then 75, and this line supplies the 100.
    show(endText);
    if (onComplited) onComplited();
}

engine::Routine AnimationTextUI::AnimateSliderFillAmount(engine::Ref<engine::Image> image, float startValue,
                                                         float endValue, float time, Callback onComplited) {
    float elapsed = 0;
    while (elapsed <= time && image) {
        // Nothing limits the result to [0, 1] here; it stays between the two given values, so 0.2
        // to 0.8 gives 0.5 halfway.
        image->fillAmount = startValue + (endValue - startValue) * TweenProgress(elapsed, time);
        co_await NextTweenStep(elapsed);
    }
    if (!image) co_return;
    image->fillAmount = endValue;
    if (onComplited) onComplited();
}

}  // namespace Plenko
