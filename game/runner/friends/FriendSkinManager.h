#pragma once
// A friend model's looks: grey while idle or knocked out, its own colours in the crowd, and the
// paint its drops carry.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/runner/friends/SkinMaterial.h"

namespace engine {
class Animator;
}
namespace Plenko::Effects {
class DropConfig;
}

namespace Duvevidi::Runner::Friends {

class FriendSkinManager : public engine::Component {
public:
    std::vector<SkinMaterial> skins;
    engine::Ref<engine::Animator> friendAnimator;
    engine::Ref<Plenko::Effects::DropConfig> dropData;

    void Reflect(engine::Reflector& r) override;

    Plenko::Effects::DropConfig* GetDropConfig() const;
    engine::Animator* GetAnimator() const;

    void MakeGray() { ShowGray(skins); }
    void MakeNormal() { ShowNormal(skins); }
};

}  // namespace Duvevidi::Runner::Friends
