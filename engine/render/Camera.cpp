/*
 * Enabled cameras list themselves in their scene's RenderWorld, and the static lookups pick from
 * that list, so the order of enabling decides between equals. Both matrices come from ViewCamera
 * on each call, and WorldToScreenPoint chains them to turn a world point into pixels.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ViewCamera.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::Camera, "Camera")

namespace engine {

void Camera::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("fieldOfView", fieldOfView);
    r.Field("nearClipPlane", nearClipPlane);
    r.Field("farClipPlane", farClipPlane);
    r.Field("narrowestAspect", narrowestAspect);
    r.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() { scene()->GetSubsystem<RenderWorld>().cameras.Add(this); }
void Camera::OnDisable() { scene()->GetSubsystem<RenderWorld>().cameras.Remove(this); }

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(Scene& scene) {
    auto* world = scene.FindSubsystem<RenderWorld>();
    if (!world || world->cameras.items().empty()) return nullptr;
    for (Camera* c : world->cameras.items())
        if (c->CompareTag("MainCamera")) return c;
    // Switching a camera off and on again moves it to the back, so this fallback can change.
    return world->cameras.items().front();
}

Mat4 Camera::ViewMatrix() const { return ViewCamera::Of(*this).ViewMatrix(); }
Mat4 Camera::ProjectionMatrix(float aspect) const { return ViewCamera::Of(*this).ProjectionMatrix(aspect); }

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const InputState& input = scene()->input();
    const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix(w / h) * view;
    if (clip.w == 0.0f) return {0, 0, 0};
    // Dividing by the magnitude keeps the sign of x and y for points behind the camera, where w is
    // negative; plain division would mirror them.
    const Vec3 ndc = Vec3(clip) / std::abs(clip.w);
    // Maps -1..1 to pixels: ndc.x = 0.5 on a width of 800 gives 600.
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, -view.z};
}

}  // namespace engine
