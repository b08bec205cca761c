#pragma once
// Clouds of a screen drifting left, each at its own speed, wrapping round past the border.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Plenko::Effects {

class CloudsAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> topClouds;
    float speedMin = 20;   // UI units per second
    float speedMax = 100;
    int cloudBorder = 1500;
    std::vector<float> speedArray;  // one per cloud, drawn at the start

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;
};

}  // namespace Plenko::Effects
