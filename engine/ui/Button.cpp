/*
 * Turns pointer and focus events into a tint and a click. The handlers record whether the pointer
 * is down and inside, and RefreshTint works out the colour anew from those flags, the focus and
 * the interactability. The click handler checks interactability itself, since a button that cannot
 * be pressed still receives the events.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISounds.h"

ENGINE_REGISTER_TYPE(engine::Button, "Button")

namespace engine {

void Button::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("onClick", onClick);
    r.Field("interactable", interactable);
    r.Field("transition", transition);
    r.Field("targetGraphic", targetGraphic);
    r.Field("normalColor", normalColor);
    r.Field("pressedColor", pressedColor);
    r.Field("disabledColor", disabledColor);
    r.Field("focusedColor", focusedColor);
    r.Field("clickSound", clickSound);
}

void Button::Awake() {
    EnsureRectTransform(*gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnDisable() {
    // Cleared so that a press under way when the button is disabled does not show once it is
    // enabled again; the focus is kept.
    down_ = inside_ = false;
    RefreshTint();
}

bool Button::IsInteractable() const { return interactable && GroupStateOf(*gameObject()).interactable; }

void Button::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != ButtonTransition::ColorTint) return;
    // The first match wins: a disabled button held down shows disabledColor, and a focused one
    // shows pressedColor until the release.
    g->tint(!IsInteractable() ? disabledColor : IsPressed() ? pressedColor : focused_ ? focusedColor : normalColor);
}

void Button::focused(bool focused) {
    focused_ = focused;
    RefreshTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    down_ = true;
    inside_ = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    down_ = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (AudioClip* sound = clickSound.get()) scene()->GetSubsystem<UISounds>().Play(*sound);
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
    RefreshTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    // down_ is kept, so moving back over the button before the release shows it pressed again.
    inside_ = false;
    RefreshTint();
}

}  // namespace engine
