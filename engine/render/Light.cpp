/*
 * Enters the light in the scene's RenderWorld list while it is enabled and takes it out when
 * disabled. The direction is read from the transform on each call, so turning the object turns the
 * light.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::Light, "Light")

namespace engine {

void Light::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("color", color);
    r.Field("intensity", intensity);
}

void Light::OnEnable() { scene()->GetSubsystem<RenderWorld>().lights.Add(this); }
void Light::OnDisable() { scene()->GetSubsystem<RenderWorld>().lights.Remove(this); }

Vec3 Light::direction() const { return transform()->forward(); }

}  // namespace engine
