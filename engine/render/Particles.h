#pragma once
// Advances every active particle system of a scene once per frame, after Update and the
// routines, by the scaled frame time.
#include "engine/render/RenderWorld.h"

namespace engine {

class ParticleSystem;

class Particles : public Subsystem {
public:
    using Subsystem::Subsystem;
    void Add(ParticleSystem* system) { systems_.Add(system); }
    void Remove(ParticleSystem* system) { systems_.Remove(system); }
    void Advance(float dt) override;

private:
    Registry<ParticleSystem> systems_;
};

}  // namespace engine
