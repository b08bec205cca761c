/*
 * Moves a list of interface clouds to the left and sends each back to the right border once it has
 * left the screen's range. Start draws the speeds that Update then pairs with the clouds by index.
 */
#include "game/presentation/scenery/CloudsAnimation.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Time.h"

namespace Plenko::Effects {

void CloudsAnimation::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("topClouds", topClouds);
    r.Field("speedMin", speedMin);
    r.Field("speedMax", speedMax);
    r.Field("cloudBorder", cloudBorder);
}

void CloudsAnimation::Start() {
    speedArray.clear();
    for (std::size_t i = 0; i < topClouds.size(); ++i) speedArray.push_back(engine::Random::Range(speedMin, speedMax));
}

void CloudsAnimation::Update() {
    const float border = static_cast<float>(cloudBorder);
    // Speeds are drawn only in Start, so a cloud added to the list later has none and stays still.
    const std::size_t count = std::min(topClouds.size(), speedArray.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::RectTransform* cloud = topClouds[i].get();
        if (!cloud) continue;
        cloud->anchoredPosition(cloud->anchoredPosition() - engine::Vec2(speedArray[i] * engine::Time::deltaTime(), 0));
        // With the default border of 1500, a cloud that drifts past -1500 reappears at 1500 and
        // keeps its height.
        if (cloud->anchoredPosition().x < -border) cloud->localPosition({border, cloud->localPosition().y, 0});
    }
}

ENGINE_REGISTER_TYPE(CloudsAnimation, "CloudsAnimation")

}  // namespace Plenko::Effects
