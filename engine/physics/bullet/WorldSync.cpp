// Before each step (and each ray): the Bullet world takes on what changed in the scene since the
// last look: components that came and went, colliders that moved or changed, bodies whose
// transforms were set by code, joints whose bodies changed.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/bullet/Access.h"
#include "engine/physics/bullet/BodyBuilder.h"
#include "engine/physics/bullet/JointBuilder.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/physics/bullet/Shapes.h"
#include "engine/physics/bullet/StaticColliders.h"
#include "engine/physics/bullet/WorldState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::physics_detail {
namespace {

BodyRecord* RecordOf(Rigidbody* body) { return body ? Access::Record(*body) : nullptr; }

bool ShapeOutdated(const ColliderRecord& c, bool moved) {
    const Collider& collider = *c.collider;
    return !c.shape || c.builtVersion != collider.settingsVersion() ||
           (moved && collider.transform()->lossyScale() != c.builtScale);
}

bool LayerChanged(const ColliderRecord& c) { return c.layer != c.collider->gameObject()->layer(); }

// The shape carries the layer for the compound's child test.
void TakeLayer(ColliderRecord& c, BulletWorld& world) {
    c.layer = c.collider->gameObject()->layer();
    world.MarkShape(*c.shape, c.layer);
}

void BuildColliderShape(ColliderRecord& c, BulletWorld& world) {
    const Collider& collider = *c.collider;
    Vec3 scale = collider.transform()->lossyScale();
    BuiltShape built = BuildShape(collider.geometry(), scale);
    c.shape = std::move(built.shape);
    TakeLayer(c, world);
    c.center = built.center;
    c.volume = built.volume;
    c.extent = built.extent;
    c.trigger = collider.isTrigger();
    const PhysicMaterial* material = collider.material();
    c.friction = material ? material->dynamicFriction : PhysicMaterial().dynamicFriction;
    c.restitution = material ? material->bounciness : PhysicMaterial().bounciness;
    c.builtVersion = collider.settingsVersion();
    c.builtScale = scale;
}

// The body a joint moves must sit on the joint's own object.
BodyRecord* JointBody(ConfigurableJoint& j) {
    Rigidbody* body = Rigidbody::NearestEnabled(*j.gameObject());
    return body && body->gameObject() == j.gameObject() ? RecordOf(body) : nullptr;
}

// False while a connected body is named but cannot take part (destroyed, disabled); without
// one the joint holds its body to the world.
bool JointConnection(ConfigurableJoint& j, BodyRecord*& connected) {
    const Ref<Rigidbody>& named = Access::ConnectedBody(j);
    connected = RecordOf(named.get());
    return connected || !named.raw();
}

// Once for each problem with each version of the joint's settings.
void ReportIdle(JointRecord& j, const char* problem) {
    if (j.reportedVersion == j.joint->settingsVersion() && j.reportedProblem == problem) return;
    j.reportedVersion = j.joint->settingsVersion();
    j.reportedProblem = problem;
    Log::Warning("ConfigurableJoint on '", j.joint->gameObject()->name(), "' holds nothing: ", problem);
}

}  // namespace

void WorldState::Sync() {
    ++syncs_;
    const bool treeChanged = scene_.treeVersion() != treeSeen_;
    treeSeen_ = scene_.treeVersion();
    // Destroying anything changes the scene's tree, and so does replacing a transform.
    if (treeChanged) {
        ReapDestroyed();
        TakeTransforms();
    }
    ResolveColliders(treeChanged);
    FollowBodies();
    ReleaseJoints();
    DropRemoved();
    BuildBodies();
    BuildJoints();
    structureChanged_ = bodiesChanged_ = false;
}

// Destroying counts at once: a destroyed component leaves the world before its OnDisable runs.
void WorldState::ReapDestroyed() {
    for (auto& c : colliders_)
        if (c->collider && !c->collider->IsAlive()) Remove(*c->collider);
    for (auto& b : bodies_)
        if (b->rigidbody && !b->rigidbody->IsAlive()) Remove(*b->rigidbody);
    for (auto& j : joints_)
        if (j->joint && !j->joint->IsAlive()) Remove(*j->joint);
}

void WorldState::TakeTransforms() {
    for (auto& b : bodies_)
        if (b->rigidbody) b->transform = b->rigidbody->transform();
}

// Which body each collider belongs to, its shape and its pose. Only a collider away from its
// body's object can change body without a body coming or going: by being moved in the tree.
void WorldState::ResolveColliders(bool treeChanged) {
    newStatics_.clear();
    for (auto& record : colliders_) {
        ColliderRecord& c = *record;
        if (!c.collider) continue;
        // On its body's own object a collider moves only with the body (FollowBodies sees to that).
        if (c.onBodyObject && c.posed && !structureChanged_ && c.builtVersion == c.collider->settingsVersion() && !LayerChanged(c))
            continue;
        std::uint64_t chain = ChainStamp(*c.collider->transform());
        bool moved = chain != c.chainSeen || !c.posed;
        c.chainSeen = chain;
        BodyRecord* body = c.body;
        if (bodiesChanged_ || !c.posed || (treeChanged && moved && !c.onBodyObject))
            body = RecordOf(c.collider->attachedRigidbody());
        bool reshape = ShapeOutdated(c, moved);
        // On another layer the collider goes out of Bullet and in again, so its pairs are decided anew.
        bool relayer = !reshape && LayerChanged(c);
        if (body != c.body || reshape || relayer || !c.posed) {
            Detach(c);
            if (reshape) BuildColliderShape(c, bullet_);
            else if (relayer) TakeLayer(c, bullet_);
            Attach(c, body);
        } else if (moved) {
            Follow(c);
        }
    }
    for (BodyRecord* b : refit_) RefitCompounds(*b);
    refit_.clear();
    AddStatics(newStatics_, bullet_);
}

