/*
 * Converts angles missing from the cache, replacing the entry they hash to.
 */
#include "engine/animation/EulerCache.h"

namespace engine {

void EulerCache::Fill(Entry& e, const Key& key, const Vec3& degrees) {
    e.key = key;
    e.rotation = glm::normalize(math::Euler(degrees));
    e.used = true;
}

}  // namespace engine
