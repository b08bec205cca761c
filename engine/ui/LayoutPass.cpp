#include "engine/ui/LayoutPass.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/EdgeFit.h"

namespace engine {
namespace {

template <class F> void PreOrder(GameObject& go, F& f) {
    if (!go.IsAlive() || !go.activeInHierarchy()) return;
    f(go);
    for (Transform* child : go.transform()->rawChildren()) PreOrder(*child->gameObject(), f);
}

template <class F> void PostOrder(GameObject& go, F& f) {
    if (!go.IsAlive() || !go.activeInHierarchy()) return;
    for (Transform* child : go.transform()->rawChildren()) PostOrder(*child->gameObject(), f);
    f(go);
}

template <class T> void ForEachEnabled(GameObject& go, void (T::*method)()) {
    std::vector<T*> found;
    go.GetComponents(found);
    for (T* t : found)
        if (t->enabled()) (t->*method)();
}

}  // namespace

void RunLayout(const std::vector<Canvas*>& canvases) {
    auto fit = [](GameObject& go) { ForEachEnabled(go, &ContentSizeFitter::FitNow); };
    auto place = [](GameObject& go) { ForEachEnabled(go, &LayoutGroup::LayoutNow); };
    auto keepSafe = [](GameObject& go) { ForEachEnabled(go, &EdgeFitter::FitNow); };
    for (Canvas* canvas : canvases) {
        PreOrder(*canvas->gameObject(), keepSafe);
        PostOrder(*canvas->gameObject(), fit);
        PreOrder(*canvas->gameObject(), place);
    }
}

}  // namespace engine
