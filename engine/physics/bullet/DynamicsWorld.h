#pragma once
// Bullet's dynamics world, less the work whose results no body here would use.
#include <vector>

#include "engine/physics/bullet/BulletMath.h"

namespace engine::physics_detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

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

private:
    // What a moving body's pose was predicted from in this step.
    struct Motion {
        btTransform from;
        btVector3 linear;
        btVector3 angular;
    };

    bool SweptContacts() const;
    static Motion MotionOf(const btRigidBody& body);
    static bool Same(const Motion& a, const Motion& b);

    std::vector<Motion> predicted_;  // by place among m_nonStaticRigidBodies
};

}  // namespace engine::physics_detail
