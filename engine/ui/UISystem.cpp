/*
 * Keeps an index of the scene's root canvases and uses it to lay out, hit-test and scroll the UI.
 * Reindex rebuilds the index when it is out of date, and DrawnRoots picks the active canvases from
 * it and puts them in draw order for the other methods. BeforeUpdate lays out before it dispatches
 * the pointer, so hits are tested against current rectangles. Entry pointers from DrawnRoots last
 * only until the next rebuild.
 */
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
    // Collected from the object up, then reversed: the third child of the first root gives {2, 0},
    // then {0, 2}. Compared element by element, a parent sorts before its children.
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
    // Forces a rebuild even if the tree version is unchanged.
    indexed_ = false;
}

void UISystem::Reindex() {
    const std::uint64_t tree = scene().treeVersion();
    if (indexed_ && tree == indexedTree_) return;
    indexed_ = true;
    indexedTree_ = tree;
    // Null refs go first, because the loop below dereferences what is left.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (const auto& ref : canvases_)
        if (ref->isRootCanvas()) roots_.push_back(RootEntry{ref.get(), ScenePath(*ref->transform()), {}});
    std::stable_sort(roots_.begin(), roots_.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    // Trees are filled after the sort, so sorting moves only empty ones.
    for (RootEntry& root : roots_) root.tree.Collect(*root.canvas->gameObject(), kinds_);
}

// The entries are in scene order, so ties keep the order of their places in the entries.
std::vector<UISystem::RootEntry*> UISystem::DrawnRoots() {
    Reindex();
    std::vector<RootEntry*> drawn;
    for (RootEntry& root : roots_)
        if (root.canvas->isActiveAndEnabled()) drawn.push_back(&root);
    std::sort(drawn.begin(), drawn.end(), [](const RootEntry* a, const RootEntry* b) {
        if (a->canvas->drawBehindWorld != b->canvas->drawBehindWorld) return a->canvas->drawBehindWorld;
        if (a->canvas->sortOrder != b->canvas->sortOrder) return a->canvas->sortOrder < b->canvas->sortOrder;
        // Both pointers lie in roots_, so the lower address is the earlier entry; no two entries
        // tie, so even an unstable sort gives a fixed order.
        return a < b;
    });
    return drawn;
}

std::vector<Canvas*> UISystem::RootCanvases() {
    std::vector<Canvas*> out;
    for (const RootEntry* root : DrawnRoots()) out.push_back(root->canvas);
    return out;
}

void UISystem::UpdateLayout() {
    const InputState& input = scene().input();
    const auto roots = DrawnRoots();
    for (RootEntry* root : roots) root->canvas->FitScreen(input);
    for (const RootEntry* root : roots) RunLayout(root->tree);
}

GameObject* UISystem::Raycast(Vec2 point) {
    // The walk follows draw order and does not stop at a hit, so a later match overwrites an
    // earlier one and the top-most remains.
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
    // Unscaled time replaces the argument, so scrolling ignores the time scale.
    const float dt = scene().time().unscaledDeltaTime;
    for (const RootEntry* root : DrawnRoots())
        for (ScrollRect* view : root->tree.scrollViews)
            if (view->isActiveAndEnabled()) view->Advance(dt);
}

}  // namespace engine
