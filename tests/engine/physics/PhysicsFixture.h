/*
 * Builds small physics scenes and turns the contact callbacks into data a test can compare. The
 * builder helpers put bodies and colliders on objects, and Listen ties an object's ContactLog to
 * the scene's shared list and step counter. Simulate then raises the counter and steps physics,
 * callbacks append to that list during the step, and Count or a direct comparison reads it
 * afterwards. Attach listeners before simulating, since contacts heard earlier are not recorded.
 */
#pragma once
// A scene with physics objects and a log of the contact callbacks they hear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace engine::physics_test {

struct Heard {
    std::string what;  // "TriggerEnter", "CollisionStay", ...
    std::string self;  // object that heard it
    std::string other; // object of the other collider
    int step;
    // Memberwise equality, step number included, lets two whole runs be compared entry by entry,
    // so a contact that comes one step later counts as a difference.
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.self << " " << h.what << " " << h.other << " @" << h.step;
}

// Writes every contact callback of its object into the log.
class ContactLog : public Component {
public:
    // Borrowed pointers into the owning PhysicsScene, set by Listen. With a null log nothing is
    // written to the list, and with a null step the entry is stamped 0.
    std::vector<Heard>* log = nullptr;
    const int* step = nullptr;
    // Copies of the collisions in the order heard, kept even when log is null. Exits are stored
    // too, and nothing here empties the list, so a test clears it before the step it wants to
    // examine.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }

private:
    void Note(const char* what, Collider* other) {
        if (log) log->push_back({what, gameObject()->name(), other->gameObject()->name(), step ? *step : 0});
    }
    void Keep(const char* what, const Collision& c) {
        collisions.push_back(c);
        Note(what, c.collider);
    }
};

// A scene of its own, with helpers that build physics objects in it.
class PhysicsScene {
public:
    GameObject* Object(const std::string& name, const Vec3& position = Vec3(0), Transform* parent = nullptr) {
        GameObject* go = scene.CreateGameObject(name, parent);
        go->transform()->position(position);
        return go;
    }
    ContactLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->log = &heard;
        l->step = &step;
        return l;
    }
    Rigidbody* Body(GameObject* go, bool kinematic, bool gravity = true) {
        auto* b = go->AddComponent<Rigidbody>();
        b->isKinematic(kinematic);
        b->useGravity(gravity);
        return b;
    }
    BoxCollider* Box(GameObject* go, const Vec3& size, bool trigger = false) {
        auto* c = go->AddComponent<BoxCollider>();
        c->size(size);
        c->isTrigger(trigger);
        return c;
    }
    SphereCollider* Sphere(GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<SphereCollider>();
        c->radius(radius);
        c->isTrigger(trigger);
        return c;
    }
    CapsuleCollider* Capsule(GameObject* go, float radius, float height, bool trigger = false) {
        auto* c = go->AddComponent<CapsuleCollider>();
        c->radius(radius);
        c->height(height);
        c->isTrigger(trigger);
        return c;
    }
    // A static floor whose top is at y = 0.
    GameObject* Floor() {
        // The box is 1 high and centred at -0.5, so its top lies at -0.5 + 0.5 = 0. With no
        // Rigidbody added, it stays put.
        GameObject* floor = Object("Road", Vec3(0, -0.5f, 0));
        floor->tag("Road");
        Box(floor, Vec3(20, 1, 20));
        return floor;
    }
    void Simulate(int steps, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < steps; ++i) {
            // Raised before the step runs, so callbacks from the first step are stamped 1 and the
            // number keeps growing across calls.
            ++step;
            Physics::Simulate(dt);
        }
    }
    // An empty self matches every listening object. When both objects of a pair listen, one
    // contact can therefore count twice, once from each side.
    int Count(const std::string& what, const std::string& self = "") const {
        int n = 0;
        for (const Heard& h : heard)
            if (h.what == what && (self.empty() || h.self == self)) ++n;
        return n;
    }

    Scene scene;
    std::vector<Heard> heard;
    int step = 0;
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace engine::physics_test
