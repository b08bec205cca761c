/*
 * Turns state changes and level results into named records for the engine's event trace. It keeps
 * no state of its own and only reads what it is given.
 */
#include "game/core/GameTrace.h"

#include "engine/diagnostics/EventTrace.h"
#include "game/core/LevelRewards.h"

namespace Duvevidi::GameTrace {
namespace {

const char* StateName(GameState state) {
    switch (state) {
        case GameState::Start: return "Start";
        case GameState::Runner: return "Runner";
        case GameState::Store: return "Store";
        case GameState::ShowSkin: return "ShowSkin";
    }
    // Reached only by a value outside the four listed states, which is then written as "Start".
    return "Start";
}

}  // namespace

void State(GameState state) { engine::EventTrace::Write("state", {{"gameState", StateName(state)}}); }

void LevelEnd(const RunnerRestult& run, const LevelData& level, const BattleRestult& battle) {
    // The multiplier goes through whole tenths so that 1.3 is written as 1.3, not as the float's
    // 1.2999999523.
    engine::EventTrace::Write("result", {{"level", level.number},
                                         {"win", battle.isWin},
                                         {"roadValue", run.runValue01},
                                         {"collectedFriends", run.cFriends},
                                         {"savedFriends", run.sFriends},
                                         {"multiplier", LevelRewards::MultiplierTenths(battle.multiplier) / 10.0}});
}

}  // namespace Duvevidi::GameTrace
