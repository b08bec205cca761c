#include "engine/physics/bullet/DynamicsWorld.h"

#include <algorithm>
#include <cstring>

namespace engine::physics_detail {

bool DynamicsWorld::SweptContacts() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) return true;
    return false;
}

DynamicsWorld::Motion DynamicsWorld::MotionOf(const btRigidBody& body) {
    return {body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity()};
}

// Bit for bit: a prediction is used again only from the very same inputs.
bool DynamicsWorld::Same(const Motion& a, const Motion& b) {
    return SameBits(a.linear, b.linear) && SameBits(a.angular, b.angular) && SameBits(a.from, b.from);
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    if (SweptContacts()) return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    // Still needed without swept bodies: contacts from an earlier step that had some would
    // otherwise linger.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
}

// The turn over a step depends only on the basis, the angular velocity and the step; a body that
// keeps them keeps the predicted basis, and only its origin moves (as Bullet moves it).
void DynamicsWorld::Predict(btRigidBody& body, btScalar timeStep, Turn& turn) {
    const btTransform& now = body.getWorldTransform();
    btTransform& predicted = body.getInterpolationWorldTransform();
    if (SameBits(turn.angular, body.getAngularVelocity()) && SameBits(turn.from, now.getBasis()) &&
        std::memcmp(&turn.step, &timeStep, sizeof timeStep) == 0) {
        predicted.setOrigin(now.getOrigin() + body.getLinearVelocity() * timeStep);
        predicted.setBasis(turn.to);
        return;
    }
    body.predictIntegratedTransform(timeStep, predicted);
    turn = {now.getBasis(), body.getAngularVelocity(), timeStep, predicted.getBasis()};
}

// Bullet's proceedToTransform for a moving body; its world inertia depends only on the basis and
// the local inertia, so it is worked out again only when either changed or it was changed since.
void DynamicsWorld::Proceed(btRigidBody& body, const btTransform& pose, Inertia& inertia) {
    body.setInterpolationWorldTransform(pose);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    body.setWorldTransform(pose);
    if (SameBits(inertia.basis, pose.getBasis()) && SameBits(inertia.local, body.getInvInertiaDiagLocal()) &&
        SameBits(inertia.world, body.getInvInertiaTensorWorld()))
        return;
    body.updateInertiaTensor();
    inertia = {pose.getBasis(), body.getInvInertiaDiagLocal(), body.getInvInertiaTensorWorld()};
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    tracks_.resize(static_cast<std::size_t>(m_nonStaticRigidBodies.size()));
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) continue;
        if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(timeStep);
        Track& track = tracks_[static_cast<std::size_t>(i)];
        Predict(body, timeStep, track.turn);
        track.predicted = MotionOf(body);
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    if (SweptContacts() || tracks_.size() != static_cast<std::size_t>(m_nonStaticRigidBodies.size()))
        return btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        Track& track = tracks_[static_cast<std::size_t>(i)];
        btTransform pose;
        if (Same(track.predicted, MotionOf(body))) pose = body.getInterpolationWorldTransform();
        else body.predictIntegratedTransform(timeStep, pose);
        Proceed(body, pose, track.inertia);
    }
}

// Bullet's capsule box is its centre less and plus a reach worked out from its size and basis:
// the box of the capsule at the world's origin is that reach, bit for bit.
const btVector3& DynamicsWorld::ReachOf(const btCapsuleShape& capsule, const btMatrix3x3& basis, CapsuleReach& kept) {
    if (SameBits(kept.size, capsule.getImplicitShapeDimensions()) && kept.upAxis == capsule.getUpAxis() &&
        SameBits(kept.basis, basis))
        return kept.reach;
    btVector3 low;
    capsule.getAabb(btTransform(basis, btVector3(0, 0, 0)), low, kept.reach);
    kept.size = capsule.getImplicitShapeDimensions();
    kept.upAxis = capsule.getUpAxis();
    kept.basis = basis;
    return kept.reach;
}

// As Bullet's updateSingleAabb, for a capsule: the box grown by the contact breaking threshold,
// swept to the predicted pose for a moving body, given to the broadphase unless it is too large
// (which Bullet's own update then reports).
bool DynamicsWorld::UpdateCapsuleBox(btCollisionObject& object, CapsuleReaches& kept) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto& capsule = static_cast<const btCapsuleShape&>(*shape);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    auto box = [&](const btTransform& pose, CapsuleReach& reach, btVector3& low, btVector3& high) {
        const btVector3& r = ReachOf(capsule, pose.getBasis(), reach);
        low = pose.getOrigin() - r;
        high = pose.getOrigin() + r;
        low -= threshold;
        high += threshold;
    };
    btVector3 low, high;
    box(object.getWorldTransform(), kept.now, low, high);
    if (getDispatchInfo().m_useContinuous && object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
        !object.isStaticOrKinematicObject()) {
        btVector3 low2, high2;
        box(object.getInterpolationWorldTransform(), kept.predicted, low2, high2);
        low.setMin(low2);
        high.setMax(high2);
    }
    if (!object.isStaticObject() && !((high - low).length2() < btScalar(1e12))) return false;
    getBroadphase()->setAabb(object.getBroadphaseHandle(), low, high, m_dispatcher1);
    return true;
}

