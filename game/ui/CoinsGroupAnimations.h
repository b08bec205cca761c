#pragma once
// The coins of one coin flight, moved together.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/CoinsAnimations.h"

namespace Duvevidi::UI {

class CoinsGroupAnimations : public engine::Component {
public:
    std::vector<engine::Ref<CoinsAnimations>> coinsAnimations;

    void Reflect(engine::Reflector& r) override;

    void Init();
    void Move(float value01, const engine::Vec3& endPosition);
};

}  // namespace Duvevidi::UI
