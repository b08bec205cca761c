/*
 * Turns a position rect and a texture rect into one quad by pairing their corners, min with min.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::AddQuad(const Rect& p, const Rect& uv) {
    quads.push_back(UIQuad{{UIVertex{p.min, uv.min}, UIVertex{{p.max.x, p.min.y}, {uv.max.x, uv.min.y}},
                            UIVertex{p.max, uv.max}, UIVertex{{p.min.x, p.max.y}, {uv.min.x, uv.max.y}}}});
}

}  // namespace engine
