#pragma once
// Base of everything the engine names and references: game objects, components and assets.
#include <memory>
#include <string>

#include "engine/memory/Pooled.h"

namespace engine {

class Reflector;

// Shared between an object and every handle to it, so a handle can tell it is gone.
struct LifeState {
    bool alive = true;
};

// Objects live in the block pool, near one another (see BlockPool.h).
class Object : public memory::Pooled {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void name(std::string value) { name_ = std::move(value); }

    // False from the moment the object is destroyed (before it is freed).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeState>& LifeToken() const { return life_; }

    // The editor fields of the type: drives loading, cloning and dumps. Overrides call the base first.
    virtual void Reflect(Reflector&) {}
    // Called after fields were set from data (loading, cloning, overrides).
    virtual void OnValidate() {}

    // The registered type name, or the C++ one when the type is not registered.
    std::string TypeName() const;

private:
    friend class Scene;
    void MarkDead() { life_->alive = false; }

    int instanceId_;
    std::string name_;
    std::shared_ptr<LifeState> life_;
};

}  // namespace engine
