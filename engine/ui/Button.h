#pragma once
// A pressable control: a click (press and release over it, no drag) calls onClick's wired
// entries and then its code listeners, while it is interactable. It tints its target graphic
// while pressed and when it cannot be pressed. A button that cannot be pressed still takes the
// pointer's events, so nothing beneath it reacts either. A click plays the button's click sound
// through the scene's UI sounds before the entries run. A button with the keyboard's focus wears
// the focused tint while it is not pressed.
#include "engine/core/Ref.h"
#include "engine/reflect/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class AudioClip;
class Graphic;

enum class ButtonTransition { None, ColorTint };
ENGINE_ENUM_NAMES(ButtonTransition, "None", "ColorTint")

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    CallbackList onClick;
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // unset: the graphic on the button's object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color focusedColor{1.0f, 0.86f, 0.35f, 1};
    Ref<AudioClip> clickSound;  // unset: a silent button

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDisable() override;

    // Its own flag and every canvas group above it allow pressing.
    bool IsInteractable() const;
    // Held down with the pointer still over it.
    bool IsPressed() const { return down_ && inside_; }
    bool focused() const { return focused_; }
    void focused(bool focused);
    // Sets the target graphic's tint for the present state.
    void RefreshTint();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

private:
    bool down_ = false;
    bool inside_ = false;
    bool focused_ = false;
};

}  // namespace engine
