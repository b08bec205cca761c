/*
 * Stores a pose relative to the parent and works out the world pose only when someone asks for it.
 * Local setters write a field and mark the transform and its descendants dirty; world getters end
 * in UpdateWorld, which first brings the parents up to date. World setters go the other way,
 * turning the value into the parent's space through the parent's cached inverse and storing the
 * result as a local pose. Changes of parent or sibling place edit the children lists between a
 * call to the scene before the move and one after it.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::Transform, "Transform")

namespace engine {

Transform::Transform() = default;

// reacts_ is const, so it is settled here. MarkDirty then calls MarkWorldDirty on every change,
// even when the transform is already dirty, so OnTransformChanged is not missed.
Transform::Transform(Reacting) : reacts_(true) {}

Transform::~Transform() = default;

// The fields are handed over directly rather than through the setters, so a value written here
// marks nothing dirty; OnValidate does that.
void Transform::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("position", localPosition_);
    r.Field("rotation", localRotation_);
    r.Field("scale", localScale_);
}

// A dirty transform's descendants are always dirty too, so marking can stop at one. A crowd's
// bodies are set every step, their children left dirty: the walk down is spared then.
void Transform::MarkWorldDirty() {
    if (!dirty_) {
        dirty_ = true;
        if (!childrenDirty_) {
            childrenDirty_ = true;  // a child cleaned during the walk clears it again
            for (Transform* c : children_) {
                c->MarkWorldDirty();
                // A reacting child has to hear of each change, so its parent may not skip the walk
                // next time.
                if (c->reacts_) childrenDirty_ = false;
            }
        }
    }
    OnTransformChanged();
}

namespace {

// Translation · rotation · scale built directly: the values of multiplying the three matrices,
// without the multiplications by zero.
Mat4 LocalMatrix(const Vec3& p, const Quat& q, const Vec3& s) {
    // Scaling the rotation's columns applies the scale first, along the object's own axes. With no
    // rotation, scale 2 and p = (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    const glm::mat3 r = glm::mat3_cast(q);
    return Mat4(Vec4(r[0] * s.x, 0), Vec4(r[1] * s.y, 0), Vec4(r[2] * s.z, 0), Vec4(p, 1));
}

// A product of two poses, both with (0, 0, 0, 1) as their last row.
Mat4 AffineProduct(const Mat4& a, const Mat4& b) {
    const glm::mat3 a3(a);
    return Mat4(Vec4(a3 * Vec3(b[0]), 0), Vec4(a3 * Vec3(b[1]), 0), Vec4(a3 * Vec3(b[2]), 0),
                Vec4(a3 * Vec3(b[3]) + Vec3(a[3]), 1));
}

}  // namespace

// Asking the parent for its matrix runs the parent's own UpdateWorld, so the call climbs as far as
// there are dirty ancestors. A clean transform therefore has clean ancestors, which MarkWorldDirty
// relies on when it stops early.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) {
        world_ = AffineProduct(parent_->localToWorldMatrix(), local);
        // The rotation is carried beside the matrix because scale is mixed into the matrix's axes.
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseStale_ = true;
    // This child is clean now, so the parent's next marking must visit it; otherwise it would keep
    // an outdated world pose.
    if (parent_) parent_->childrenDirty_ = false;
}

// The world pose is refreshed first because that is what sets inverseStale_. The reference points
// at the cache, whose contents change when the inverse is next worked out.
const Transform::WorldInverse& Transform::worldInverse() const {
    UpdateWorld();
    if (!inverse_) inverse_ = std::make_unique<WorldInverse>();
    if (inverseStale_) {
        inverse_->matrix = glm::inverse(world_);
        inverse_->rotation = glm::inverse(worldRotation_);
        inverseStale_ = false;
    }
    return *inverse_;
}

// For a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) gives local (2, 0, 0).
// A root's local and world positions are the same.
Vec3 Transform::LocalPositionFor(const Vec3& world) const {
    return parent_ ? Vec3(parent_->worldInverse().matrix * Vec4(world, 1.0f)) : world;
}

// Normalising keeps rounding errors from building up when a rotation is read, turned and set again
// many times.
Quat Transform::LocalRotationFor(const Quat& world) const {
    return glm::normalize(parent_ ? parent_->worldInverse().rotation * world : world);
}

void Transform::localPosition(const Vec3& v) {
    localPosition_ = v;
    MarkDirty();
}
void Transform::localRotation(const Quat& q) { localRotationNormalized(glm::normalize(q)); }
void Transform::localScale(const Vec3& v) {
    localScale_ = v;
    MarkDirty();
}
Vec3 Transform::localEulerAngles() const { return math::ToEuler(localRotation_); }
void Transform::localEulerAngles(const Vec3& degrees) { localRotation(math::Euler(degrees)); }

const Mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}
Mat4 Transform::worldToLocalMatrix() const { return worldInverse().matrix; }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::position(const Vec3& v) {
    localPosition_ = LocalPositionFor(v);
    MarkDirty();
}

Quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::rotation(const Quat& q) {
    localRotation_ = LocalRotationFor(q);
    MarkDirty();
}

Vec3 Transform::eulerAngles() const { return math::ToEuler(rotation()); }
void Transform::eulerAngles(const Vec3& degrees) { rotation(math::Euler(degrees)); }

// Multiplies the scales component by component and ignores rotations between levels, so it is
// exact only while the axes line up. Local x scales of 3 under 2 give 6.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

// One change, so one stamp and one walk of the children.
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    localPosition_ = LocalPositionFor(p);
    localRotation_ = LocalRotationFor(q);
    MarkDirty();
}

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
void Transform::forward(const Vec3& direction) { rotation(math::LookRotation(direction, Vec3(0, 1, 0))); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
// Only the rotation is applied, so a direction keeps its length whatever the scale, unlike
// TransformPoint.
Vec3 Transform::TransformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return worldInverse().rotation * d; }

// The distance is in world units for both spaces. Under an unrotated parent of scale 2, moving by
// (1, 0, 0) in world space changes the local x by 0.5.
void Transform::Translate(const Vec3& delta, Space space) {
    position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

// The world rotation as rotation() gives it, without working out the world matrix of a dirty
// transform: one about to be turned again would throw it away.
Quat Transform::WorldRotationOnly() const {
    if (!dirty_) return worldRotation_;
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::Rotate(const Vec3& eulers, Space space) {
    Quat q = math::Euler(eulers);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self) localRotation(localRotation_ * q);
    else rotation(q * WorldRotationOnly());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Quat q = math::AngleAxis(degrees, axis);
    if (space == Space::Self) localRotation(localRotation_ * q);
    else rotation(q * WorldRotationOnly());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // A target at almost the same point gives no usable direction, so the rotation is left alone.
    if (glm::length(d) < 1e-6f) return;
    rotation(math::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) { LookAt(target.position(), worldUp); }

GameObject* Transform::parentObject() const { return parent_ ? parent_->gameObject() : nullptr; }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// Destroyed children can still be in the list, so only live ones count, matching the indices
// GetChild takes.
int Transform::childCount() const {
    return static_cast<int>(std::count_if(children_.begin(), children_.end(),
                                          [](Transform* c) { return c->gameObject()->IsAlive(); }));
}

Transform* Transform::GetChild(int index) const {
    int i = 0;
    for (Transform* c : children_) {
        if (!c->gameObject()->IsAlive()) continue;
        // The index advances on live children only: with A, a destroyed B and C, index 1 is C. A
        // negative index matches none and ends in the error below.
        if (i++ == index) return c;
    }
    Log::Error("Transform.GetChild: index ", index, " out of range on ", gameObject()->name());
    return nullptr;
}

Transform* Transform::Find(const std::string& path) const { return FindPath(path); }

// Views into the path, not copies: every body's animator finds its joints this way.
Transform* Transform::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (!c->gameObject()->IsAlive() || c->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed branch does not end the search. For "a/b", if the first child named "a" has no
        // "b", later siblings named "a" are tried too.
        if (Transform* t = c->FindPath(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// A transform counts as a child of itself, which is how SetParent also refuses an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject()->scene()->RootTransforms();
    int i = 0;
    for (Transform* c : list) {
        if (c == this) return i;
        if (c->gameObject()->IsAlive()) ++i;
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    Scene& scene = *gameObject()->scene();
    scene.BeforeTreeMove(*gameObject());
    list.erase(it);
    // Clamped after the erase, when the list is one shorter, so the largest index means the end.
    // In a list of four, SetAsLastSibling's huge index becomes 3, just past the remaining three.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    scene.OnTreeMoved(*gameObject());
    // Sibling order does not affect the pose, so nothing is marked dirty and no stamp is taken.
    OnTransformChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::Detach() {
    // The list must be chosen while parent_ still names the old parent; a null parent means the
    // scene's roots.
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->RootTransforms();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
}

void Transform::Attach(Transform* parent, int index) {
    parent_ = parent;
    // The newcomer may be clean or of a reacting kind, so the parent can no longer claim that all
    // its children are dirty.
    if (parent_) parent_->childrenDirty_ = false;
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->RootTransforms();
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(this);
    else list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: ", gameObject()->name(), " cannot become a child of its own descendant");
        return;
    }
    if (newParent && newParent->gameObject()->scene() != gameObject()->scene()) {
        Log::Error("SetParent: ", gameObject()->name(), " and ", newParent->gameObject()->name(),
                   " belong to different scenes");
        return;
    }
    // Read before Detach, since these values depend on the old parent chain.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    gameObject()->scene()->BeforeTreeMove(*gameObject());
    Detach();
    Attach(newParent, -1);
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        // The fields are written directly so that the single MarkDirty below covers them all. A
        // world scale of 6 under a parent scale of 2 becomes 3; on an axis where the parent's
        // scale is 0, the world scale is kept undivided.
        localPosition_ = LocalPositionFor(worldPos);
        localRotation_ = LocalRotationFor(worldRot);
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    OnParentSet(worldPositionStays);
    // If dirty_ were still set, a plain transform's MarkDirty would stop at the stamp and the
    // children would not be reached.
    dirty_ = false;  // force propagation below
    MarkDirty();
    gameObject()->scene()->OnParentChanged(*gameObject());
}

}  // namespace engine
