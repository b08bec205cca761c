#pragma once
// Meshes as editor fields: a built-in shape by name ("Box", "Sphere", ...). Meshes made at run
// time (combined, baked) are shared by copies and written as null.
#include <memory>

#include "engine/render/Primitives.h"

namespace engine {

template <> struct FieldTraits<std::shared_ptr<const Mesh>> : detail::NoReferences<std::shared_ptr<const Mesh>> {
    static bool Load(std::shared_ptr<const Mesh>& v, const nlohmann::json& j, LoadContext& ctx);
    static void Save(const std::shared_ptr<const Mesh>& v, nlohmann::ordered_json& out);
};

}  // namespace engine