void DynamicsWorld::updateAabbs() {
    reaches_.resize(static_cast<std::size_t>(m_collisionObjects.size()));
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        if (!UpdateCapsuleBox(*object, reaches_[static_cast<std::size_t>(i)])) updateSingleAabb(object);
    }
}

bool DynamicsWorld::LooseKind(const btRigidBody& body) {
    constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    return !body.isStaticOrKinematicObject() && !body.hasContactResponse() && body.getInvMass() != 0 &&
           (body.getFlags() & kGyroscopic) == 0;
}

// Which objects are loose changes with the objects and the joints in the world, each of which
// marks the split stale, and with a loose body's own settings, looked at on every step. A body
// that became loose otherwise just goes on through the islands.
bool DynamicsWorld::SplitHolds() const {
    if (splitStale_) return false;
    for (const btRigidBody* body : loose_)
        if (!LooseKind(*body)) return false;
    return true;
}

void DynamicsWorld::Split() {
    std::vector<const btRigidBody*> jointed;
    for (int i = 0; i < m_constraints.size(); ++i) {
        jointed.push_back(&m_constraints[i]->getRigidBodyA());
        jointed.push_back(&m_constraints[i]->getRigidBodyB());
    }
    std::sort(jointed.begin(), jointed.end());
    loose_.clear();
    kept_.resize(0);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && LooseKind(*body) && !std::binary_search(jointed.begin(), jointed.end(), body)) loose_.push_back(body);
        else kept_.push_back(object);
    }
    splitStale_ = false;
}

// Left in the world, a loose body would only have its island tag and companion id set and its
// hit fraction reset here; its place in the object array numbers no other body's island.
void DynamicsWorld::SetLooseAside() {
    looseAside_ = false;
    // A swept contact may join any two moving bodies in an island.
    if (SweptContacts()) return;
    if (!SplitHolds()) Split();
    if (loose_.empty()) return;
    everything_.copyFromArray(m_collisionObjects);
    m_collisionObjects.copyFromArray(kept_);
    for (btRigidBody* body : loose_) {
        body->setCompanionId(-1);
        body->setHitFraction(1);
    }
    looseAside_ = true;
}

void DynamicsWorld::calculateSimulationIslands() {
    SetLooseAside();
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

// An island of one body falls asleep once its body wants to, before the contacts of kinematic
// bodies wake what they touch.
void DynamicsWorld::SleepLoose() {
    for (btRigidBody* body : loose_) {
        const int state = body->getActivationState();
        if (state != ACTIVE_TAG && state != DISABLE_DEACTIVATION) body->setActivationState(ISLAND_SLEEPING);
    }
}

// What the solver does with an awake body in no constraint: its velocities take no change, then
// the impulses of its forces over the step (its pose it writes back as it was).
void DynamicsWorld::StepLoose(btScalar timeStep) {
    const btVector3 none(0, 0, 0);
    for (btRigidBody* body : loose_) {
        if (!body->isActive()) continue;
        // A zero force or torque gives an impulse of zero of either sign: the sum is the same.
        const btVector3& force = body->getTotalForce();
        const btVector3& torque = body->getTotalTorque();
        const btVector3 push = force.isZero() ? none : force * body->getInvMass() * timeStep;
        const btVector3 twist = torque.isZero() ? none : torque * body->getInvInertiaTensorWorld() * timeStep;
        body->setLinearVelocity((body->getLinearVelocity() + none) + push);
        body->setAngularVelocity((body->getAngularVelocity() + none) + twist);
        body->setCompanionId(-1);
    }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    if (!looseAside_) return btDiscreteDynamicsWorld::solveConstraints(info);
    SleepLoose();
    btDiscreteDynamicsWorld::solveConstraints(info);
    m_collisionObjects.copyFromArray(everything_);
    looseAside_ = false;
    StepLoose(info.m_timeStep);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisions) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisions);
}

void DynamicsWorld::removeConstraint(btTypedConstraint* constraint) {
    splitStale_ = true;
    btDiscreteDynamicsWorld::removeConstraint(constraint);
}

}  // namespace engine::physics_detail
