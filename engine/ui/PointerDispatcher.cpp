/*
 * Follows one pointer from press to release and sends events to the objects under it. Dispatch
 * runs once per pointer state and calls Press, Hold or Release with a fresh raycast hit. Press
 * fixes the up, click and drag targets for the whole gesture, so later hits affect just hovering
 * and whether a click counts. Hover compares the hit's ancestor chain with the one entered before.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The list is gathered before any handler is called, so a handler that adds components does not
// disturb the loop in Send.
template <class I> std::vector<Component*> HandlersOn(const GameObject& go) {
    std::vector<Component*> out;
    for (const auto& c : go.components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) out.push_back(c.get());
    return out;
}

// The hit object or its nearest ancestor with a handler of kind I.
template <class I> GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go; go = go->transform()->parentObject())
        if (go->IsAlive() && !HandlersOn<I>(*go).empty()) return go;
    return nullptr;
}

// Calls every handler of kind I on the object; one that throws is logged and the rest still run.
template <class I>
void Send(GameObject* go, const char* what, void (I::*method)(const PointerEventData&), const PointerEventData& data) {
    if (!go || !go->IsAlive()) return;
    for (Component* c : HandlersOn<I>(*go)) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;  // an earlier handler may have changed it
        I* handler = dynamic_cast<I*>(c);
        Scene::SafeCall(*c, what, [&] { (handler->*method)(data); });
    }
}

template <class I>
void Send(const Ref<GameObject>& go, const char* what, void (I::*method)(const PointerEventData&),
          const PointerEventData& data) {
    Send(go.get(), what, method, data);
}

std::vector<Ref<GameObject>> Chain(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* go = hit; go; go = go->transform()->parentObject()) chain.emplace_back(go);
    return chain;
}

bool Holds(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& item) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == item.get(); });
}

}  // namespace

void PointerDispatcher::Dispatch(const PointerState& pointer, const Raycast& raycast, float dragThreshold) {
    // The position is stored even when nothing is pressed, so delta spans exactly one call.
    data_.delta = pointer.position - data_.position;
    data_.position = pointer.position;
    if (pointer.pressed) {
        data_.pressPosition = pointer.position;
        // The distance from where the pointer last was is not movement of this press.
        data_.delta = Vec2(0);
        Press(raycast(pointer.position));
    } else if (pressing_ && pointer.held && data_.delta != Vec2(0)) {
        // Reached only when the pointer moved, so an element sliding under a still pointer causes
        // no enter or exit.
        Hold(raycast(pointer.position), dragThreshold);
    }
    // Not an else branch: a press and release arriving in one state still give down, up and a
    // possible click.
    if (pointer.released && pressing_) Release(raycast(pointer.position));
}

void PointerDispatcher::Press(GameObject* hit) {
    pressing_ = true;
    dragging_ = false;
    clickEligible_ = true;
    Hover(hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // The targets are chosen before OnPointerDown is sent, so changes that handler makes to the
    // tree do not alter the choice.
    upTarget_ = FindHandler<IPointerUpHandler>(hit);
    clickTarget_ = FindHandler<IPointerClickHandler>(hit);
    dragTarget_ = FindHandler<IDragHandler>(hit);
    Send(down, "OnPointerDown", &IPointerDownHandler::OnPointerDown, data_);
}

void PointerDispatcher::Hold(GameObject* hit, float dragThreshold) {
    Hover(hit);
    // Measured straight from the press point, not along the path: with a threshold of 10, an
    // offset of (6, 8) has length 10 and starts the drag. OnDrag follows OnBeginDrag in the same
    // call.
    if (!dragging_ && dragTarget_ && glm::length(data_.position - data_.pressPosition) >= dragThreshold) {
        dragging_ = true;
        clickEligible_ = false;
        Send(dragTarget_, "OnBeginDrag", &IDragHandler::OnBeginDrag, data_);
    }
    if (dragging_) Send(dragTarget_, "OnDrag", &IDragHandler::OnDrag, data_);
}

void PointerDispatcher::Release(GameObject* hit) {
    // Looked up before OnPointerUp runs, as that handler may rearrange or disable what lies under
    // the pointer. The raw pointer is only compared, not dereferenced.
    GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
    Send(upTarget_, "OnPointerUp", &IPointerUpHandler::OnPointerUp, data_);
    if (clickEligible_ && clickTarget_ && clickHere == clickTarget_.get())
        Send(clickTarget_, "OnPointerClick", &IPointerClickHandler::OnPointerClick, data_);
    if (dragging_) Send(dragTarget_, "OnEndDrag", &IDragHandler::OnEndDrag, data_);
    // An empty chain exits everything entered; this comes after up, click and end of drag.
    Hover(nullptr);
    pressing_ = dragging_ = clickEligible_ = false;
    upTarget_ = clickTarget_ = dragTarget_ = nullptr;
}

void PointerDispatcher::Hover(GameObject* hit) {
    // Moving from a child C to its sibling D under B keeps B and its ancestors in both chains, so
    // only C gets an exit and D an enter.
    std::vector<Ref<GameObject>> next = Chain(hit);
    std::vector<Ref<GameObject>> left, entered;
    for (const auto& go : entered_)
        if (go && !Holds(next, go)) left.push_back(go);
    // Walks the chain backwards so that ancestors are entered before their descendants; exits run
    // nearest first.
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (!Holds(entered_, *it)) entered.push_back(*it);
    // Stored before any event goes out, so the handlers run with the new chain already in place.
    entered_ = std::move(next);
    for (const auto& go : left) Send(go, "OnPointerExit", &IPointerExitHandler::OnPointerExit, data_);
    for (const auto& go : entered) Send(go, "OnPointerEnter", &IPointerEnterHandler::OnPointerEnter, data_);
}

}  // namespace engine
