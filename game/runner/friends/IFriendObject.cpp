/*
 * Reflects the fields that friends of every kind share and defines the pure virtual destructor,
 * which C++ still needs because derived destructors call it.
 */
#include "game/runner/friends/IFriendObject.h"

#include "engine/reflect/Reflector.h"
#include "game/runner/friends/IFriendAnimationManager.h"

namespace Duvevidi::Runner::Friends {

IFriendObject::~IFriendObject() = default;

void IFriendObject::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("friendId", friendId);
    r.Field("friendName", friendName);
    r.Field("friendAnimationManager", friendAnimationManager);
}

}  // namespace Duvevidi::Runner::Friends
