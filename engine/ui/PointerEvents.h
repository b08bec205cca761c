#pragma once
// Pointer events of the UI and the handler interfaces components implement to receive them.
// A component that derives from Component and one or more of these gets the events of the
// element it sits on: the top-most hit graphic's object or its nearest ancestor that has a
// handler of the event's kind (every handling component on that object is called).
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    Vec2 position{0, 0};       // screen pixels, origin bottom-left
    Vec2 pressPosition{0, 0};  // where the pointer went down
    Vec2 delta{0, 0};          // movement since the previous frame
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the element that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Released over the element it was pressed on, without a drag in between.
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // The pointer left an element it had entered or pressed, or was released.
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // The pointer moved past the drag threshold while pressed; the press will not click.
    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}
};

}  // namespace engine
