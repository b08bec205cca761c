/*
 * Saves pose predictions in Bullet's step. The pose predicted before the solver is kept along with
 * the motion it came from, and integration afterwards takes it again for bodies whose motion is
 * unchanged. Once any body has a motion threshold, swept contacts and integration go back to
 * Bullet's own code.
 */
#include "engine/physics/bullet/DynamicsWorld.h"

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

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    predicted_.resize(static_cast<std::size_t>(m_nonStaticRigidBodies.size()));
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) continue;
        if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
        // Noted after damping, so that damping alone doesn't make the motion look changed later.
        predicted_[static_cast<std::size_t>(i)] = MotionOf(body);
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    // Predictions are matched to bodies by index, so a list of another length makes them useless.
    if (SweptContacts() || predicted_.size() != static_cast<std::size_t>(m_nonStaticRigidBodies.size()))
        return btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        btTransform pose;
        // A body still gliding at (2, 0, 0) after the solver reuses its pose; one slowed to (1.5,
        // 0, 0) is predicted anew.
        if (Same(predicted_[static_cast<std::size_t>(i)], MotionOf(body))) pose = body.getInterpolationWorldTransform();
        else body.predictIntegratedTransform(timeStep, pose);
        body.proceedToTransform(pose);
    }
}

}  // namespace engine::physics_detail
