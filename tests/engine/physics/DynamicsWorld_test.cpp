// The dynamics world's shortcuts, and leaving out the gyroscopic impulse of bodies that cannot
// turn, leave every body exactly where Bullet's own world puts it: the same scene stepped both
// ways gives the same bits. Bodies without contact response go round the islands and the solver,
// so the scene has them pushed and spinning, falling asleep and woken by a kinematic body, held
// by a joint, and coming and going.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/bullet/DynamicsWorld.h"

namespace engine::physics_detail {
namespace {

struct Setup {
    const char* name;
    bool sweptBody;  // one body asks for swept contacts: the shortcuts step aside
};

void PrintTo(const Setup& setup, std::ostream* out) { *out << setup.name; }

// A ground box and bodies that take each path of a step: falling onto the ground (the solver
// touches it), damped and spinning, pushed by a force, a trigger sliding through the others
// with its rotation frozen (the solver leaves it alone), one that cannot turn rolling into the
// others, one resting that falls asleep; triggers pushed and spun, one asleep until a kinematic
// box sweeps through it, one a joint holds from step 60; a body leaves at step 150.
template <class World> class Scene {
public:
    Scene(bool sweptBody, bool frozenGyroscopic) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        Add(0, btVector3(0, -0.5f, 0), box_);
        Add(1, btVector3(0, 3, 0), sphere_);
        btRigidBody& damped = Add(1, btVector3(3, 2, 0), box_);
        damped.setDamping(0.3f, 0.2f);
        damped.setAngularVelocity(btVector3(1, 2, 0.5f));
        Add(1, btVector3(-3, 1, 0), sphere_);  // pushed by Step
        btRigidBody& trigger = Add(1, btVector3(-6, 0.5f, 0), sphere_);
        trigger.setCollisionFlags(trigger.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger.setGravity(btVector3(0, 0, 0));
        trigger.setLinearFactor(btVector3(1, 0, 1));
        trigger.setAngularFactor(btVector3(0, 0, 0));
        trigger.setLinearVelocity(btVector3(4, 0, 0.5f));
        Add(1, btVector3(6, 0.5f, 0), box_);  // rests on the ground
        btRigidBody& frozen = Add(1, btVector3(0, 0.5f, -3), sphere_);
        frozen.setAngularFactor(btVector3(0, 0, 0));
        frozen.setLinearVelocity(btVector3(0, 0, 5));
        const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        if (!frozenGyroscopic) frozen.setFlags(frozen.getFlags() & ~gyroscopic);
        Trigger(btVector3(-6, 0.5f, 4));  // pushed and spun
        Trigger(btVector3(9, 0.5f, 6));   // falls asleep
        btRigidBody& sweeper = Add(0, btVector3(-8, 0.5f, 6), box_small_);
        sweeper.setCollisionFlags(sweeper.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        sweeper.setActivationState(DISABLE_DEACTIVATION);
        Trigger(btVector3(3, 0.5f, 6)).setLinearVelocity(btVector3(0, 0, -1));  // held from step 60
        if (sweptBody) {
            btRigidBody& fast = Add(1, btVector3(0, 8, 2), sphere_);
            fast.setLinearVelocity(btVector3(0, -60, 0));
            fast.setCcdMotionThreshold(0.1f);
            fast.setCcdSweptSphereRadius(0.2f);
        }
    }
    ~Scene() {
        if (joint_) world_.removeConstraint(joint_.get());
        for (auto& b : bodies_)
            if (b->isInWorld()) world_.removeRigidBody(b.get());
    }

    void Step() {
        ++steps_;
        bodies_[3]->applyCentralForce(btVector3(5, 0, 1));
        bodies_[7]->applyCentralForce(btVector3(0, 0, 2));
        bodies_[7]->applyTorque(btVector3(0, 3, 1));
        btTransform sweep = bodies_[9]->getWorldTransform();
        sweep.getOrigin() += btVector3(0.1f, 0, 0);
        bodies_[9]->setWorldTransform(sweep);
        if (steps_ == 60) {
            joint_ = std::make_unique<btPoint2PointConstraint>(*bodies_[10], btVector3(0, 1, 0));
            world_.addConstraint(joint_.get());
        }
        if (steps_ == 150) world_.removeRigidBody(bodies_[5].get());
        world_.stepSimulation(1.0f / 60.0f, 0);
    }

    // Every body's pose, velocities and sleep state as raw floats.
    std::vector<float> State() const {
        std::vector<float> out;
        for (const auto& b : bodies_) {
            const btTransform& t = b->getWorldTransform();
            for (int r = 0; r < 3; ++r) Put(out, t.getBasis()[r]);
            Put(out, t.getOrigin());
            Put(out, b->getLinearVelocity());
            Put(out, b->getAngularVelocity());
            out.push_back(static_cast<float>(b->getActivationState()));
        }
        return out;
    }

private:
    static void Put(std::vector<float>& out, const btVector3& v) { out.insert(out.end(), v.m_floats, v.m_floats + 3); }

    btRigidBody& Add(float mass, const btVector3& at, btCollisionShape& shape) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(bodies_.back().get());
        return *bodies_.back();
    }

    // Without contact response or gyroscopic impulse, as the engine builds a body of triggers
    // that cannot turn.
    btRigidBody& Trigger(const btVector3& at) {
        btRigidBody& trigger = Add(1, at, sphere_);
        trigger.setCollisionFlags(trigger.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger.setFlags(trigger.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        trigger.setGravity(btVector3(0, 0, 0));
        return trigger;
    }

    btBoxShape box_{btVector3(10, 0.5f, 10)};
    btBoxShape box_small_{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphere_{0.5f};
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    World world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::unique_ptr<btPoint2PointConstraint> joint_;
    int steps_ = 0;
};

class SameAsBullet : public ::testing::TestWithParam<Setup> {};

TEST_P(SameAsBullet, EveryStepGivesTheSameBits) {
    Scene<btDiscreteDynamicsWorld> bullet(GetParam().sweptBody, true);
    Scene<DynamicsWorld> ours(GetParam().sweptBody, false);
    for (int step = 1; step <= 240; ++step) {
        bullet.Step();
        ours.Step();
        const std::vector<float> expected = bullet.State(), got = ours.State();
        ASSERT_EQ(std::memcmp(expected.data(), got.data(), expected.size() * sizeof(float)), 0) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SameAsBullet,
                         ::testing::Values(Setup{"Plain", false}, Setup{"WithASweptBody", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::physics_detail
