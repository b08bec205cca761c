#pragma once
// Joins the water's many pieces into one mesh drawn with one material, once, at the start.
#include "engine/scene/Component.h"

namespace Plenko::Effects {

class WatherMeshCombiner : public engine::Component {
public:
    void Start() override;
};

}  // namespace Plenko::Effects
