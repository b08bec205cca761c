#pragma once
// Holds the mesh its object's mesh renderer draws.
#include <memory>

#include "engine/render/MeshField.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    void Reflect(Reflector& r) override;

    const std::shared_ptr<const Mesh>& mesh() const { return sharedMesh; }
    void mesh(std::shared_ptr<const Mesh> m) { sharedMesh = std::move(m); }
};

}  // namespace engine
