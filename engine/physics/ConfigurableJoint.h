#pragma once
// Ties the body on this object to `connectedBody` (or to the world when it has none). Each of
// the six axes of the joint's frame (the body's local axes at `anchor`) is locked, limited or
// free; the vertical drive pulls the anchors together along y like a damped spring and may be
// changed every frame.
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/FieldOps.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
struct JointRecord;
struct Access;
}  // namespace physics_detail

enum class ConfigurableJointMotion { Locked, Limited, Free };
ENGINE_ENUM_NAMES(ConfigurableJointMotion, "Locked", "Limited", "Free")

struct SoftJointLimit {
    float limit = 0;  // units for the linear limit, degrees for the angular ones
    void Reflect(Reflector& r);
};

struct JointDrive {
    float positionSpring = 0;  // newtons per unit of distance
    float positionDamper = 0;  // newtons per unit of speed
    float maximumForce = std::numeric_limits<float>::max();
    void Reflect(Reflector& r);
    bool operator==(const JointDrive&) const = default;
};

class ConfigurableJoint final : public Component {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void connectedBody(Rigidbody* value);
    // In this body's local space.
    const Vec3& anchor() const { return anchor_; }
    void anchor(const Vec3& value);
    // In the connected body's local space (world space without one). While auto-configured it
    // is worked out from `anchor` when the joint is made, so the body stays where it is.
    const Vec3& connectedAnchor() const { return connectedAnchor_; }
    void connectedAnchor(const Vec3& value);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void autoConfigureConnectedAnchor(bool value);

    ConfigurableJointMotion xMotion() const { return motion_[X]; }
    void xMotion(ConfigurableJointMotion value) { SetMotion(motion_[X], value); }
    ConfigurableJointMotion yMotion() const { return motion_[Y]; }
    void yMotion(ConfigurableJointMotion value) { SetMotion(motion_[Y], value); }
    ConfigurableJointMotion zMotion() const { return motion_[Z]; }
    void zMotion(ConfigurableJointMotion value) { SetMotion(motion_[Z], value); }
    ConfigurableJointMotion angularXMotion() const { return angularMotion_[X]; }
    void angularXMotion(ConfigurableJointMotion value) { SetMotion(angularMotion_[X], value); }
    ConfigurableJointMotion angularYMotion() const { return angularMotion_[Y]; }
    void angularYMotion(ConfigurableJointMotion value) { SetMotion(angularMotion_[Y], value); }
    ConfigurableJointMotion angularZMotion() const { return angularMotion_[Z]; }
    void angularZMotion(ConfigurableJointMotion value) { SetMotion(angularMotion_[Z], value); }
    ConfigurableJointMotion motion(int axis) const { return motion_[axis]; }
    ConfigurableJointMotion angularMotion(int axis) const { return angularMotion_[axis]; }

    // Distance each limited linear axis may move away from the anchor.
    const SoftJointLimit& linearLimit() const { return linearLimit_; }
    void linearLimit(const SoftJointLimit& value);
    // Limited angular axes, degrees: x turns within [low, high], y and z within ±limit.
    const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
    void lowAngularXLimit(const SoftJointLimit& value);
    const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
    void highAngularXLimit(const SoftJointLimit& value);
    const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
    void angularYLimit(const SoftJointLimit& value);
    const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
    void angularZLimit(const SoftJointLimit& value);

    // Acts while yMotion is not locked; a spring and damper of 0 let the axis hang free.
    const JointDrive& yDrive() const { return yDrive_; }
    void yDrive(const JointDrive& value) { yDrive_ = value; }

    // Changes with every setting that needs the joint made anew (not the drive).
    std::uint64_t settingsVersion() const { return settingsVersion_; }

    void Reflect(Reflector& r) override;
    void OnValidate() override { Changed(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    void Changed() { ++settingsVersion_; }
    void SetMotion(ConfigurableJointMotion& slot, ConfigurableJointMotion value) {
        slot = value;
        Changed();
    }

    Ref<Rigidbody> connectedBody_;
    Vec3 anchor_{0};
    Vec3 connectedAnchor_{0};
    bool autoConfigureConnectedAnchor_ = true;
    ConfigurableJointMotion motion_[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free};
    ConfigurableJointMotion angularMotion_[3] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                                 ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    JointDrive yDrive_;
    std::uint64_t settingsVersion_ = 1;
    physics_detail::JointRecord* record_ = nullptr;  // while the world knows it
};

}  // namespace engine
