/*
 * Runs a particle system from Play to its last particle. Play resets the clock and the fired
 * marks; each Simulate then ages, moves, fires due bursts through Emit and decides whether
 * emission and playing are over. Two flags carry the state: emitting_ lets the clock run, while
 * playing_ stays set until the particles are gone too. Enabling enters the system in the scene's
 * Particles, disabling takes it out and clears it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_TYPE(engine::ParticleSystem, "ParticleSystem")

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleBurst::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("count", count);
}

void ParticleSystem::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("duration", duration);
    r.Field("looping", looping);
    r.Field("playOnAwake", playOnAwake);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startColor", startColor);
    r.Field("gravityModifier", gravityModifier);
    r.Field("fadeOut", fadeOut);
    r.Field("maxParticles", maxParticles);
    r.Field("bursts", bursts);
    r.Field("shape", shape);
    r.Field("angle", angle);
    r.Field("radius", radius);
    r.Field("seed", seed);
}

// Restarts the random sequence. Play does not, so a replay carries on with fresh numbers.
void ParticleSystem::OnValidate() { rng_.Seed(static_cast<std::uint64_t>(seed)); }

// A system always has something to draw it with.
void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    scene()->GetSubsystem<Particles>().Add(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    scene()->GetSubsystem<Particles>().Remove(this);
    Stop(false, true);
}

void ParticleSystem::ForEachInTree(bool withChildren, void (ParticleSystem::*f)()) {
    if (!withChildren) return (this->*f)();
    std::vector<ParticleSystem*> systems;
    GetComponentsInChildren(systems);
    for (ParticleSystem* s : systems) (s->*f)();
}

void ParticleSystem::Play(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::StartPlaying); }

void ParticleSystem::StartPlaying() {
    if (playing_) return;
    playing_ = emitting_ = true;
    elapsed_ = 0.0f;
    // One mark per burst, so each fires once per cycle.
    fired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachInTree(withChildren, &ParticleSystem::StopEmitting);
    if (clear) ForEachInTree(withChildren, &ParticleSystem::Clear);
}

void ParticleSystem::StopEmitting() { playing_ = emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    const Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Ageing comes first, so expired particles are dropped before any work is spent on moving
    // them.
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        // Velocity changes before position: from rest with gravityModifier 1 and dt 0.1, y speed
        // becomes -0.981 and the particle falls 0.0981 in the same step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    if (emitting_) {
        elapsed_ += dt;
        // The burst list is public and may change length during play; new entries start unfired.
        fired_.resize(bursts.size(), false);
        for (std::size_t i = 0; i < bursts.size(); ++i)
            if (!fired_[i] && bursts[i].time <= elapsed_) {
                fired_[i] = true;
                Emit(bursts[i].count);
            }
        if (elapsed_ >= duration) {
            if (looping && duration > 0.0f) {
                // Keeps the overshoot so cycles don't drift: 1.05 with a duration of 1 goes on
                // from 0.05. A zero duration ends emission instead, as fmod cannot divide by it.
                elapsed_ = std::fmod(elapsed_, duration);
                fired_.assign(bursts.size(), false);
            } else {
                emitting_ = false;
            }
        }
    }
    // Tested after the bursts, so particles born in this step keep the system playing.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Draws points in a cube until one lies in the unit ball, so directions don't crowd towards the
// corners. Points too near the centre are dropped, since dividing by their length would be
// unstable.
Vec3 ParticleSystem::RandomDirection() {
    for (;;) {
        const Vec3 v{rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f)};
        const float len = glm::length(v);
        if (len > 1e-3f && len <= 1.0f) return v / len;
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& t = *transform();
    const Vec3 origin = t.position();
    // With 995 of 1000 particles alive, a burst of 10 adds 5. A result of zero or less adds none.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        Vec3 localDir, localStart;
        if (shape == ParticleShape::Sphere) {
            localDir = RandomDirection();
            localStart = localDir * radius * rng_.Value();
        } else {
            // Cone around +z: a random heading inside the half-angle, starting on the base disc.
            const float spin = rng_.Range(0.0f, 2.0f * math::kPi);
            // Spreads headings evenly over the cone's cap rather than bunching them at the axis:
            // for 25 degrees, a random value of 0.5 gives about 17.6.
            const float tilt = std::acos(1.0f - rng_.Value() * (1.0f - std::cos(angle * math::kDeg2Rad)));
            localDir = {std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
            // The square root spreads starts evenly by area: 0.25 gives half the radius, which
            // encloses a quarter of the disc. Sharing spin with the heading makes particles fly
            // outwards.
            const float r = radius * std::sqrt(rng_.Value());
            localStart = {r * std::cos(spin), r * std::sin(spin), 0};
        }
        Particle p;
        p.position = origin + t.TransformDirection(localStart);
        p.velocity = t.TransformDirection(localDir) * startSpeed;
        // The floor keeps ColorOf from dividing by zero.
        p.lifetime = std::max(startLifetime, 1e-4f);
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = startColor;
    if (fadeOut) c.a *= math::Clamp01(1.0f - p.age / p.lifetime);
    return c;
}

}  // namespace engine
