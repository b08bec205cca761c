/*
 * Finds an obstacle's catalogue entry by the id its template carries. The reflected list is the
 * source: the first Find copies it into a map keyed by id, and later calls read only that map.
 * Changes to the list after that are not seen.
 */
#include "game/runner/obstacles/ObstaclesConfig.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

namespace Duvevidi::Runner {

void ObstacleConfig::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("obstacle", obstacle);
    r.Field("damage", damage);
}

void ObstaclesConfig::Reflect(engine::Reflector& r) {
    engine::Asset::Reflect(r);
    r.Field("obstacles", obstacles);
}

bool ObstaclesConfig::Find(int obstacleId, ObstacleConfig& obstacle) const {
    if (!obstaclesDictionary) BuildDictionary();
    auto it = obstaclesDictionary->find(obstacleId);
    if (it == obstaclesDictionary->end()) {
        // Clears an object the caller may be reusing, so no name or damage from an earlier lookup
        // survives a miss.
        obstacle = {};
        return false;
    }
    obstacle = it->second;
    return true;
}

void ObstaclesConfig::BuildDictionary() const {
    // An empty map still counts as built, so a catalogue without usable entries is not scanned
    // again on each Find.
    obstaclesDictionary.emplace();
    for (const ObstacleConfig& entry : obstacles) {
        // Without a template there is no id to file the entry under.
        if (!entry.obstacle) continue;
        int id = entry.obstacle->GetObstacleId();
        auto [it, added] = obstaclesDictionary->emplace(id, entry);
        // A second entry with a taken id would hide the first; keep the first and say so.
        if (!added)
            engine::Log::Warning(path(), ": obstacles: id ", id, " of \"", entry.name, "\" is already taken by \"",
                                 it->second.name, "\"; keeping the first");
    }
}

ENGINE_REGISTER_TYPE(ObstaclesConfig, "ObstaclesConfig")

}  // namespace Duvevidi::Runner
