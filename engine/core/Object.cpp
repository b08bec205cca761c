/*
 * Gives each object a process-wide number counting up from 1, and a pooled life flag that its
 * handles share and its destructor clears.
 */
#include "engine/core/Object.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), life_(std::allocate_shared<LifeState>(memory::PoolAllocator<LifeState>())) {}

Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return TypeRegistry::NameOf(*this); }

}  // namespace engine
