/*
 * Computes the world pose of the camera for a model shown in the UI, and draws the quad beneath
 * that model. Both camera methods read the target afresh on each call, so the pose follows its
 * current transform.
 */
#include "engine/ui/ModelView.h"

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

ENGINE_REGISTER_TYPE(engine::ModelView, "ModelView")

namespace engine {

// Replaces the white default of Graphic, so the view has no visible background unless a colour is
// set.
ModelView::ModelView() { color = Color::Clear(); }

void ModelView::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("target", target);
    r.Field("cameraPosition", cameraPosition);
    r.Field("cameraLookAt", cameraLookAt);
    r.Field("fieldOfView", fieldOfView);
    r.Field("nearPlane", nearPlane);
    r.Field("farPlane", farPlane);
}

// The background beneath the model.
void ModelView::Populate(UIMesh& mesh) { mesh.AddQuad(rectTransform()->rect(), kFullUV); }

Vec3 ModelView::CameraPosition() const {
    // Without a target the camera fields are used as world coordinates as they stand.
    const GameObject* t = target.get();
    return t ? t->transform()->TransformPoint(cameraPosition) : cameraPosition;
}

Quat ModelView::CameraRotation() const {
    const GameObject* t = target.get();
    if (!t) return math::LookRotation(cameraLookAt - cameraPosition);
    const Transform& tt = *t->transform();
    // Both points are transformed before subtracting, so the target's scale and rotation affect
    // the direction too.
    return math::LookRotation(tt.TransformPoint(cameraLookAt) - tt.TransformPoint(cameraPosition), tt.up());
}

}  // namespace engine
