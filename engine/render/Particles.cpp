#include "engine/render/Particles.h"

#include <vector>

#include "engine/render/ParticleSystem.h"

namespace engine {

void Particles::Advance(float dt) {
    // A copy: a system may be switched off by what reads it while the frame goes on.
    const std::vector<ParticleSystem*> systems = systems_.items();
    for (ParticleSystem* s : systems)
        if (s->IsAlive()) s->Simulate(dt);
}

}  // namespace engine
