#pragma once
// One friend kind of the catalogue: its name, its template and its force.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Duvevidi::Runner::Friends {

class IFriendObject;

struct FriendConfig {
    std::string name;
    engine::Ref<IFriendObject> friendObject;
    float force = 0;

    void Reflect(engine::Reflector& r);
};

}  // namespace Duvevidi::Runner::Friends
