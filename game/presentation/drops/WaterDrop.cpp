/*
 * Launches bursts of paint drops, keeps each one turned against its flight, and swaps it for a
 * splash when it touches the road. CreateDrop spawns and aims a drop, then hands it to the
 * callback, which is the place to call Set with its look, mask and splash prefab. From then on the
 * body's velocity carries the drop. One that leaves no splash is destroyed when livieTime runs
 * out.
 */
#include "game/presentation/drops/WaterDrop.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/presentation/drops/DropConfig.h"
#include "game/presentation/drops/DropSplash.h"
#include "game/presentation/drops/DropSpread.h"

namespace Plenko::Effects {

using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr const char* kRoadTag = "Road";
// Splashes lie just above the road's top face so they never flicker into it.
constexpr float kSplashLift = 0.01f;
}  // namespace

void WaterDrop::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("meshRenderer", meshRenderer);
    r.Field("body", body);
    r.Field("livieTime", livieTime);
    r.Field("dropConfig", dropConfig);
    r.Field("dropSplashPrefab", dropSplashPrefab);
    r.Field("splashMask", splashMask);
}

void WaterDrop::CreateDrop(int count, const Vec3& position, WaterDrop* waterDropPrefab,
                           const CreatedCallback& onCreated) {
    if (!onCreated) return;
    // The factors are evenly spaced, although SpawnDrop calls its parameter random: a count of 5
    // gives 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < count; ++i) onCreated(SpawnDrop(position, SpreadFactor(i, count), waterDropPrefab));
}

WaterDrop* WaterDrop::SpawnDrop(const Vec3& position, float randomValue01, WaterDrop* waterDropPrefab) {
    WaterDrop* drop = engine::Instantiate(waterDropPrefab, position, math::Identity());
    engine::Transform* t = drop->transform();
    const DropAim aim = AimForSpread(randomValue01);
    t->Rotate(math::kUp, aim.heading, engine::Space::World);
    // right() is read after the heading turn, so it is the drop's own side axis and the tilt is
    // the same whatever the heading.
    t->Rotate(t->right(), aim.tilt, engine::Space::World);
    // The shift goes the way the drop will fly, so the drops of a burst start already apart.
    t->position(t->position() - t->forward() * aim.back);
    t->position(t->position() + math::kUp * engine::Random::Range(-0.3f, 0.3f));
    // Launched along the backward axis, which is the pose LateUpdate then maintains.
    drop->body->velocity(-t->forward() * engine::Random::Range(2.0f, 5.0f));
    return drop;
}

void WaterDrop::Set(DropConfig* config, engine::Sprite* mask, DropSplash* splashPrefab) {
    // Without a drop look (a colour or friend that has none) the drop keeps the template's look
    // and, having no colour to leave, leaves no splash.
    if (!config) return;
    dropConfig = config;
    splashMask = mask;
    dropSplashPrefab = splashPrefab;
    meshRenderer->sharedMaterial(config->material);
    const float s = config->GetDropScale();
    transform()->localScale(Vec3(s));
}

void WaterDrop::SetBodyVelocity(const Vec3& velocity) { body->velocity(velocity); }

void WaterDrop::OnEnable() {
    // Enabling the drop again must not start a second countdown.
    if (lifeStarted_) return;
    lifeStarted_ = true;
    StartRoutine(DestroyAfterLifetime());
}

engine::Routine WaterDrop::DestroyAfterLifetime() {
    co_await engine::WaitForSeconds(livieTime);
    engine::Destroy(gameObject());
}

void WaterDrop::LateUpdate() {
    if (!body) return;
    const Vec3 velocity = body->velocity();
    // The test is on the squared speed, so the limit is 0.01 units per second; a slower drop keeps
    // its last pose, as a near-zero velocity gives no usable direction.
    if (glm::dot(velocity, velocity) > 0.0001f) transform()->forward(-velocity);
}

void WaterDrop::OnTriggerEnter(engine::Collider* other) {
    // A drop without a splash prefab passes through the road trigger and lives out its time.
    if (!other->CompareTag(kRoadTag) || !dropSplashPrefab) return;
    Splash(*other->transform());
    engine::Destroy(gameObject());
}

void WaterDrop::Splash(const engine::Transform& road) {
    const Vec3 at = transform()->position();
    // Half the vertical scale reaches the top face of a road one unit high in its own space and
    // centred on its position: at y = 0 with scale 1, the splash lies at 0.51.
    const float top = road.position().y + road.lossyScale().y * 0.5f + kSplashLift;
    // The quarter turn about x lays the upright splash flat on the road.
    DropSplash* splash = engine::Instantiate(dropSplashPrefab.get(), Vec3(at.x, top, at.z), math::Euler({90, 0, 0}));
    splash->SetSplash(dropConfig.get(), splashMask.get());
    splash->transform()->localScale(Vec3(dropConfig->GetSplashScale()));
}

ENGINE_REGISTER_TYPE(WaterDrop, "WaterDrop")

}  // namespace Plenko::Effects
