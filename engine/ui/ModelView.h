#pragma once
// Shows 3D objects inside a UI element's rect through a camera of its own (the store's preview
// of the runner). The renderer draws the target's subtree, and only it, from CameraPosition() /
// CameraRotation() with the view's field of view and planes into the element's area on screen
// (the Model command of the draw list), at the element's place in the UI's draw order; the main
// camera leaves the targets of those commands out. The graphic's colour, when not clear, fills
// the area beneath the model. The camera is given in the target's space, so the view follows the
// target wherever it stands and however it is scaled.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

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

    // The camera in world space: where it stands, and its rotation (forward +z towards the
    // look-at point, up along the target's up). The target's own pose without a target.
    Vec3 CameraPosition() const;
    Quat CameraRotation() const;
};

}  // namespace engine
