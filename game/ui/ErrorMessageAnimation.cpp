/*
 * Forwards starting and polling to the legacy animation; `anim` must be set, since both calls go
 * straight through it.
 */
#include "game/ui/ErrorMessageAnimation.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

void ErrorMessageAnimation::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("anim", anim);
}

void ErrorMessageAnimation::Play() { anim->Play(); }

bool ErrorMessageAnimation::IsPlaying() const { return anim->isPlaying(); }

ENGINE_REGISTER_TYPE(ErrorMessageAnimation, "ErrorMessageAnimation")
