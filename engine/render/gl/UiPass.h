#pragma once
// Draws the UI's draw list: its quads in screen pixels, each command clipped to its rect, in the
// list's order; model views are drawn by the caller at their place. A frame builds the list once
// and draws it in parts (the background canvases' commands behind the world, the rest over it).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {
struct UIDrawList;
struct UIDrawCommand;
}  // namespace engine

namespace engine::gl {

class ProgramSet;
class BatchDrawer;

class UiPass {
public:
    UiPass(ProgramSet& programs, BatchDrawer& drawer) : programs_(programs), drawer_(drawer) {}

    // Takes this frame's list; its geometry goes to the GPU only when it changed.
    void Build(const UIDrawList& ui);
    // Draws the built list's commands from `first` up to (not including) `end`; `behindWorld`
    // draws them at the far plane, only where the world has left the depth buffer clear.
    void Draw(const UIDrawList& ui, std::size_t first, std::size_t end, int width, int height,
              const std::function<void(const UIDrawCommand&)>& drawModel, bool behindWorld);

private:
    bool SameGeometry(const std::vector<Vec3>& positions, const std::vector<Vec2>& uv,
                      const std::vector<std::vector<std::uint32_t>>& subMeshes) const;
    void Prepare(int width, int height, bool behindWorld);

    ProgramSet& programs_;
    BatchDrawer& drawer_;
    Mesh mesh_{"UI"};
    std::vector<DrawBatch> batches_;  // one per quads command, in order
    std::vector<std::size_t> batchOf_;  // per command: its batch (quads commands only), or kJoined
    static constexpr std::size_t kJoined = static_cast<std::size_t>(-1);  // drawn in the previous command's batch
};

}  // namespace engine::gl
