#pragma once
// Position, rotation and scale of an object relative to its parent, and the object's place
// among its siblings (the first sibling is drawn first).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    void Reflect(Reflector& r) override;
    void OnValidate() override { MarkDirty(); }
    bool CanDisable() const override { return false; }

    // Local pose.
    const Vec3& localPosition() const { return localPosition_; }
    void localPosition(const Vec3& v);
    const Quat& localRotation() const { return localRotation_; }
    void localRotation(const Quat& q);
    // Keeps `unit` as given, for a rotation already normalised as localRotation normalises
    // (glm::normalize): one worked out once and set on many transforms. Inline: animators set
    // every joint of a crowd this way each frame.
    void localRotationNormalized(const Quat& unit) {
        localRotation_ = unit;
        MarkDirty();
    }
    const Vec3& localScale() const { return localScale_; }
    void localScale(const Vec3& v);
    Vec3 localEulerAngles() const;
    void localEulerAngles(const Vec3& degrees);

    // World pose.
    Vec3 position() const;
    void position(const Vec3& v);
    Quat rotation() const;
    void rotation(const Quat& q);
    Vec3 eulerAngles() const;
    void eulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const;
    void forward(const Vec3& direction);
    Vec3 right() const;
    Vec3 up() const;

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    // Euler degrees applied z, then x, then y, about the object's own axes or the world's.
    void Rotate(const Vec3& eulers, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));
    void LookAt(const Transform& target, const Vec3& worldUp = Vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    GameObject* parentObject() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& name) const;  // a direct child by name ("a/b" walks down)
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Every child, destroyed ones included: for the engine's own bookkeeping.
    const std::vector<Transform*>& rawChildren() const { return children_; }

    // Set from one increasing counter whenever this transform's own local pose or parent changes
    // (not when an ancestor moves): the world pose of a transform changed since a moment if any
    // stamp along its chain of parents is newer. Physics uses it to sync only what moved.
    std::uint64_t poseStamp() const { return poseStamp_; }

protected:
    // For derived transforms that react to their own changes (OnTransformChanged, OnParentSet).
    struct Reacting {};
    explicit Transform(Reacting);

    // Derived transforms (UI) react to their own changes.
    virtual void OnTransformChanged() {}
    // Called by SetParent once the new parent is in place, before the change is propagated.
    virtual void OnParentSet(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class ObjectCloner;
    friend class Scene;

    // The inverse of the world pose, for poses set in the world below this transform: worked out
    // once for each change of the world pose, as a crowd's bodies set theirs under one parent.
    struct WorldInverse {
        Mat4 matrix{1.0f};
        Quat rotation{1, 0, 0, 0};
    };

    // A new stamp, and the world pose marked dirty. A plain transform already dirty has nothing
    // more to mark and no reaction to call.
    void MarkDirty() {
        poseStamp_ = ++lastStamp_;
        if (reacts_) {
            // It may have taken a plain one's place among its parent's children.
            if (parent_) parent_->childrenDirty_ = false;
            MarkWorldDirty();
        } else if (!dirty_) {
            MarkWorldDirty();
        }
    }
    void MarkWorldDirty();
    void UpdateWorld() const;
    const WorldInverse& worldInverse() const;
    Quat WorldRotationOnly() const;
    Vec3 LocalPositionFor(const Vec3& world) const;
    Quat LocalRotationFor(const Quat& world) const;
    Transform* FindPath(std::string_view path) const;
    void Detach();
    void Attach(Transform* parent, int index);

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t poseStamp_ = 0;
    static inline std::uint64_t lastStamp_ = 0;
    const bool reacts_ = false;  // of a derived kind that reacts to changes

    mutable bool dirty_ = true;
    // Every child is dirty and none reacts to changes (a plain transform): marking this one dirty
    // need not visit them. Cleared by a child cleaned, attached or of a reacting kind marked.
    mutable bool childrenDirty_ = false;
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    // Made on first use: most transforms are never a parent that poses are set under.
    mutable std::unique_ptr<WorldInverse> inverse_;
    mutable bool inverseStale_ = true;
};

}  // namespace engine
