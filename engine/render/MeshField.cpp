/*
 * Turns a mesh field into JSON and back by way of PrimitiveType: a shape's name stands for its
 * built-in mesh, null for no mesh. Load changes the mesh after its checks, so a failed load keeps
 * the old one.
 */
#include "engine/render/MeshField.h"

namespace engine {

bool FieldTraits<std::shared_ptr<const Mesh>>::Load(std::shared_ptr<const Mesh>& v, const nlohmann::json& j,
                                                   LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    PrimitiveType type{};
    if (!FieldTraits<PrimitiveType>::Load(type, j, ctx)) return false;
    if (!j.is_string()) {
        ctx.Fail("a mesh is named by its shape (\"Box\", \"Sphere\", ...), got " + detail::Describe(j));
        return false;
    }
    v = PrimitiveMesh(type);
    return true;
}

void FieldTraits<std::shared_ptr<const Mesh>>::Save(const std::shared_ptr<const Mesh>& v, nlohmann::ordered_json& out) {
    PrimitiveType type{};
    if (v && IsPrimitiveMesh(*v, &type)) FieldTraits<PrimitiveType>::Save(type, out);
    else out = nullptr;
}

}  // namespace engine
