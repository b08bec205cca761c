/*
 * Loads the skins, animator and drop paint of a friend model and hands the last two out as plain
 * pointers. FriendAnimationManager::Init takes its animator from here, so the animator has to be
 * assigned on the model.
 */
#include "game/runner/friends/FriendSkinManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/presentation/drops/DropConfig.h"

namespace Duvevidi::Runner::Friends {

void FriendSkinManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("skins", skins);
    r.Field("friendAnimator", friendAnimator);
    r.Field("dropData", dropData);
}

Plenko::Effects::DropConfig* FriendSkinManager::GetDropConfig() const { return dropData.get(); }

engine::Animator* FriendSkinManager::GetAnimator() const { return friendAnimator.get(); }

ENGINE_REGISTER_TYPE(FriendSkinManager, "FriendSkinManager")

}  // namespace Duvevidi::Runner::Friends
