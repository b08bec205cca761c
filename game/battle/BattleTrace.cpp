/*
 * Listens for the boss's landing and writes an event for it to the trace. Awake subscribes Landed
 * and OnDestroy removes it with the same object and method, so the manager is not left calling a
 * destroyed component; without a manager both do nothing.
 */
#include "game/battle/BattleTrace.h"

#include <cmath>

#include "engine/diagnostics/EventTrace.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/battle/ZorvoBattleManager.h"
#include "game/runner/finalroad/FinalPlaceItem.h"

namespace Duvevidi::Battle {
namespace {

// One decimal, as a place's label writes it: 99.999 is 100.0.
double AsLabelled(float value) { return static_cast<double>(std::lround(static_cast<double>(value) * 10)) / 10; }

}  // namespace

void BattleTrace::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("battleManager", battleManager);
}

void BattleTrace::Awake() {
    if (battleManager) battleManager->OnBossLanded.Add(this, &BattleTrace::Landed);
}

void BattleTrace::OnDestroy() {
    if (battleManager) battleManager->OnBossLanded.Remove(this, &BattleTrace::Landed);
}

void BattleTrace::Landed(float multiplier, Runner::FinalPlaceItem* place) {
    if (!engine::EventTrace::Enabled()) return;
    // Both values are rounded to one decimal, so 2.34 is written as 2.3; a landing with no place
    // writes a JSON null, which stays distinct from a value of 0.
    engine::EventTrace::Write("battle", {{"event", "landed"},
                                         {"multiplier", AsLabelled(multiplier)},
                                         {"place", place ? nlohmann::ordered_json(AsLabelled(place->GetValue()))
                                                         : nlohmann::ordered_json(nullptr)}});
}

ENGINE_REGISTER_TYPE(BattleTrace, "BattleTrace")

}  // namespace Duvevidi::Battle