void WorldState::Follow(ColliderRecord& c) {
    if (!c.body) return PlaceStatic(c);
    if (c.body->dirty) return;
    const Transform& bodyTransform = *c.body->transform;
    std::uint64_t stamp = ChainStamp(*c.collider->transform(), &bodyTransform);
    if (stamp == c.poseSeen) return;
    c.poseSeen = stamp;
    BodyRecord& b = *c.body;
    const bool refitPending = b.movedCompounds != 0;
    if (!MoveChild(b, c, ChildPose(b, c, syncs_))) b.dirty = true;
    if (!refitPending && b.movedCompounds != 0) refit_.push_back(&b);
}

void WorldState::Detach(ColliderRecord& c) {
    if (!c.body) {
        RemoveStatic(c, bullet_);
        return;
    }
    // Out of Bullet before anything that still points at the shape can be used.
    RemoveBody(*c.body, bullet_);
    c.body->dirty = true;
    std::erase(c.body->colliders, &c);
    c.body = nullptr;
    c.onBodyObject = false;
}

void WorldState::Attach(ColliderRecord& c, BodyRecord* body) {
    c.body = body;
    c.posed = true;
    c.onBodyObject = body && body->rigidbody && c.collider && body->rigidbody->gameObject() == c.collider->gameObject();
    if (body) {
        RemoveBody(*body, bullet_);
        body->colliders.push_back(&c);
        body->dirty = true;
    } else if (c.collider) {
        newStatics_.push_back(&c);  // added together once all are resolved
    }
}

// A body whose settings changed is built anew; one whose transform was set by code is placed there.
void WorldState::FollowBodies() {
    for (auto& record : bodies_) {
        BodyRecord& b = *record;
        if (!b.rigidbody) continue;
        if (b.builtVersion != b.rigidbody->settingsVersion()) b.dirty = true;
        const Transform& t = *b.transform;
        std::uint64_t stamp = ChainStamp(t);
        if (stamp == b.poseSeen) continue;
        b.poseSeen = stamp;
        if (t.lossyScale() != b.builtScale) Rescale(b);
        else if (!b.dirty) Teleport(b, BodyFrame(b, t.position(), t.rotation()));
    }
}

// The colliders on the body's own object take the new scale with it; those below it on other
// objects are seen to by ResolveColliders.
void WorldState::Rescale(BodyRecord& b) {
    RemoveBody(b, bullet_);  // out of Bullet before its shapes go
    for (ColliderRecord* c : b.colliders)
        if (c->onBodyObject && ShapeOutdated(*c, true)) BuildColliderShape(*c, bullet_);
    b.dirty = true;
}

// Joints come out of Bullet before the bodies they hold are built anew or dropped.
void WorldState::ReleaseJoints() {
    for (auto& record : joints_) {
        JointRecord& j = *record;
        if (!j.constraint) continue;
        BodyRecord* connected = nullptr;
        bool usable = j.joint && JointConnection(*j.joint, connected);
        BodyRecord* body = j.joint ? JointBody(*j.joint) : nullptr;
        if (!usable || body != j.body || connected != j.connected || j.builtVersion != j.joint->settingsVersion() ||
            j.body->dirty || (j.connected && j.connected->dirty))
            RemoveJoint(j, bullet_);
    }
}

// Colliders and bodies leave only with a change of structure; the few joints are looked at always.
void WorldState::DropRemoved() {
    std::erase_if(joints_, [](const auto& j) { return !j->joint; });
    if (!structureChanged_) return;
    for (auto& c : colliders_)
        if (!c->collider) Detach(*c);
    std::erase_if(colliders_, [](const auto& c) { return !c->collider; });
    for (auto& b : bodies_)
        if (!b->rigidbody) RemoveBody(*b, bullet_);
    writeOrderChanged_ |= std::erase_if(bodies_, [](const auto& b) { return !b->rigidbody; }) > 0;
}

void WorldState::BuildBodies() {
    for (auto& b : bodies_) {
        if (!b->dirty) continue;
        BuildBody(*b, bullet_);
        writeOrderChanged_ = true;
    }
    if (!writeOrderChanged_) return;
    writeOrder_.clear();
    for (auto& b : bodies_) writeOrder_.push_back(b.get());
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    writeOrderChanged_ = false;
}

void WorldState::BuildJoints() {
    for (auto& record : joints_) {
        JointRecord& j = *record;
        if (!j.constraint) {
            BodyRecord* connected = nullptr;
            BodyRecord* body = JointBody(*j.joint);
            bool usable = JointConnection(*j.joint, connected);
            if (body && usable) BuildJoint(j, *body, connected, bullet_);
            else ReportIdle(j, body ? "its connected body is destroyed or disabled" : "its object has no enabled Rigidbody");
        }
        ApplyDrive(j);
    }
}

}  // namespace engine::physics_detail
