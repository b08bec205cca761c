#pragma once
// Fire-and-forget UI tweens: a number counting up or down in a text label, and the fill amount
// of an image (a progress bar). Callers use the static forms, which run on one shared instance.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plenko {

class AnimationTextUI : public engine::Component {
public:
    using Callback = std::function<void()>;

    // The shared instance, made on first use and again after it was destroyed.
    static AnimationTextUI* GetAnimationTextUI();

    // Shows fronText + n + backText with n counting from startText to endText.
    static void WriteValue(engine::Ref<engine::Text> textObj, std::string fronText, std::string backText, int startText,
                           int endText, float time, Callback onComplited = {});
    static void WriteValue(engine::Ref<engine::Image> image, float startValue, float endValue, float time,
                           Callback onComplited = {});

    void WriteValueLocal(engine::Ref<engine::Text> textObj, std::string fronText, std::string backText, int startText,
                         int endText, float time, Callback onComplited = {});
    void WriteValueLocal(engine::Ref<engine::Image> image, float startValue, float endValue, float time,
                         Callback onComplited = {});

    // The routines themselves; each takes its first step inside the call that starts it.
    engine::Routine AnimateWriteValue(engine::Ref<engine::Text> textObj, std::string fronText, std::string backText,
                                      int startText, int endText, float time, Callback onComplited);
    engine::Routine AnimateSliderFillAmount(engine::Ref<engine::Image> image, float startValue, float endValue,
                                            float time, Callback onComplited);

private:
    static engine::Ref<AnimationTextUI> animationTextUI;
};

}  // namespace Plenko
