/*
 * Holds one set of look values for the whole process, which every accessor reads or writes through
 * Settings(). No scene owns them, so a change stays in force across scenes until it is overwritten
 * or Reset runs.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {
namespace {
struct Values {
    bool fog = false;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color ambient{0.21f, 0.23f, 0.26f, 1.0f};
    Ref<Material> skybox;
};
// Built on the first call, so code running during static initialisation can already use the
// settings.
Values& Settings() {
    static Values values;
    return values;
}
}  // namespace

bool RenderSettings::fog() { return Settings().fog; }
void RenderSettings::fog(bool on) { Settings().fog = on; }
float RenderSettings::fogStartDistance() { return Settings().fogStart; }
void RenderSettings::fogStartDistance(float d) { Settings().fogStart = d; }
float RenderSettings::fogEndDistance() { return Settings().fogEnd; }
void RenderSettings::fogEndDistance(float d) { Settings().fogEnd = d; }
Color RenderSettings::fogColor() { return Settings().fogColor; }
void RenderSettings::fogColor(const Color& c) { Settings().fogColor = c; }
Color RenderSettings::ambientLight() { return Settings().ambient; }
void RenderSettings::ambientLight(const Color& c) { Settings().ambient = c; }
Material* RenderSettings::skybox() { return Settings().skybox.get(); }
void RenderSettings::skybox(Material* material) { Settings().skybox = material; }
// Assigning a fresh Values also drops the skybox, and covers new fields as long as they have
// initialisers in the struct.
void RenderSettings::Reset() { Settings() = Values{}; }

}  // namespace engine
