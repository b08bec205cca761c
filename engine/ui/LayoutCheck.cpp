/*
 * Builds the draw list of a scene and reports texts and pressable elements that are badly placed.
 * The draw list comes first because building it also lays the UI out, and the later steps read the
 * resulting rects. Texts are judged from their drawn quads; pressables are gathered by walking the
 * canvases, together with the areas that cover others. Only when that walk is complete are hidden
 * pressables dropped and the rest compared in pairs, since what covers an element is drawn after
 * it.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITraversal.h"

namespace engine {
namespace {

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const GameObject* at = go.transform()->parentObject(); at; at = at->transform()->parentObject()) {
        path = at->name() + "/" + path;
        // Tested after the name is added, so the path starts with the nearest canvas above the
        // object, as in "Canvas/Panel/Button". A canvas on the object itself does not end the
        // climb.
        if (at->GetComponent<Canvas>()) break;
    }
    return path;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << "," << r.min.y << ")-(" << r.max.x << "," << r.max.y << ")";
    return out.str();
}

// Whether `inner` lies in `outer`, edges allowed to stray by `slack`.
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    // With a slack of 1, an outer span of 0 to 100 accepts an inner one of -1 to 101 but not one
    // of -2 to 100.
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool HandlesPresses(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->IsAlive() && c->isActiveAndEnabled() &&
            (dynamic_cast<const IPointerDownHandler*>(c.get()) || dynamic_cast<const IPointerClickHandler*>(c.get())))
            return true;
    return false;
}

bool HasRaycastTarget(const GameObject& go) {
    std::vector<Graphic*> graphics;
    go.GetComponents(graphics);
    return std::any_of(graphics.begin(), graphics.end(), [](Graphic* g) { return g->enabled() && g->raycastTarget; });
}

// The object that gets the presses on `go`: itself or its nearest ancestor with a handler.
const GameObject* PressTaker(const GameObject& go) {
    for (const GameObject* at = &go; at; at = at->transform()->parentObject())
        if (HandlesPresses(*at)) return at;
    return nullptr;
}

struct Pressable {
    const GameObject* object;
    Rect area;
    int order;       // in draw order
    int canvas;      // index of its root canvas in draw order
    bool catchArea;  // covers its whole canvas
};

// Something that takes every press on its area from what was drawn before it.
struct Cover {
    Rect area;
    int order;
    int canvas;
    bool overlay;  // a named overlay: covers whatever lies beneath; else a catch area: those of lower canvases
};

class Checker {
public:
    Checker(Scene& scene, const LayoutRules& rules) : scene_(scene), rules_(rules) {
        const InputState& input = scene.input();
        screen_ = Rect{{0, 0}, {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())}};
        safe_ = input.safeArea();
    }

    std::vector<std::string> Run() {
        const UIDrawList list = BuildDrawList(scene_);  // lays the UI out too
        CheckTexts(list);
        CollectPressables();
        CheckPressables();
        // Moves the list out, and the other members are never reset, so a Checker serves for one
        // run.
        return std::move(faults_);
    }

private:
    void Fault(const GameObject& go, const std::string& what) { faults_.push_back(PathOf(go) + ": " + what); }

    void CheckTexts(const UIDrawList& list) {
        for (const UIDrawCommand& c : list.commands) {
            auto* text = dynamic_cast<const Text*>(c.graphic);
            // Texts without quads or with a fully transparent colour show nothing, so they cannot
            // be misplaced.
            if (!text || c.quadCount == 0 || c.color.a <= 0) continue;
            const Rect ink = list.Bounds(c);
            const Rect shown = ink.Intersect(c.clip);
            if (shown.empty()) continue;
            const GameObject& go = *text->gameObject();
            const std::string quoted = "text \"" + text->text + "\" ";
            // The box is compared with the unclipped ink, so glyphs that spill out count even
            // where a mask hides them. The safe area below is compared with the clipped part only,
            // so text scrolled out of view is no fault there. One text can give both faults.
            if (!Inside(ink, text->rectTransform()->ScreenRect(), rules_.tolerance))
                Fault(go, quoted + "glyphs " + Describe(ink) + " leave its box " + Describe(text->rectTransform()->ScreenRect()));
            if (!Inside(shown, safe_, rules_.tolerance))
                Fault(go, quoted + Describe(shown) + " leaves the safe area " + Describe(safe_));
        }
    }

    void CollectPressables() {
        UISystem* ui = scene_.FindSubsystem<UISystem>();
        if (!ui) return;
        int order = 0, canvasIndex = 0;
        for (Canvas* canvas : ui->RootCanvases()) {
            const Rect canvasArea = canvas->rectTransform()->ScreenRect();
            WalkUI({canvas}, screen_, [&](const UIVisit& v) {
                // Counts each visited object before any filter and runs on across canvases, so
                // covers and pressables share one scale and a larger number means drawn later.
                ++order;
                auto* own = dynamic_cast<RectTransform*>(v.object->transform());
                // Comes before the raycast tests, so a named overlay counts as a cover even when
                // it takes no presses itself.
                if (own && std::find(rules_.overlays.begin(), rules_.overlays.end(), v.object->name()) != rules_.overlays.end())
                    covers_.push_back({own->ScreenRect().Intersect(v.clip), order, canvasIndex, true});
                if (!v.group.blocksRaycasts || !HasRaycastTarget(*v.object)) return;
                const GameObject* taker = PressTaker(*v.object);
                // A button with several raycast targets below it is recorded once, with the order
                // and clip of the first one that leaves it a visible area.
                if (!taker || Known(taker)) return;
                auto* rt = dynamic_cast<RectTransform*>(taker->transform());
                if (!rt) return;
                const Rect area = rt->ScreenRect().Intersect(v.clip);
                if (area.empty()) return;
                // The canvas is the inner rect here: the test asks whether the visible area
                // reaches all its edges, so an element cut down by a mask does not qualify.
                const bool catchArea = Inside(canvasArea, area, rules_.tolerance);
                pressables_.push_back({taker, area, order, canvasIndex, catchArea});
                if (catchArea) covers_.push_back({area, order, canvasIndex, false});
            });
            ++canvasIndex;
        }
    }

    bool Known(const GameObject* go) const {
        return std::any_of(pressables_.begin(), pressables_.end(), [&](const Pressable& p) { return p.object == go; });
    }

    // Beneath an overlay, or beneath a higher canvas's catch area: no finger reaches it.
    bool Hidden(const Pressable& p) const {
        return std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
            // The strict order keeps an element from being hidden by the cover made from itself. A
            // single cover must contain the whole area; a partly covered element stays in the
            // checks.
            return c.order > p.order && (c.overlay || c.canvas > p.canvas) && Inside(p.area, c.area, rules_.tolerance);
        });
    }

    void CheckPressables() {
        std::vector<const Pressable*> reachable;
        // The pointers stay valid because pressables_ no longer grows, and they keep its draw
        // order, which the pair loop relies on.
        for (const Pressable& p : pressables_)
            if (!Hidden(p)) reachable.push_back(&p);
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            const Pressable& a = *reachable[i];
            if (!a.catchArea && !Inside(a.area, safe_, rules_.tolerance))
                Fault(*a.object, "pressable " + Describe(a.area) + " leaves the safe area " + Describe(safe_));
            // Controls drawn over a catch area are allowed, so it is not compared with later
            // elements. It can still be the later one of a pair: drawn after a button of its own
            // canvas, it is reported as overlapping that button.
            if (a.catchArea) continue;  // lies behind what follows
            for (std::size_t j = i + 1; j < reachable.size(); ++j) {
                const Pressable& b = *reachable[j];  // drawn over a
                const Rect common = a.area.Intersect(b.area);
                // The overlap must exceed the tolerance both ways: at 1, a shared strip 1 wide and
                // 50 high passes, while one 3 by 50 is a fault.
                if (common.width() > rules_.tolerance && common.height() > rules_.tolerance)
                    Fault(*b.object, "pressable " + Describe(b.area) + " overlaps " + PathOf(*a.object) + " " +
                                         Describe(a.area));
            }
        }
    }

    Scene& scene_;
    // Held by reference, so the rules must outlive the Checker; the temporary in CheckLayout ends
    // with the call.
    const LayoutRules& rules_;
    Rect screen_, safe_;
    std::vector<Pressable> pressables_;
    std::vector<Cover> covers_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckLayout(Scene& scene, const LayoutRules& rules) { return Checker(scene, rules).Run(); }

}  // namespace engine
