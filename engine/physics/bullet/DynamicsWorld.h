#pragma once
// Bullet's dynamics world, less the work whose results no body here would use.
#include <vector>

#include "engine/physics/bullet/BulletMath.h"

namespace engine::physics_detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Objects and joints coming and going mark which bodies are loose as stale.
    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void addConstraint(btTypedConstraint* constraint, bool disableCollisions = false) override;
    void removeConstraint(btTypedConstraint* constraint) override;

    // Bullet's boxes for the broadphase; a capsule's reach round its centre depends only on its
    // size and basis, so it is worked out again only when either changed.
    void updateAabbs() override;

protected:
    // Swept contacts are made only for bodies with a motion threshold; without any, Bullet would
    // still predict every moving body's pose once more per step only to compare it with zero.
    void createPredictiveContacts(btScalar timeStep) override;
    // Bullet scales each moving body's velocities by (1 - damping)^dt before predicting its pose:
    // a factor of exactly one for an undamped body (the engine builds none with Bullet's
    // additional damping).
    void predictUnconstraintMotion(btScalar timeStep) override;
    // A body the solver left as it was (no contact response, no joint, no force) ends the step
    // at the pose already predicted from the very same pose and velocities.
    void integrateTransforms(btScalar timeStep) override;
    // A loose body (see LooseKind) is an island of its own without contacts or joints: the islands
    // and the solver are given the world without the loose bodies, which the world then steps as
    // the solver would have (their sleep, their forces). The two calls come in pairs within a
    // step: the objects are all back in the world after the second.
    void calculateSimulationIslands() override;
    void solveConstraints(btContactSolverInfo& info) override;

private:
    // What a moving body's pose was predicted from in this step.
    struct Motion {
        btTransform from;
        btVector3 linear;
        btVector3 angular;
    };

    // A basis predicted for a step, and what from.
    struct Turn {
        btMatrix3x3 from{btMatrix3x3::getIdentity()};
        btVector3 angular{0, 0, 0};
        btScalar step = -1;  // matches no step
        btMatrix3x3 to{btMatrix3x3::getIdentity()};
    };
    // A world inertia tensor worked out, and what from.
    struct Inertia {
        btMatrix3x3 basis{btMatrix3x3::getIdentity()};
        btVector3 local{-1, -1, -1};  // matches no body's
        btMatrix3x3 world{btMatrix3x3::getIdentity()};
    };
    struct Track {
        Motion predicted;
        Turn turn;
        Inertia inertia;
    };

    // A capsule's reach round its centre, and what from.
    struct CapsuleReach {
        btVector3 size{-1, -1, -1};  // Bullet's implicit dimensions; matches no capsule
        int upAxis = -1;
        btMatrix3x3 basis;
        btVector3 reach;
    };
    // For the pose and for the predicted pose, whose bases differ by the prediction's rounding.
    struct CapsuleReaches {
        CapsuleReach now, predicted;
    };

    bool SweptContacts() const;
    static const btVector3& ReachOf(const btCapsuleShape& capsule, const btMatrix3x3& basis, CapsuleReach& kept);
    bool UpdateCapsuleBox(btCollisionObject& object, CapsuleReaches& kept);
    static void Predict(btRigidBody& body, btScalar timeStep, Turn& turn);
    static void Proceed(btRigidBody& body, const btTransform& pose, Inertia& inertia);
    static Motion MotionOf(const btRigidBody& body);
    static bool Same(const Motion& a, const Motion& b);
    // A moving body without contact response, gyroscopic impulse or joint is loose: nothing but
    // its own forces changes its velocities in the solver. LooseKind leaves out the joints.
    static bool LooseKind(const btRigidBody& body);
    bool SplitHolds() const;
    void Split();
    void SetLooseAside();
    void SleepLoose();
    void StepLoose(btScalar timeStep);

    std::vector<Track> tracks_;  // by place among m_nonStaticRigidBodies
    std::vector<CapsuleReaches> reaches_;  // by place among m_collisionObjects
    // The world's objects split into the loose bodies and the others, in the world's order.
    std::vector<btRigidBody*> loose_;
    btAlignedObjectArray<btCollisionObject*> kept_;
    bool splitStale_ = true;
    bool looseAside_ = false;                              // the islands and the solver see kept_
    btAlignedObjectArray<btCollisionObject*> everything_;  // the world's objects meanwhile
};

}  // namespace engine::physics_detail
