// One physics step of a running crowd: N kinematic capsule bodies with trigger colliders moving
// among 50 static trigger boxes. The engine's physics world runs beside a bare Bullet world of the
// same bodies, to show what the engine's layer (pose sync, pair bookkeeping, callbacks) costs.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kStaticTriggers = 50;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr int kColumns = 10;
constexpr float kTrackLength = 60.0f;
const engine::Vec3 kTriggerSize(2, 2, 0.5f);

// Where crowd member i stands at frame f: columns across the road, rows along it, swaying so
// that neighbours now and then touch, all running forward and starting over at the track's end.
engine::Vec3 CrowdPosition(int i, int frame) {
    float x = static_cast<float>(i % kColumns) + 0.35f * std::sin(0.1f * static_cast<float>(frame + 7 * i));
    float z = std::fmod(1.2f * static_cast<float>(i / kColumns) + 0.15f * static_cast<float>(frame), kTrackLength);
    return engine::Vec3(x, 0, z);
}

engine::Vec3 TriggerPosition(int k) {
    return engine::Vec3(static_cast<float>((k * 7) % kColumns), 0, kTrackLength * static_cast<float>(k) / kStaticTriggers);
}

// Each side of a pair counts it while it overlaps: the sum over all objects is twice the pairs.
class OverlapCount final : public engine::Component {
public:
    static inline long sides = 0;
    void OnTriggerEnter(engine::Collider*) override { ++sides; }
    void OnTriggerExit(engine::Collider*) override { --sides; }
};

// `standing` puts each capsule on its object's origin, as the game's friends stand: the capsule's
// centre is then off its body's frame.
void RunEngine(benchmark::State& state, bool standing) {
    const int crowd = static_cast<int>(state.range(0));
    engine::Scene scene;
    OverlapCount::sides = 0;
    engine::Physics::autoSimulation(false);
    for (int k = 0; k < kStaticTriggers; ++k) {
        engine::GameObject* go = scene.CreateGameObject("trigger");
        go->transform()->position(TriggerPosition(k));
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size(kTriggerSize);
        box->isTrigger(true);
        go->AddComponent<OverlapCount>();
    }
    std::vector<engine::Transform*> members;
    for (int i = 0; i < crowd; ++i) {
        engine::GameObject* go = scene.CreateGameObject("friend");
        go->transform()->position(CrowdPosition(i, 0));
        go->AddComponent<engine::Rigidbody>()->isKinematic(true);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->radius(kRadius);
        capsule->height(kHeight);
        capsule->isTrigger(true);
        if (standing) capsule->center(engine::Vec3(0, kHeight / 2, 0));
        go->AddComponent<OverlapCount>();
        members.push_back(go->transform());
    }
    int frame = 0;
    engine::Physics::Simulate(kStep);
    long pairs = OverlapCount::sides / 2;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < crowd; ++i) members[i]->position(CrowdPosition(i, frame));
        engine::Physics::Simulate(kStep);
        pairs += OverlapCount::sides / 2;
    }
    state.counters["overlapping pairs"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(frame + 1));
}

void EngineStep(benchmark::State& state) { RunEngine(state, false); }
void EngineStepStanding(benchmark::State& state) { RunEngine(state, true); }

// The same crowd straight on Bullet: kinematic capsules that meet each other and the static
// triggers, stepped and then read for overlapping pairs.
class BareWorld {
public:
    explicit BareWorld(int crowd) {
        world_.setGravity(btVector3(0, 0, 0));
        for (int k = 0; k < kStaticTriggers; ++k) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&box_);
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            engine::Vec3 p = TriggerPosition(k);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
            triggers_.push_back(std::move(object));
        }
        for (int i = 0; i < crowd; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &capsule_);
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
            body->setActivationState(DISABLE_DEACTIVATION);
            Place(*body, CrowdPosition(i, 0));
            world_.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            crowd_.push_back(std::move(body));
        }
    }
    ~BareWorld() {
        for (auto& b : crowd_) world_.removeRigidBody(b.get());
        for (auto& t : triggers_) world_.removeCollisionObject(t.get());
    }

    // Moves the crowd to frame f, steps and returns how many pairs overlap.
    int Step(int frame) {
        for (std::size_t i = 0; i < crowd_.size(); ++i) Place(*crowd_[i], CrowdPosition(static_cast<int>(i), frame));
        world_.stepSimulation(kStep, 0);
        int overlapping = 0;
        for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p)
                if (manifold->getContactPoint(p).getDistance() <= 0) {
                    ++overlapping;
                    break;
                }
        }
        return overlapping;
    }

private:
    static void Place(btRigidBody& body, const engine::Vec3& p) {
        btTransform pose(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    btCapsuleShape capsule_{kRadius, kHeight - 2 * kRadius};
    btBoxShape box_{btVector3(kTriggerSize.x / 2, kTriggerSize.y / 2, kTriggerSize.z / 2)};
    std::vector<std::unique_ptr<btCollisionObject>> triggers_;
    std::vector<std::unique_ptr<btRigidBody>> crowd_;
};

void BulletStep(benchmark::State& state) {
    BareWorld world(static_cast<int>(state.range(0)));
    int frame = 0;
    long pairs = world.Step(frame);
    for (auto _ : state) pairs += world.Step(++frame);
    state.counters["overlapping pairs"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(frame + 1));
}

}  // namespace

BENCHMARK(EngineStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineStepStanding)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletStep)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
