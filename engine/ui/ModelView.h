#pragma once
// Shows 3D objects inside a UI element's rect through a camera of its own (the store's preview
// of the runner). The renderer draws the target's subtree, and only it, from the camera pose
// given relative to the target into the element's area on screen, at the element's place in the
// UI's draw order; the main camera leaves that subtree out. The graphic's colour, when not
// clear, fills the area beneath the model.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class GameObject;

class ModelView : public Graphic {
public:
    Ref<GameObject> target;
    Vec3 cameraPosition{0, 1, -4};  // in the target's space
    Vec3 cameraLookAt{0, 1, 0};     // in the target's space
    float fieldOfView = 40;         // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 100;

    ModelView();
    void Reflect(Reflector& r) override;
    void Populate(UIMesh& mesh) override;

    // World to camera, for the camera pose above.
    Mat4 ViewMatrix() const;
    // Camera to clip space (OpenGL conventions) for an area of this width / height.
    Mat4 ProjectionMatrix(float aspect) const;
    // Whether `object` is drawn through a model view rather than by the main camera.
    static bool IsShownByModelView(const GameObject& object);
};

}  // namespace engine
