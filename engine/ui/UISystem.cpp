#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITraversal.h"

namespace engine {
namespace {

// Sibling indices from the scene root down: orders objects as the scene does.
std::vector<int> ScenePath(const Transform& t) {
    std::vector<int> path;
    for (const Transform* at = &t; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

Rect ScreenArea(const InputState& input) {
    return Rect{{0, 0}, {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())}};
}

}  // namespace

UISystem::UISystem(Scene& scene) : Subsystem(scene) {}

void UISystem::Register(Canvas& canvas) {
    for (const auto& c : canvases_)
        if (c.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<std::pair<std::vector<int>, Canvas*>> found;
    for (const auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) found.emplace_back(ScenePath(*c->transform()), c);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second->drawBehindWorld != b.second->drawBehindWorld) return a.second->drawBehindWorld;
        if (a.second->sortOrder != b.second->sortOrder) return a.second->sortOrder < b.second->sortOrder;
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    for (const auto& entry : found) out.push_back(entry.second);
    return out;
}

void UISystem::UpdateLayout() {
    const InputState& input = scene().input();
    auto canvases = RootCanvases();
    for (Canvas* c : canvases) c->FitScreen(input);
    RunLayout(canvases);
}

GameObject* UISystem::Raycast(Vec2 point) {
    GameObject* top = nullptr;
    std::vector<Canvas*> canvases = RootCanvases();
    std::erase_if(canvases, [](const Canvas* c) { return c->drawBehindWorld; });
    WalkUI(canvases, ScreenArea(scene().input()), [&](const UIVisit& v) {
        if (!v.group.blocksRaycasts || !v.clip.Contains(point)) return;
        std::vector<Graphic*> graphics;
        v.object->GetComponents(graphics);
        for (Graphic* g : graphics)
            if (g->enabled() && g->raycastTarget && g->rectTransform() && g->rectTransform()->ContainsScreenPoint(point))
                top = v.object;
    });
    return top;
}

void UISystem::BeforeUpdate() {
    UpdateLayout();
    dispatcher_.Dispatch(scene().input().pointer(), [this](Vec2 p) { return Raycast(p); }, dragThreshold);
}

void UISystem::Advance(float) {
    const float dt = scene().time().unscaledDeltaTime;
    for (Canvas* canvas : RootCanvases()) {
        std::vector<ScrollRect*> views;
        canvas->GetComponentsInChildren(views);
        for (ScrollRect* view : views)
            if (view->enabled()) view->Advance(dt);
    }
}

}  // namespace engine
