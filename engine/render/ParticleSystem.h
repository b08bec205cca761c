#pragma once
// Bursts of particles (a coin's sparkle, a knock-out puff). Simulated in world space, once per
// frame by the scaled frame time, whether or not anything draws them; its sibling
// ParticleSystemRenderer draws them as camera-facing quads.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/reflect/FieldOps.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleShape { Cone, Sphere };
ENGINE_ENUM_NAMES(ParticleShape, "Cone", "Sphere")

struct ParticleBurst {
    float time = 0.0f;  // seconds after play
    int count = 10;
    void Reflect(Reflector& r);
};

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Component {
public:
    float duration = 1.0f;  // seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = true;  // plays whenever it becomes active
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    bool fadeOut = true;  // alpha falls to zero over each particle's life
    int maxParticles = 1000;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;   // cone: half-angle in degrees around the forward axis
    float radius = 0.1f;   // where particles start: cone base or sphere
    int seed = 1;

    void Reflect(Reflector& r) override;
    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts emitting from the beginning; a playing system goes on unchanged. Both act on the
    // particle systems below this one too.
    void Play(bool withChildren = true);
    // Emission ends and the system stops playing; the particles in flight are removed too when
    // `clear` is set, otherwise they live out their lifetime.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear();

    // From Play until emission has ended and the last particle has died, or Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return elapsed_; }

    // Advances by `dt` seconds: moves and ages the particles, then fires due bursts.
    void Simulate(float dt);
    // Colour and size of a particle as drawn.
    Color ColorOf(const Particle& p) const;

private:
    void Emit(int count);
    Vec3 RandomDirection();
    void ForEachInTree(bool withChildren, void (ParticleSystem::*f)());
    void StartPlaying();
    void StopEmitting();

    std::vector<Particle> particles_;
    std::vector<bool> fired_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    RandomGenerator rng_{1};
};

}  // namespace engine
