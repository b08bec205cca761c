/*
 * Lists what a press could reach on the screen at this moment. The scene is walked from its roots,
 * and an object is kept when it has a working press handler and a raycast at its middle leads back
 * to it, which drops what is covered by something else. FindTarget and TargetList each walk the
 * scene anew, so their answers fit the moment of the call.
 */
#include "app/explore/PressTargets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace app::explore {
namespace {

// The component that would take a press on `object`, or null.
engine::Component* PressHandler(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        // A button decides for the whole object: one that cannot be interacted with gives null,
        // even if a handler comes after it.
        if (auto* button = dynamic_cast<engine::Button*>(c.get())) return button->IsInteractable() ? button : nullptr;
        if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) || dynamic_cast<engine::IPointerDownHandler*>(c.get()))
            return c.get();
    }
    return nullptr;
}

// The object a press on `hit` goes to: the nearest one above it (itself included) with a handler.
const engine::GameObject* Receiver(const engine::GameObject* hit) {
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (PressHandler(*t->gameObject())) return t->gameObject();
    return nullptr;
}

// The first text that is not empty, in the order the search returns them.
std::string LabelOf(const engine::GameObject& object) {
    std::vector<engine::Text*> texts;
    object.GetComponentsInChildren(texts);
    for (const engine::Text* text : texts)
        if (!text->text.empty()) return text->text;
    return "";
}

void Collect(engine::Transform& node, engine::UISystem& ui, std::vector<PressTarget>& out) {
    engine::GameObject* go = node.gameObject();
    // Skips the children as well, since nothing below an inactive or dead object can be pressed.
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&node);
    if (rect && PressHandler(*go)) {
        const engine::Vec2 middle = rect->ScreenRect().center();
        // The hit may be a child without a handler, such as a button's text; Receiver climbs from
        // it to the object that takes the press.
        if (Receiver(ui.Raycast(middle)) == go) {
            const engine::Transform* parent = node.parent();
            out.push_back({go, go->name(), (parent ? parent->gameObject()->name() + "/" : "") + go->name(), LabelOf(*go),
                           middle});
        }
    }
    for (int i = 0; i < node.childCount(); ++i) Collect(*node.GetChild(i), ui, out);
}

}  // namespace

std::vector<PressTarget> PressTargets(engine::Scene& scene) {
    auto& ui = scene.GetSubsystem<engine::UISystem>();
    // Brought up to date first, because the rectangles and raycasts below depend on the layout.
    ui.UpdateLayout();
    std::vector<PressTarget> out;
    for (engine::Transform* root : scene.RootTransforms()) Collect(*root, ui, out);
    return out;
}

// Matches the name, the parent/name path or the label exactly. Where several fit, the first in
// scene order wins; a path tells apart equal names under different parents.
std::optional<PressTarget> FindTarget(engine::Scene& scene, const std::string& what) {
    for (PressTarget& target : PressTargets(scene))
        if (target.name == what || target.path == what || target.label == what) return target;
    return std::nullopt;
}

std::string TargetList(engine::Scene& scene) {
    std::string list;
    for (const PressTarget& t : PressTargets(scene))
        list += (list.empty() ? "" : ", ") + t.name + (t.label.empty() ? "" : " (" + t.label + ")");
    return list.empty() ? "nothing" : list;
}

}  // namespace app::explore
