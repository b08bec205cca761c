/*
 * Loads one drop style's settings by field name and draws random sizes for drops and splashes from
 * the configured ranges.
 */
#include "game/presentation/drops/DropConfig.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Plenko::Effects {

void DropConfig::Reflect(engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("min_dropScale", min_dropScale);
    r.Field("max_dropScale", max_dropScale);
    r.Field("min_splashScale", min_splashScale);
    r.Field("max_splashScale", max_splashScale);
    r.Field("material", material);
    r.Field("splashSprite", splashSprite);
    r.Field("splashColor", splashColor);
}

// A new draw is made per call, so a caller that needs one size in several places must keep the
// result. Equal bounds give a fixed size.
float DropConfig::GetDropScale() const { return engine::Random::Range(min_dropScale, max_dropScale); }

float DropConfig::GetSplashScale() const { return engine::Random::Range(min_splashScale, max_splashScale); }

ENGINE_REGISTER_TYPE(DropConfig, "DropConfig")

}  // namespace Plenko::Effects
