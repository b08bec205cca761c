#pragma once
// The UI's turn in the frame: at the start of the update step, before any Update, it fits the
// canvases to the screen, lays out groups and dispatches the pointer's UI events; after the
// routines it moves scroll views. It reads the scene's pointer without consuming it, so input
// queries still see a tap the UI handled. Made by the first canvas that wakes. The root canvases
// and the parts of their trees it calls are found again only when the scene's tree changes.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

class Canvas;
class GameObject;

class UISystem : public Subsystem {
public:
    explicit UISystem(Scene& scene);

    void BeforeUpdate() override;
    void Advance(float dt) override;

    void Register(Canvas& canvas);
    // Root canvases in draw order (background canvases first, then ascending sort order, ties in
    // scene order).
    std::vector<Canvas*> RootCanvases();
    // Fits canvases to the screen and lays out every group and fitter now.
    void UpdateLayout();
    // The object of the top-most hit graphic at a screen position, or null; background
    // canvases are never hit.
    GameObject* Raycast(Vec2 screenPosition);

    // Movement in pixels before a press turns into a drag.
    float dragThreshold = 10;

private:
    struct RootEntry {
        Canvas* canvas;
        std::vector<int> path;  // sibling indices from the scene root
        CanvasTree tree;
    };
    // Finds the root canvases and their trees' parts again when the scene's tree has changed
    // or a canvas has registered since they were last found.
    void Reindex();
    // The entries of RootCanvases, in its order.
    std::vector<RootEntry*> DrawnRoots();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<RootEntry> roots_;  // in scene order
    PartKinds kinds_;
    std::uint64_t indexedTree_ = 0;
    bool indexed_ = false;
    PointerDispatcher dispatcher_;
};

}  // namespace engine
