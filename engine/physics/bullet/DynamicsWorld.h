#pragma once
// Bullet's dynamics world, less the work whose results no body here would use.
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
};

}  // namespace engine::physics_detail
