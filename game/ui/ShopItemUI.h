#pragma once
// A shop cell's look with no behaviour of its own: picture, locked, owned and chosen marks and a
// price label, for screens that fill them in themselves.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShopItemUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockedMark;
    engine::Ref<engine::GameObject> unlockedMark;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<engine::Text> priceText;

    void Reflect(engine::Reflector& r) override;
};
